#include "game/core/gamecore/GameManager.h"

#include <string_view>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/sound/MusicManager.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"

namespace game {

ENGINE_STATIC_RESET(GameManager::Instance);

namespace {

void FrameRestartedCastle(const PlayerCastle& castle) {
    if (MainCamera* camera = MainCamera::Instance) camera->CutTo(castle.CameraTarget());
}

// The catalogue entry at a saved index. A stale or edited index outside the list reads as the
// default selection: the first entry when one is required, none otherwise; an empty list gives none.
template <typename T>
std::shared_ptr<T> Entry(const std::vector<std::shared_ptr<T>>& list, int index, std::string_view what, bool required) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    if ((index < 0 && !required) || list.empty()) return nullptr;
    engine::Debug::LogWarning(
        engine::Format("GameManager: the saved {0} index {1} is outside the catalogue", std::string(what), index));
    return required && !list.empty() ? list.front() : nullptr;
}

UI_Lose_Panel* LosePanel() { return UI_Manager::Instance ? UI_Manager::Instance->UI_Lose_Panel() : nullptr; }

}  // namespace

void GameManager::Awake() { Instance = this; }

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::StartGame() {
    if (MusicManager::Instance) MusicManager::Instance->PlayCalmMusic();
    CreatePlayerCastle();
    currentConfiguration = BuildConfigurationFromLoadout();
    ConfigureCastle();
    BeginRun();
}

void GameManager::StartGameWithConfiguration(std::shared_ptr<ConfigurateCastle> configuration) {
    currentConfiguration = std::move(configuration);
    CreatePlayerCastle();
    ConfigureCastle();
    BeginRun();
}

std::shared_ptr<ConfigurateCastle> GameManager::BuildConfigurationFromLoadout() const {
    const PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
    static const AllCastleFeatures kNoCatalogue;
    const AllCastleFeatures& catalogue = allCastleFeatures ? *allCastleFeatures : kNoCatalogue;

    auto configuration = std::make_shared<ConfigurateCastle>();
    configuration->bodyData = catalogue.body_AllData;
    configuration->chassisData = Entry(catalogue.chassis_AllData, loadout->SelectedChassisIndex(), "chassis", true);
    configuration->captainData = Entry(catalogue.captain_AllData, loadout->SelectedCaptainIndex(), "captain", true);
    configuration->crewData = Entry(catalogue.crew_AllData, loadout->SelectedCrewIndex(), "crew", false);
    const struct {
        const std::vector<std::shared_ptr<ModuleData>>* list;
        int index;
        const char* what;
    } mounts[] = {
        {&catalogue.module_All_Side, loadout->SelectedModuleSideIndex(), "side module"},
        {&catalogue.module_All_Top, loadout->SelectedModuleTopIndex(), "top module"},
        {&catalogue.module_All_Front, loadout->SelectedModuleFrontIndex(), "front module"},
        {&catalogue.module_All_Back, loadout->SelectedModuleBackIndex(), "back module"},
    };
    for (const auto& mount : mounts)
        if (std::shared_ptr<ModuleData> module = Entry(*mount.list, mount.index, mount.what, false))
            configuration->moduleData.push_back(std::move(module));
    configuration->Dop_Speed = 0.0f;
    configuration->Dop_Armor = 0.0f;
    return configuration;
}

void GameManager::CreatePlayerCastle() {
    if (PlayerCastle* old = currentPlayerCastle.Get()) {
        old->OnCastleDeath.Remove(this, &GameManager::Death);
        // The old castle lives on until the end of the frame; still registered, it would make
        // the new castle take itself for a second one and remove itself.
        if (PlayerCastle::Instance == old) PlayerCastle::Instance = nullptr;
        engine::Destroy(old->gameObject());
    }
    currentPlayerCastle.Reset();
    const engine::GameObject* spawn = spawnPoint.Get();
    const engine::Vector3 position = spawn ? spawn->transform()->position() : engine::Vector3(0.0f);
    engine::GameObject* castleObject = engine::Instantiate(playerCastlePrefab, position, engine::Identity());
    if (!castleObject) return;
    castleObject->name = "PlayerCastle";
    currentPlayerCastle = castleObject->GetComponent<PlayerCastle>();
    if (!currentPlayerCastle) engine::Debug::LogError("GameManager: the player castle template has no PlayerCastle");
}

