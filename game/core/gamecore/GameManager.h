#pragma once
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class CastleBase;
class ConfigurateCastle;
class PlayerCastle;

// Starts a run (from the saved loadout or from a configuration the builder hands over), ends it
// when the player castle dies and restarts it. There is no win state.
class GameManager : public engine::Behaviour {
public:
    // The run cycle of the scene; a later one overwrites it.
    inline static GameManager* Instance = nullptr;

    // The player's catalogue.
    std::shared_ptr<AllCastleFeatures> allCastleFeatures;
    // Template of the player castle.
    engine::Prefab playerCastlePrefab;
    // Where runs start.
    engine::Ref<engine::GameObject> spawnPoint;
    // The castle of the current run; none before the first start.
    engine::Ref<PlayerCastle> currentPlayerCastle;
    // Configuration of the current run.
    std::shared_ptr<ConfigurateCastle> currentConfiguration;
    // A run started or restarted.
    engine::Event<> OnStartGame;
    // The player castle died.
    engine::Event<> OnStopGame;

    // Starts a run from the saved loadout, with the calm music.
    void StartGame();
    // Starts a run with the given configuration; the music is left as it is.
    void StartGameWithConfiguration(std::shared_ptr<ConfigurateCastle> configuration);
    // Replaces the current castle by a fresh one from the template at the spawn point.
    void CreatePlayerCastle();
    // Assembles the current castle from the current configuration at the spawn point.
    void ConfigureCastle();
    // Ends the run: the lose panel, the lose music and OnStopGame, once per run.
    void Death(CastleBase* castle);
    // Revives the castle at the spawn point at castle level 0; completes four frames later.
    engine::Task<> Restart();
    // Nothing.
    void LoadGameLevel() {}
    // Nothing.
    void StartGameplay() {}
    // Nothing.
    void SaveCurrentConfiguration() {}

    // The configuration the saved loadout describes in the catalogue.
    std::shared_ptr<ConfigurateCastle> BuildConfigurationFromLoadout() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BeginRun();
    engine::Task<> RestartSteps();

    // Counts starts, so a restart still running from an earlier run stops.
    uint32_t runSerial = 0;
    // Set by the death of the current run's castle; cleared by a start or restart.
    bool runOver = false;
};

}  // namespace game
