/*
 * Drives an enemy castle towards the player's chassis along paths requested from a seeker. Update
 * refreshes the target position and the path at intervals, then turns the next waypoint and the
 * distance to the target into steering and throttle. When no usable path is held, the castle heads
 * straight for the last known target position.
 */
#include "game/castle/enemy/EnemyCastle_Bell_Nav.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/Seeker.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kTiny = 0.00001f;
constexpr float kReverse = -0.5f;

}  // namespace

void EnemyCastle_Bell_Nav::Start() {
    CastleBase::Start();
    if (engine::GameObject* player = PlayerChassis()) {
        targetPosition = player->transform()->position();
        UpdatePath();
    }
}

void EnemyCastle_Bell_Nav::Update() {
    if (isDead || !isMovementEnabled || IsPause) return;
    const float now = engine::Time::time();
    if (now - lastPathUpdateTime > pathUpdateInterval)
        if (engine::GameObject* player = PlayerChassis()) {
            // The position is stored before UpdatePath, which uses it as the end point of the
            // request.
            targetPosition = player->transform()->position();
            UpdatePath();
            // The timer moves only when a player chassis was found, so once the interval has
            // passed the lookup repeats every frame until one appears.
            lastPathUpdateTime = now;
        }
    CalculateAIInput();
    CastleBase::Update();
}

void EnemyCastle_Bell_Nav::FixedUpdate() {
    if (isDead || !isMovementEnabled || IsPause) return;
    CastleBase::FixedUpdate();
    if (rvoController) CalculateRVOAvoidance();
}

void EnemyCastle_Bell_Nav::UpdatePath() {
    engine::Seeker* requests = seeker.Get();
    ChassisBase* chassis = currentChassis.Get();
    // A new request waits until the seeker has finished the previous one, so a slow search isn't
    // replaced midway.
    if (!requests || !requests->IsDone() || !PlayerChassis() || !chassis) return;
    // The callback may run after this castle is gone, so it holds a Ref and checks it instead of
    // capturing the raw pointer.
    const engine::Ref<EnemyCastle_Bell_Nav> self(this);
    requests->StartPath(chassis->transform()->position(), targetPosition, [self](const engine::Path& path) {
        if (EnemyCastle_Bell_Nav* castle = self.Get()) castle->OnPathComplete(path);
    });
}

void EnemyCastle_Bell_Nav::OnPathComplete(const engine::Path& path) {
    if (path.error) {
        engine::Debug::LogWarning("Pathfinding error: " + path.errorLog);
        // The old path is kept but ignored, and the castle steers straight at the target until a
        // later search succeeds.
        usePathfinding = false;
        return;
    }
    currentPath = std::make_shared<engine::Path>(path);
    currentWaypoint = 0;
    usePathfinding = true;
}

// Not a pure query: a call can advance the waypoint or drop the finished path.
engine::Vector3 EnemyCastle_Bell_Nav::GetDesiredDirection() {
    ChassisBase* chassis = currentChassis.Get();
    if (!chassis) return engine::Vector3(0.0f);
    const engine::Vector3 here = chassis->transform()->position();
    if (usePathfinding && currentPath && currentWaypoint >= 0 &&
        static_cast<size_t>(currentWaypoint) < currentPath->vectorPath.size()) {
        const engine::Vector3 w = currentPath->vectorPath[static_cast<size_t>(currentWaypoint)];
        const engine::Vector3 toward = engine::Normalize(w - here);
        if (engine::Distance(here, w) >= waypointReachedDistance) return toward;
        ++currentWaypoint;
        // On reaching a waypoint this call still returns the direction to it; the next call aims
        // at the following one. With three waypoints, reaching index 2 raises the index to 3, so
        // the path is dropped and the straight line takes over.
        if (static_cast<size_t>(currentWaypoint) < currentPath->vectorPath.size()) return toward;
        currentPath.reset();
    }
    const engine::Vector3 toTarget = targetPosition - here;
    // A near-zero vector has no meaningful direction to normalize, so standing on the target gives
    // zero.
    if (engine::Magnitude(toTarget) < kTiny) return engine::Vector3(0.0f);
    return engine::Normalize(toTarget);
}

float EnemyCastle_Bell_Nav::CalculateThrottle(float distance) const {
    // At or inside the stop distance the castle backs away at half throttle instead of coasting
    // into the target.
    if (distance <= steeringSettings.stopDistance) return kReverse;
    const ChassisBase* chassis = currentChassis.Get();
    const float speed = chassis ? chassis->Speed() : 1.0f;
    return steeringSettings.ThrottleFor(distance, speed, speed);
}

void EnemyCastle_Bell_Nav::CalculateAIInput() {
    ChassisBase* chassis = currentChassis.Get();
    if (!chassis) return;
    // Without a player castle there is nothing to drive at.
    if (!PlayerChassis()) {
        // Zero input replaces the last steering and throttle handed to the chassis.
        chassis->Input(0.0f, 0.0f);
        return;
    }
    const engine::Vector3 direction = GetDesiredDirection();
    const float steering = steeringSettings.SteeringTowards(chassis->transform()->forward(), direction);
    const float distance = engine::Distance(chassis->transform()->position(), targetPosition);
    chassis->Input(steering, std::clamp(CalculateThrottle(distance), -1.0f, 1.0f));
}

void EnemyCastle_Bell_Nav::CalculateRVOAvoidance() {
    GetDesiredDirection();
    rvoAvoidanceVector = engine::Vector3(0.0f);
}

}  // namespace game
