/*
 * Drives an enemy castle after a path agent whose target is the player's chassis. The player
 * castle's static events refresh that target, while Teleport runs on its own repeating timer to
 * keep the agent within reach. Each frame the steering input is computed before the base update.
 */
#include "game/castle/enemy/EnemyCastle_Bell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgentBase.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kPullBack = 10.0f;
constexpr float kWaitDistance = 6.0f;
}  // namespace

void EnemyCastle_Bell::Start() {
    CastleBase::Start();
    PlayerCastle::ChangingState.Add(this, &EnemyCastle_Bell::ChangingState);
    PlayerCastle::OnCastleLevelUp.Add(this, &EnemyCastle_Bell::PlayerCastleLeLevelUp);
    FindAgent();
    // A castle made after the player castle came up has missed its announcement.
    if (PlayerCastle::Instance) Aim(PlayerCastle::Instance);
    Teleport();
}

void EnemyCastle_Bell::OnDestroy() {
    // The events are static and outlive this castle, so both handlers must come off before it
    // goes.
    PlayerCastle::ChangingState.Remove(this, &EnemyCastle_Bell::ChangingState);
    PlayerCastle::OnCastleLevelUp.Remove(this, &EnemyCastle_Bell::PlayerCastleLeLevelUp);
    steps.KillAll();
    Cleanup();
}

void EnemyCastle_Bell::Update() {
    if (isDead || !isMovementEnabled || IsPause) return;
    CalculateAIInput();
    CastleBase::Update();
}

void EnemyCastle_Bell::Aim(PlayerCastle* player) {
    engine::DestinationSetter* setter = aiDestinationSetter.Get();
    engine::GameObject* chassis = player ? player->Chassis() : nullptr;
    if (setter && chassis) setter->target = chassis->transform();
}

void EnemyCastle_Bell::ChangingState(bool isActiveState, PlayerCastle* player) {
    if (isActiveState) Aim(player);
}

void EnemyCastle_Bell::PlayerCastleLeLevelUp(PlayerCastle* player) { Aim(player); }

void EnemyCastle_Bell::Teleport() {
    const float d = PullAgentBack(kPullBack);
    // A distance outside 0 to kLeashLength leaves the agent's stopped state alone. Within it, 7
    // makes the agent wait and 5 lets it walk on.
    if (d >= 0.0f && d <= kLeashLength) ai->isStopped = d > kWaitDistance;
    // Each run schedules the next, and KillAll in OnDestroy ends the chain.
    steps.After(this, kLeashPeriod, [this] { Teleport(); });
}

}  // namespace game
