/*
 * Assembles the whole game scene in one pass, in an order that later steps lean on. The metrics
 * service and the data objects come first, then light, landscape, camera and audio, then the
 * managers and screens, and last the component that starts the run. One shared catalogue is handed
 * to the data objects, the builder and upgrade screens, the game manager and the debug tools, so
 * they work on the same instance. The start screen pointer returned on the way is passed along to
 * the later steps in the same manner.
 */
#include "content/DefaultScene.h"

#include <memory>

#include "content/CastleCatalogue.h"
#include "content/CastleTemplates.h"
#include "content/GameSounds.h"
#include "content/Hud.h"
#include "content/Landscape.h"
#include "content/Layers.h"
#include "content/RunStarter.h"
#include "content/enemies/EnemyCastles.h"
#include "content/hud/HealthBars.h"
#include "content/hud/HudIcons.h"
#include "content/play/CastleBuilderScreen.h"
#include "content/play/DataObjects.h"
#include "content/play/DebugTools.h"
#include "content/play/PausePanel.h"
#include "content/play/PlayContent.h"
#include "content/play/QuestContent.h"
#include "content/play/ServicesContent.h"
#include "content/play/StartScreen.h"
#include "content/play/UpgradeScreen.h"
#include "content/spider/SpiderLegsKey.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "engine/render/Light.h"
#include "engine/services/Resources.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/camera/DynamicFOV.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/level/LevelHandler.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/social/MetricsActivator.h"
#include "game/core/sound/MusicManager.h"
#include "game/core/sound/SoundManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// Shared by the spawn point and both camera markers, so the view opens on the spot where the run
// begins.
const Vector3 kSpawn{0.0f, 1.0f, 0.0f};
// Where the camera first frames: the castle's keep above the spawn point.
const Vector3 kFraming{0.0f, 0.9f, 0.0f};

// Uses two markers: the rig follows the first, while MainCamera holds the second as its point.
// Both stand on the spawn point, so they begin at the same place.
void BuildCamera(engine::Engine& engine) {
    // The rig first frames a marker where the castle will stand, so the glide to it is short.
    GameObject* start = engine.CreateGameObject("Camera Start");
    start->transform()->SetPosition(kSpawn);
    GameObject* glide = engine.CreateGameObject("Camera Point");
    glide->transform()->SetPosition(kSpawn);

    GameObject* cameraObject = engine.CreateGameObject(kSceneCameraName);
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetRotation(engine::Euler(22.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    camera->backgroundColor = {0.45f, 0.65f, 0.9f, 1.0f};
    auto* rig = cameraObject->AddComponent<engine::FollowRig>();
    rig->Follow = start->transform();
    rig->fieldOfView = 55.0f;
    rig->cameraDistance = 14.0f;
    rig->offset = kFraming;
    rig->damping = {0.25f, 0.3f, 0.25f};
    // Asked for only after rotation, follow target, distance and offset are set, so the camera
    // opens at its framed position instead of travelling there from the origin.
    cameraObject->transform()->SetPosition(rig->DesiredPosition());

    auto* main = cameraObject->AddComponent<game::MainCamera>();
    main->point = glide;
    main->_virtualCamera = rig;
    cameraObject->AddComponent<game::DynamicFOV>()->virtualCamera = rig;
}

void BuildAudio(engine::Engine& engine) {
    const GameSounds& sounds = Sounds();
    GameObject* musicObject = engine.CreateGameObject("Music");
    // Switched on once its tracks are set, so its first frame finds them.
    musicObject->SetActive(false);
    auto* music = musicObject->AddComponent<game::MusicManager>();
    music->menuMusic = sounds.menu;
    music->calmGameMusic = sounds.calm;
    music->loseMusic = sounds.lose;
    musicObject->SetActive(true);

    GameObject* soundObject = engine.CreateGameObject("Sound");
    auto* source = soundObject->AddComponent<engine::AudioSource>();
    // The source is only an output for SoundManager, so it must not start playing by itself when
    // it wakes.
    source->playOnAwake = false;
    soundObject->AddComponent<game::SoundManager>()->_AudioSource = source;
}

}  // namespace

void BuildDefaultScene(engine::Engine& engine) {
    engine.MakeCurrent();
    game::MetricsActivator::Activate();
    const std::shared_ptr<game::AllCastleFeatures> catalogue = BuildCastleCatalogue();
    RegisterDataObjects(catalogue);

    GameObject* sun = engine.CreateGameObject("Directional Light");
    sun->transform()->SetRotation(engine::Euler(50, 30, 0));
    sun->AddComponent<engine::Light>();

    // The layer rules go in before the landscape and everything after it is created.
    ApplyLayerMatrix();
    BuildLandscape(engine);
    GameObject* spawn = engine.CreateGameObject(kSpawnPointName);
    spawn->transform()->SetPosition(kSpawn);
    BuildCamera(engine);
    BuildAudio(engine);

    engine.CreateGameObject("Game Cycle")->AddComponent<game::GameCicle>();
    engine.CreateGameObject("ResourceManager")->AddComponent<game::ResourceManager>()->resourceSettings =
        WalletSettings();
    engine.CreateGameObject("Progress")->AddComponent<game::ProgressManager>();
    engine.CreateGameObject("Level")->AddComponent<game::LevelHandler>();
    // Icons are registered ahead of the HUD and the screens built below.
    RegisterHudIcons();
    BuildHud(engine);
    BuildHealthBars(engine);
    StartScreen* startScreen = BuildPlayContent(engine);
    BuildCastleBuilder(startScreen, catalogue);
    // The upgrade screen is given the start screen's parent object, so it can only be built when
    // there is a start screen to ask; the other steps take the pointer as it is.
    if (startScreen) BuildUpgradeScreen(startScreen->transform()->parent()->gameObject(), catalogue, startScreen);
    BuildQuests(engine);
    BuildEnemyCastles(engine);

    // The catalogue, castle template and spawn point are filled in after the component is added,
    // and all three are set before RunStarter joins the same object.
    auto* manager = engine.CreateGameObject("Game Manager")->AddComponent<game::GameManager>();
    manager->allCastleFeatures = catalogue;
    manager->playerCastlePrefab = PlayerCastleTemplate();
    manager->spawnPoint = spawn;
    // The pause panel is looked up by type in the scene, so whichever step creates it has to run
    // before this line.
    BuildDebugTools(engine, catalogue, startScreen, engine.FindObjectOfType<PausePanel>());
    AddSpiderLegsKey(engine);
    BuildServices(engine);
    // Last, so the run starts after the music's first frame has chosen the menu track.
    manager->gameObject()->AddComponent<RunStarter>()->startScreen = startScreen;
}

}  // namespace content
