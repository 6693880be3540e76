#include "game/castle/enemy/EnemyCastle_Bell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgentBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kLeashPeriod = 0.9f;
constexpr float kLeashLength = 9.0f;
constexpr float kPullBack = 10.0f;
constexpr float kWaitDistance = 6.0f;
}  // namespace

void EnemyCastle_Bell::Start() {
    CastleBase::Start();
    PlayerCastle::ChangingState.Add(this, &EnemyCastle_Bell::ChangingState);
    PlayerCastle::OnCastleLevelUp.Add(this, &EnemyCastle_Bell::PlayerCastleLeLevelUp);
    if (engine::Transform* point = entityPoint.Get()) ai = point->gameObject()->GetComponent<engine::PathAgentBase>();
    // A castle made after the player castle came up has missed its announcement.
    if (PlayerCastle::Instance) Aim(PlayerCastle::Instance);
    Teleport();
}

void EnemyCastle_Bell::OnDestroy() {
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

float EnemyCastle_Bell::CalculateThrottle(float distance) const {
    return steeringSettings.ThrottleFor(distance, maxSpeed);
}

void EnemyCastle_Bell::CalculateAIInput() {
    ChassisBase* chassis = currentChassis.Get();
    engine::Transform* point = entityPoint.Get();
    if (!chassis || !point) return;
    const engine::Transform* body = chassis->transform();
    const engine::Vector3 direction = FlatDirection(body->position(), point->position());
    chassis->Input(steeringSettings.SteeringTowards(body->forward(), direction),
                   CalculateThrottle(engine::Distance(body->position(), point->position())));
}

void EnemyCastle_Bell::Teleport() {
    ChassisBase* chassis = currentChassis.Get();
    engine::PathAgentBase* agent = ai.Get();
    if (chassis && agent) {
        const engine::Vector3 home = chassis->transform()->position();
        const engine::Vector3 at = agent->transform()->position();
        const float d = engine::Distance(home, at);
        if (d > kLeashLength) {
            const engine::Vector3 back = d > kPullBack ? at + engine::Normalize(home - at) * kPullBack : home;
            agent->Teleport(back, true);
        } else {
            agent->isStopped = d > kWaitDistance;
        }
    }
    steps.After(this, kLeashPeriod, [this] { Teleport(); });
}

}  // namespace game
