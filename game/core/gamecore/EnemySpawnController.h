#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

class AllCastleFeatures;
class SpawnEnemyPoint;

// Builds enemy castles on the formation positions of its spawn points.
class EnemySpawnController : public engine::Behaviour {
public:
    // The enemies' catalogue.
    std::shared_ptr<AllCastleFeatures> allEnemyCastleFeatures;
    // Template of an enemy castle.
    engine::Prefab enemyCastlePrefab;
    // Spawn points, each with its formation positions.
    std::vector<engine::Ref<SpawnEnemyPoint>> spawnEnemyPoint;

    // One enemy castle on every formation position of every spawn point, named "enemy" + its index
    // within its point, each with its own copy of one configuration.
    void SpawnCastleEnemy();
    // Nothing.
    void SpawnArcherEnemy() {}
    // Heard at every run start; nothing.
    void StartGame() {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
