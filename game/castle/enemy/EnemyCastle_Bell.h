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

class PlayerCastle;

// An enemy castle that chases the player castle behind a path agent it keeps on a leash: the agent
// walks to the player's chassis, the castle drives after the agent.
class EnemyCastle_Bell : public CastleBase {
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

    // Steering and throttle towards the agent, handed to the chassis.
    void CalculateAIInput();
    // Throttle for a distance to the agent.
    float CalculateThrottle(float distance) const;
    // The leash: an agent more than 9 away is pulled back 10 towards the chassis, one more than 6
    // away waits; repeats every 0.9 s for the castle's lifetime.
    void Teleport();
    // The player castle came up (or went): the agent walks to its chassis while it is active.
    void ChangingState(bool isActiveState, PlayerCastle* player);
    // The player castle changed level: the agent walks to its new chassis.
    void PlayerCastleLeLevelUp(PlayerCastle* player);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Aim(PlayerCastle* player);
    PendingSteps steps;
};

}  // namespace game
