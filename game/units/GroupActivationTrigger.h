#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class ArcherGroupController;

// Marks an archer zone: logs the player entering and leaving it.
class GroupActivationTrigger : public engine::Behaviour {
public:
    // The squad of the zone.
    engine::Ref<ArcherGroupController> groupController;
    // Takes the squad of the nearest parent when none is set.
    bool autoFindGroup = true;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
