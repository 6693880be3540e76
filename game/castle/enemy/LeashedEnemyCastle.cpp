/*
 * Keeps a path agent close to its chassis and steers the chassis after it. FindAgent has to run
 * before the leash can work, since PullAgentBack does nothing without ai; the steering needs only
 * entityPoint.
 */
#include "game/castle/enemy/LeashedEnemyCastle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/PathAgentBase.h"
#include "game/castle/chassis/ChassisBase.h"

namespace game {

float LeashedEnemyCastle::CalculateThrottle(float distance) const {
    return steeringSettings.ThrottleFor(distance, maxSpeed);
}

void LeashedEnemyCastle::FindAgent() {
    if (engine::Transform* point = entityPoint.Get()) ai = point->gameObject()->GetComponent<engine::PathAgentBase>();
}

float LeashedEnemyCastle::PullAgentBack(float pullBack) {
    ChassisBase* chassis = currentChassis.Get();
    engine::PathAgentBase* agent = ai.Get();
    if (!chassis || !agent) return -1.0f;
    const engine::Vector3 home = chassis->transform()->position();
    const engine::Vector3 at = agent->transform()->position();
    const float d = engine::Distance(home, at);
    // With a pull of 5, an agent 12 away lands 7 away. A pull longer than the distance would carry
    // it past the chassis, so it is put on the chassis instead.
    if (d > kLeashLength) agent->Teleport(d > pullBack ? at + engine::Normalize(home - at) * pullBack : home, true);
    return d;
}

void LeashedEnemyCastle::SteerAfterAgent() {
    ChassisBase* chassis = currentChassis.Get();
    engine::Transform* point = entityPoint.Get();
    if (!chassis || !point) return;
    const engine::Transform* body = chassis->transform();
    // The direction ignores height but the throttle distance includes it, so an agent straight
    // above gives no steering and may still give throttle.
    chassis->Input(
        steeringSettings.SteeringTowards(body->forward(), FlatDirection(body->position(), point->position())),
        CalculateThrottle(engine::Distance(body->position(), point->position())));
}

}  // namespace game
