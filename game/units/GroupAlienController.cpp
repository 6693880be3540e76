#include "game/units/GroupAlienController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/units/enemyai/AlienEnemyAI.h"

namespace game {

namespace {

bool IsPlayerCastle(const engine::Collider* collider) {
    PlayerCastle* castle = PlayerCastle::Instance;
    return castle && collider && collider->GetComponentInParent<PlayerCastle>() == castle;
}

}  // namespace

void GroupAlienController::CalculateFormation() { StoreFormation(offset); }

void GroupAlienController::Recovery() {
    // The respawn fills every slot; a replacement still queued would take one a second time.
    freeItem.clear();
    recoveryTween.Kill();
    recoveryTween = {};
    RespawnAll();
}

std::vector<AlienEnemyAI*> GroupAlienController::aliens() const { return MembersAs<AlienEnemyAI>(); }

void GroupAlienController::Forget(const engine::Collider* gone) {
    std::erase_if(inside, [gone](const engine::Ref<engine::Collider>& c) {
        return !c || c.Get() == gone || !c->enabled() || !c->gameObject()->activeInHierarchy();
    });
}

void GroupAlienController::OnTriggerEnter(engine::Collider* other) {
    // Only the player castle wakes the pack, never its own aliens or anything else passing through.
    if (!IsPlayerCastle(other)) return;
    Forget(other);
    const bool first = inside.empty();
    inside.emplace_back(other);
    if (first) Attack.Invoke(true);
}

void GroupAlienController::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayerCastle(other)) return;
    const bool wasInside = !inside.empty();
    Forget(other);
    if (wasInside && inside.empty()) Attack.Invoke(false);
}

}  // namespace game
