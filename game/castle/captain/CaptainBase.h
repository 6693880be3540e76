#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CastleBase;

// A captain seated on the body's captain mount; its kinds grant their bonus while seated.
class CaptainBase : public engine::Behaviour {
public:
    // The captain's visible model.
    engine::Ref<engine::GameObject> model;
    // The castle it serves.
    engine::Ref<CastleBase> castleBase;
    // Ability progress 0..1 for the HUD captain button.
    engine::Event<float> OnProgressAbility;

    ~CaptainBase() override = 0;

    // Checked by the castle after every frame; nothing in the base.
    virtual void AbilityCheck();
    // Nothing in the base.
    virtual void AbilityApply();
    // Joins the castle and sits on the mount.
    virtual void Initialize(CastleBase* castle, engine::GameObject* mount);
    // Leaves the mount, staying where it is in the world.
    virtual void Disassembly();
};

inline CaptainBase::~CaptainBase() = default;

}  // namespace game
