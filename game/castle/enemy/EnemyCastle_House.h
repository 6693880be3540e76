#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/castle/enemy/LeashedEnemyCastle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class PlayerCastle;

// An enemy castle that sits fastened until the player castle comes near, then runs behind its path
// agent to an escape point beside the player's line of travel; eaten, it dies.
class EnemyCastle_House : public LeashedEnemyCastle {
public:
    // The escape point the agent walks to.
    engine::Ref<engine::Transform> targetPoint;
    // Seconds between distance checks while not running.
    float checkingDistanceDalay = 1.0f;
    // The alarm distance by player castle level 0 to 3; higher levels keep the last one.
    std::array<float, 4> minDistance{15.0f, 25.0f, 40.0f, 55.0f};
    // While running, a player this near renews the escape point; also how far the house runs.
    float runDistance = 50.0f;
    // Game time of the next distance check.
    float dalay = 0.0f;
    // Running to the escape point.
    bool isRun = false;
    // Standing: no input.
    bool IsStop = false;
    // Fastened to the ground.
    bool isFasten = true;
    // The alarm distance in force.
    float curentMinDistance = 0.0f;

    // Steering and throttle towards the agent (none while standing), handed to the chassis.
    void CalculateAIInput();
    // The leash: an agent more than 9 away is pulled back 5 towards the chassis; every 0.9 s.
    void Teleport();
    // The alarm distance for the player's new level.
    void PlayerCastleLeLevelUp(PlayerCastle* player);
    // Starts, renews and ends the run by the player's distance.
    void CheckingDistance();
    // Places the escape point runDistance along the player's travel, turned aside when the player
    // drives at the house; kept on the navmesh.
    void DefiningEscapePoint();
    // The alarm distance of a player castle level.
    float AlarmDistance(int level) const;

    void OnDeath(game::BasicEntity* entity) override;
    void OnEat() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Fastens the chassis and parks the agent on it.
    void Settle();
    // The run is over: the agent stands at its end, or its route failed.
    bool RunEnded() const;
};

}  // namespace game
