/*
 * Ties archers to this squad and sends them out on request; ownership is read from the archer's
 * own groupController_new reference, not from the slot list.
 */
#include "game/units/GroupController_New.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/units/units/Archer.h"

namespace game {

void GroupController_New::BindArcher(Archer& archer, engine::Transform* home) { archer.SetTarget(this, home); }

bool GroupController_New::Owns(const Archer& archer) const { return archer.groupController_new.Get() == this; }

void GroupController_New::AttackPlayer() {
    for (size_t i = 0; i < members.size(); ++i) {
        auto* archer = dynamic_cast<Archer*>(MemberAt(int(i)));
        // Skipping dead and eaten archers also leaves their colliders as they are.
        if (!archer || archer->IsDead() || archer->IsEat()) continue;
        archer->MoveTarget();
        if (engine::Collider* collider = archer->Collider()) collider->SetEnabled(true);
    }
}

void GroupController_New::Recovery() { RespawnAll(); }

}  // namespace game
