#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceType.h"

namespace game {

class BasicEntity;

// A trigger zone on the player's body that absorbs what enters it.
class MagneticZone : public engine::Behaviour {
public:
    // Raised for each accepted entity; the body forwards it to the castle.
    engine::Event<BasicEntity*> OnAbsorptionEnemy;
    // The castle's own entity, whose level decides what may be absorbed.
    engine::Ref<BasicEntity> basicEntity;

    // Sets the owner entity.
    void Init(BasicEntity* entity);
    // Flies extra coins of one currency into the castle.
    void AddExtraResource(ResourceType type, int value);
};

}  // namespace game