void GameManager::ConfigureCastle() {
    PlayerCastle* castle = currentPlayerCastle.Get();
    if (!castle || !currentConfiguration) return;
    // Module upgrade records are keyed by the modules' catalogue indices; the store needs the catalogue.
    if (UpgradeManagerSO* store = UpgradeManagerSO::Instance();
        store && allCastleFeatures && !store->castleFeaturesReference)
        store->SetCastleFeatures(allCastleFeatures);
    const engine::GameObject* spawn = spawnPoint.Get();
    castle->AssemblyCastle(currentConfiguration, spawn ? spawn->transform()->position() : engine::Vector3(0.0f),
                           spawn ? spawn->transform()->rotation() : engine::Identity());
}

void GameManager::BeginRun() {
    ++runSerial;
    // A run started after a death begins alive: units must not go on fleeing a dead player, and
    // the lose panel of the last run must not stay over the new one.
    if (runOver || BasicEntity::PlayerIsDead()) {
        BasicEntity::SetPlayerIsDead(false);
        if (UI_Lose_Panel* panel = LosePanel()) panel->Disable();
    }
    runOver = false;
    PlayerCastle* castle = currentPlayerCastle.Get();
    if (!castle) return;
    castle->gameObject()->SetActive(true);
    OnStartGame.Invoke();
    castle->OnCastleDeath.Add(this, &GameManager::Death);
}

void GameManager::Death(CastleBase* castle) {
    // The chassis entity and the health record may both report one death, and a castle being
    // replaced is no longer the run's: the lose flow runs once per run.
    if (runOver) return;
    if (castle && castle != static_cast<CastleBase*>(currentPlayerCastle.Get())) return;
    runOver = true;
    BasicEntity::SetPlayerIsDead(true);
    if (UI_Lose_Panel* panel = LosePanel()) panel->Enable();
    if (MusicManager::Instance) MusicManager::Instance->PlayLoseMusic();
    OnStopGame.Invoke();
}

engine::Task<> GameManager::Restart() {
    engine::Task<> steps = RestartSteps();
    // A run cycle destroyed meanwhile runs no later step.
    steps.Forget(this);
    return steps;
}

engine::Task<> GameManager::RestartSteps() {
    const engine::Ref<PlayerCastle> castle(currentPlayerCastle.Get());
    if (!castle) co_return;
    const uint32_t run = runSerial;

    BasicEntity::SetPlayerIsDead(false);
    runOver = false;
    if (UI_Lose_Panel* panel = LosePanel()) panel->Disable();
    castle->ChangeLevel(0);
    castle->Restart();
    OnStartGame.Invoke();
    if (MusicManager* music = MusicManager::Instance) {
        music->ResetMusicPosition(MusicType::Calm);
        music->PlayCalmMusic();
    }

    ChassisBase* fitted = castle->CurrentChassis();
    const engine::Ref<engine::GameObject> chassis(fitted ? fitted->gameObject() : nullptr);
    if (chassis) chassis->SetActive(false);
    const engine::GameObject* spawn = spawnPoint.Get();
    if (spawn) castle->transform()->SetPosition(spawn->transform()->position());

    for (int frame = 0; frame < 4; ++frame) {
        co_await engine::NextFrame();
        if (!castle || run != runSerial) co_return;
        if (chassis) {
            chassis->transform()->SetLocalPosition(engine::Vector3(0.0f));
            chassis->transform()->SetLocalRotation(engine::Identity());
        }
        // The castle was somewhere else a moment ago: the camera frames it where it stands now
        // instead of flying back to it through the field.
        if (frame == 0) FrameRestartedCastle(*castle);
    }
    // The rebuild keeps the motion it found; the castle of a new run starts still, whatever the
    // dead one was doing.
    if (ChassisBase* seated = castle->CurrentChassis())
        if (engine::Rigidbody* body = seated->Rigidbody()) {
            body->SetVelocity(engine::Vector3(0.0f));
            body->SetAngularVelocity(engine::Vector3(0.0f));
        }
    if (chassis) chassis->SetActive(true);
}

}  // namespace game
