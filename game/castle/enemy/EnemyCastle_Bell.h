#pragma once
#include "game/castle/enemy/LeashedEnemyCastle.h"

namespace game {

class PlayerCastle;

// An enemy castle that chases the player castle behind a path agent it keeps on a leash: the agent
// walks to the player's chassis, the castle drives after the agent.
class EnemyCastle_Bell : public LeashedEnemyCastle {
public:
    // Steering and throttle towards the agent, handed to the chassis.
    void CalculateAIInput() { SteerAfterAgent(); }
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
};

}  // namespace game
