#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/nav/Path.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/enemy/EnemySteering.h"

namespace engine {
class PathAgentBase;
class Seeker;
}  // namespace engine

namespace game {

// An enemy castle that asks for routes to the player castle itself and drives along their
// waypoints; straight at the player while it has no route.
class EnemyCastle_Bell_Nav : public CastleBase {
public:
    // Distances and sensitivity of the steering.
    EnemySteering steeringSettings;
    // Seconds of game time between two route requests.
    float pathUpdateInterval = 0.5f;
    // A waypoint nearer than this counts as passed.
    float waypointReachedDistance = 1.0f;
    // Weight of the local avoidance; nothing fills it yet.
    float avoidanceForceMultiplier = 2.0f;
    // Asks for the routes.
    engine::Ref<engine::Seeker> seeker;
    // Optional local-avoidance agent.
    engine::Ref<engine::PathAgentBase> rvoController;
    // The last route.
    std::shared_ptr<engine::Path> currentPath;
    // The waypoint driven at.
    int32_t currentWaypoint = 0;
    // Game time of the last request.
    float lastPathUpdateTime = 0.0f;
    // The player chassis' position at the last request.
    engine::Vector3 targetPosition{0.0f};
    // Local avoidance; stays zero.
    engine::Vector3 rvoAvoidanceVector{0.0f};
    // Follows the route while set; a failed request clears it.
    bool usePathfinding = true;

    // Asks for a route from the chassis to targetPosition, unless a request is waiting.
    void UpdatePath();
    // Takes the answer of a request.
    void OnPathComplete(const engine::Path& path);
    // The unit direction to drive in: to the current waypoint (passing those reached), else to
    // targetPosition.
    engine::Vector3 GetDesiredDirection();
    // Steering and throttle handed to the chassis.
    void CalculateAIInput();
    // Throttle for a distance to targetPosition, -1..1; backs off within the stop distance.
    float CalculateThrottle(float distance) const;
    // Asks for the direction the way avoidance would; the avoidance itself stays zero.
    void CalculateRVOAvoidance();
    // Nothing to set up.
    void ConfigureRVO() {}
    // While the player castle lies dead there is nothing to fight.
    bool HoldsFire() const override { return EnemyHoldsFire(); }

protected:
    void Awake() override {}
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
