#pragma once
#include "engine/core/Ref.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/enemy/EnemySteering.h"
#include "game/core/PendingSteps.h"

namespace engine {
class DestinationSetter;
class PathAgentBase;
class Transform;
}  // namespace engine

namespace game {

// What the two enemy castles that drive after a path agent share: the agent on its own object,
// its destination setter, the leash that keeps it near, and the steering after it.
class LeashedEnemyCastle : public CastleBase {
public:
    // Distances and sensitivity of the steering.
    EnemySteering steeringSettings;
    // Throttle beyond the slow-down distance.
    float maxSpeed = 1.0f;
    // The path agent's scene object.
    engine::Ref<engine::Transform> entityPoint;
    // Aims the agent.
    engine::Ref<engine::DestinationSetter> aiDestinationSetter;
    // The agent, found on entityPoint on the first frame.
    engine::Ref<engine::PathAgentBase> ai;

    // Throttle for a distance to the agent.
    float CalculateThrottle(float distance) const;
    // While the player castle lies dead there is nothing to fight.
    bool HoldsFire() const override { return EnemyHoldsFire(); }

    ~LeashedEnemyCastle() override = 0;

protected:
    // Seconds between two turns of the leash.
    static constexpr float kLeashPeriod = 0.9f;
    // An agent further than this from the chassis is pulled back.
    static constexpr float kLeashLength = 9.0f;

    // Finds the agent on entityPoint.
    void FindAgent();
    // One turn of the leash: an agent more than kLeashLength from the chassis is teleported pullBack
    // towards it (onto it when nearer). Gives the distance before the pull; negative without a
    // chassis or an agent.
    float PullAgentBack(float pullBack);
    // Steering towards the agent on the ground plane and throttle by its distance, to the chassis.
    void SteerAfterAgent();
    PendingSteps steps;
};

inline LeashedEnemyCastle::~LeashedEnemyCastle() = default;

}  // namespace game
