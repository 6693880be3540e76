#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}  // namespace engine

namespace game {
class AllCastleFeatures;
class EnemySpawnController;
class ModuleData;
}  // namespace game

namespace content {

// The four kinds of enemy castle of the default game.
enum class EnemyKind { House, Bell, BellNav, ArcherTower };

// Name of an enemy kind as the report gives it.
const char* EnemyKindName(EnemyKind kind);

// Fits the modules an enemy castle fights with, once, on its first frame: the spawner fits crew,
// body and chassis from the enemies' catalogue but no modules.
class EnemyArmament : public engine::Behaviour {
public:
    // Module records, aimed at the player castle.
    std::vector<std::shared_ptr<game::ModuleData>> modules;

protected:
    void Start() override;
};

// Lets each enemy spawner build its castles once, after its seconds of play (time held by the
// start screen or a pause does not count), and never before its spawn points laid out their
// positions on their first frame.
class EnemyCastleStart : public engine::Behaviour {
public:
    struct Wave {
        engine::Ref<game::EnemySpawnController> spawner;
        // Seconds of play before it spawns.
        float after = 0.0f;
        bool spawned = false;
    };
    std::vector<Wave> waves;
    // Seconds of play so far.
    float played = 0.0f;

protected:
    void Update() override;
};

// The enemies' catalogue of a kind: its body line, one chassis line whose entity pays the reward,
// and the archer crew aimed at the player castle.
std::shared_ptr<game::AllCastleFeatures> EnemyCatalogue(EnemyKind kind);
// The enemy castle template of a kind: the castle, its path agent where the kind steers by one, and
// its armament.
engine::Prefab EnemyCastleTemplate(EnemyKind kind);
// Spawners and spawn points of the four kinds in the default scene.
void BuildEnemyCastles(engine::Engine& engine);

}  // namespace content
