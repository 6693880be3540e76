/*
 * Runs the player castle in a small simulated scene and checks what it does to its chassis,
 * modules, crew, captain, tank, HUD, camera and joystick. PlayerWorld builds that scene first.
 * Spawn then instantiates the castle template and assembles it from a configuration, and the tests
 * step frames or seconds before reading results that need time to pass. The castle is reached
 * through a static Instance, some of its events are static too, and the upgrade store is a static
 * that each PlayerWorld replaces. The input test is the exception: it builds a bare World and
 * drives Input alone, with a table of stick, key and camera cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/QuaternionMath.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FollowRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/core/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Player.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/control/JoysticInput.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"

namespace castletest {
namespace {

using game::Location;
using game::PlayerCastle;

const engine::Quaternion kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// A HUD button with the images and label the castle drives.
game::AbilityButton* MakeButton(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::CreateGameObject(name, parent->transform());
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<game::AbilityButton>();
    // Each call adds one child with its own Image, so icon, fill and block can be switched and
    // read separately. The rect transform is added before the image on every part.
    auto image = [&](const char* part) {
        engine::GameObject* child = engine::CreateGameObject(part, go->transform());
        child->AddComponent<engine::RectTransform>();
        return child->AddComponent<engine::Image>();
    };
    button->icon = image("Icon");
    button->filled = image("Filled");
    button->iconBlock = image("Block");
    engine::GameObject* label = engine::CreateGameObject("Text", go->transform());
    label->AddComponent<engine::RectTransform>();
    button->text = label->AddComponent<engine::Text>();
    return button;
}

// The scene a run needs around the player castle: store, HUD, camera, joystick and the catalogue.
struct PlayerWorld {
    // Declared first, so it is constructed before the other members and destroyed after them. The
    // raw pointers below refer to objects created in this world and are of no use once it is gone.
    engine::testing::World world;
    // The true selects PlayerCastleBody templates. The default of four levels makes 0 to 3 the
    // valid castle levels in these tests.
    std::shared_ptr<game::CastleBodyDate> bodyLine = BodyLine(true);
    // Player is the entity type on both chassis lines. A test that wants another entity replaces
    // this member before calling Spawn, because the configuration reads it only then.
    std::shared_ptr<game::ChassisData> wheels = ChassisLine<game::Player>("Wheels");
    std::shared_ptr<game::ChassisData> spider = ChassisLine<game::Player>("Spider");
    std::shared_ptr<game::ModuleData> top = ModuleRecord("Top", Location::Top, 4);
    std::shared_ptr<game::ModuleData> top2 = ModuleRecord("Top2", Location::Top, 4);
    std::shared_ptr<game::ModuleData> front = ModuleRecord("Front", Location::Front, 4);
    std::shared_ptr<game::ModuleData> crew = ModuleRecord("Crew", Location::Crew, 4);
    std::shared_ptr<game::ModuleData> crew2 = ModuleRecord("Crew2", Location::Crew, 4);
    game::UI_Manager* hud = nullptr;
    game::MainCamera* camera = nullptr;
    game::JoysticInput* joystick = nullptr;
    engine::Prefab castleTemplate;

    explicit PlayerWorld(bool withBodyData = true) {
        // A new store for every PlayerWorld keeps upgrade records made in one test or loop pass
        // out of the next.
        game::UpgradeManagerSO::instance = std::make_shared<game::UpgradeManagerSO>();
        // Without body data the store stays unprepared, which is how the stored-records test gets
        // a module refused.
        if (withBodyData) game::UpgradeManagerSO::instance->SetCastleBodyData(bodyLine);

        // The HUD, camera and joystick all exist before the first castle is spawned, so assembly
        // can connect to them straight away.
        engine::GameObject* hudObject = world.Create("HUD");
        hud = hudObject->AddComponent<game::UI_Manager>();
        hud->filledHealth = MakeButton(hudObject, "Health");
        hud->filledBoost = MakeButton(hudObject, "Boost");
        hud->_chassis = MakeButton(hudObject, "Chassis");
        hud->_captain = MakeButton(hudObject, "Captain");
        hud->_crew = MakeButton(hudObject, "Crew");
        hud->_modul_TOP = MakeButton(hudObject, "Top");
        hud->_modul_FRONT = MakeButton(hudObject, "Front");
        hud->_modul_BACK = MakeButton(hudObject, "Back");
        hud->_modul_SIDE = MakeButton(hudObject, "Side");

        engine::GameObject* cameraObject = world.Create("Camera");
        camera = cameraObject->AddComponent<game::MainCamera>();
        camera->_virtualCamera = world.Create("Rig")->AddComponent<engine::FollowRig>();
        camera->point = world.Create("GlidePoint");
        joystick = world.Create("Joystick")->AddComponent<game::JoysticInput>();

        // The lambda runs for each instantiated castle, so two castles never share an input, a
        // tank or effect objects. It captures nothing, and the castle gets its records later
        // through AssemblyCastle.
        castleTemplate = engine::Prefab("PlayerCastle", [](engine::GameObject& root) {
            auto* castle = root.AddComponent<PlayerCastle>();
            castle->input = root.AddComponent<game::Input>();
            auto* tank = root.AddComponent<game::ResourceAssemblyVisualizer>();
            tank->playerCastle = castle;
            castle->DeathEffect = engine::CreateGameObject("DeathEffect", root.transform());
            // Both effects start switched off, so finding one active later proves that the castle
            // turned it on.
            castle->DeathEffect->SetActive(false);
            castle->UpdateEffect = engine::CreateGameObject("UpdateEffect", root.transform());
            castle->UpdateEffect->SetActive(false);
        });
    }

    std::shared_ptr<game::ConfigurateCastle> Configuration(
        std::vector<std::shared_ptr<game::ModuleData>> modules = {}) {
        // Every call makes a new configuration object, so swapping modules on one castle does not
        // edit another's list. The records inside are shared pointers to the same catalogue
        // entries, which lets tests compare them by identity.
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = bodyLine;
        configuration->chassisData = wheels;
        configuration->crewData = crew;
        configuration->moduleData = std::move(modules);
        return configuration;
    }

    // Instantiates and assembles a castle the way a run starts.
    PlayerCastle* Spawn(std::vector<std::shared_ptr<game::ModuleData>> modules = {}) {
        engine::GameObject* go = engine::Instantiate(castleTemplate, engine::Vector3(0.0f), kNoTurn);
        auto* castle = go->GetComponent<PlayerCastle>();
        // The castle is instantiated at the origin but assembled at x = 5, so the two positions
        // differ. Every module named here is fitted at the castle's starting level.
        castle->AssemblyCastle(Configuration(std::move(modules)), engine::Vector3(5.0f, 0.0f, 0.0f), kNoTurn);
        return castle;
    }

    game::UpgradeManagerSO& Store() const { return *game::UpgradeManagerSO::instance; }
    // The key is only queued here, so a test has to run at least one frame before the input can
    // show it. It stays held until a matching call with false.
    void Key(engine::KeyCode key, bool down) { world.engine().GetSystem<engine::InputSystem>()->QueueKey(key, down); }
};

float Fill(const engine::Ref<game::AbilityButton>& button) { return button->filled->fillAmount(); }
const std::string& Icon(const engine::Ref<game::AbilityButton>& button) { return button->icon->sprite; }

TEST(PlayerCastle, ASecondCastleRemovesItselfButTheNextRunsCastleTakesOver) {
    PlayerWorld w;
    PlayerCastle* first = w.Spawn();
    // Held through a Ref because the duplicate is destroyed during the next frame. The Ref then
    // tests false, where a raw pointer would dangle.
    engine::Ref<PlayerCastle> second(w.Spawn());
    EXPECT_EQ(PlayerCastle::Instance, first);
    EXPECT_EQ(w.joystick->OnBoost.size(), 1u) << "the duplicate leaves the joystick to the registered castle";
    EXPECT_EQ(w.hud->_chassis->icon->sprite, "Wheels.icon");
    w.world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerCastle::Instance, first);

    // A new run destroys the old castle and creates the new one within the same frame.
    engine::Destroy(first->gameObject());
    // The old castle has been told to go but no frame has run yet, so both exist at this moment.
    // The new one must still register itself instead of treating itself as a duplicate.
    PlayerCastle* next = w.Spawn();
    EXPECT_EQ(PlayerCastle::Instance, next);
    // These frames let the old castle's destruction run its course. Its cleanup must not clear the
    // Instance that now belongs to the new castle.
    w.world.Frames(2);
    EXPECT_EQ(PlayerCastle::Instance, next);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerCastle>().size(), 1u);
    EXPECT_TRUE(next->CurrentChassis());
}

TEST(PlayerCastle, HandsItsSteeringToTheChassisEveryFrame) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn();
    w.world.Frame();
    w.Key(engine::KeyCode::W, true);
    w.Key(engine::KeyCode::D, true);
    w.world.Frames(2);
    // Sampled before the last frame because steering keeps moving while D is held. The chassis is
    // expected to hold this earlier value, not the one the input reaches during that same frame.
    const float steering = castle->input->Steering();
    w.world.Frame();
    game::ChassisBase* chassis = castle->CurrentChassis();
    EXPECT_FLOAT_EQ(chassis->throttle, 1.0f);
    EXPECT_GT(steering, 0.0f);
    EXPECT_FLOAT_EQ(chassis->steering, steering) << "each frame hands over the steering read last";
    EXPECT_EQ(castle->input->castleBody.Get(), chassis->PointCastleBody()->gameObject());
}

TEST(PlayerCastleInput, SteeringAndThrottleFromStickAndKeys) {
    // NaN has two uses in the table: as a camera yaw it means that no camera is created, and as a
    // stick value it is the broken reading under test.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        engine::Vector2 stick;
        float cameraYaw;  // NaN: no follow camera
        std::vector<engine::KeyCode> keys;
        // Steering before the first frame. A value other than 0 shows whether a case eases the old
        // steering or overwrites it.
        float startSteering;
        int frames;
        float steering;
        float throttle;
    };
    // Stick throttle is the length of the stick: (0.3, 0.9) gives sqrt(0.09 + 0.81), about 0.949.
    // Stick steering is the angle off course in degrees / 45 * 2, held within -1 to 1, so it is
    // full from 22.5 degrees. (0.36, 0.9) is 21.8 degrees and gives about 0.969, while a sideways
    // 0.3 is ignored and gives 0. With no stick, steering is multiplied by 0.94 each frame.
    // Holding A then covers 40% of the rest: frame one gives -0.4, frame two -0.376 - 0.624 * 0.4
    // = -0.6256.
    const Case cases[] = {
        {"stick right with the camera behind: full right", {1.0f, 0.0f}, 0.0f, {}, 0.0f, 1, 1.0f, 1.0f},
        {"stick straight left (one axis) steers left", {-0.5f, 0.0f}, 0.0f, {}, 0.0f, 1, -1.0f, 0.5f},
        {"vertical only inside the sideways dead zone goes straight",
         {0.3f, 0.9f},
         0.0f,
         {},
         0.6f,
         1,
         0.0f,
         std::sqrt(0.9f)},
        {"22 degrees off course is almost full",
         {0.36f, 0.9f},
         0.0f,
         {},
         0.0f,
         1,
         std::atan(0.4f) * 57.29578f / 45.0f * 2.0f,
         std::sqrt(0.36f * 0.36f + 0.81f)},
        {"camera turned right: stick forward means right", {0.0f, 1.0f}, 90.0f, {}, 0.0f, 1, 1.0f, 1.0f},
        {"without a camera the stick follows the body", {1.0f, 0.0f}, nan, {}, 0.5f, 1, 0.0f, 1.0f},
        {"released stick eases back to centre", {0.0f, 0.0f}, 0.0f, {}, 0.6f, 1, 0.6f * 0.94f, 0.0f},
        {"holding A moves 40% of the way to full left each frame",
         {0.0f, 0.0f},
         0.0f,
         {engine::KeyCode::A},
         0.0f,
         2,
         -0.4f * 0.94f - (1.0f - 0.4f * 0.94f) * 0.4f,
         0.0f},
        {"W and S together give reverse",
         {0.0f, 0.0f},
         0.0f,
         {engine::KeyCode::W, engine::KeyCode::S},
         0.0f,
         1,
         0.0f,
         -1.0f},
        {"a broken stick reading counts as none", {nan, nan}, 0.0f, {}, 0.5f, 1, 0.5f * 0.94f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::GameObject* body = world.Create("BodyPoint");
        auto* input = world.Create("Input")->AddComponent<game::Input>();
        input->Initialize(body);
        auto* joystick = world.Create("Joystick")->AddComponent<game::JoysticInput>();
        if (!std::isnan(c.cameraYaw)) {
            auto* camera = world.Create("Camera")->AddComponent<game::MainCamera>();
            // The 30 degree downward tilt is the same in all camera cases, and the expected values
            // take no account of it. Only the yaw may affect steering.
            camera->transform()->SetRotation(engine::Euler(30.0f, c.cameraYaw, 0.0f));
        }
        for (engine::KeyCode key : c.keys) world.engine().GetSystem<engine::InputSystem>()->QueueKey(key, true);
        joystick->input = c.stick;
        // Set directly after Initialize and before any frame, so the easing cases start from an
        // exact number: 0.6 becomes 0.564 after one frame.
        input->steering = c.startSteering;
        world.Frames(c.frames);
        EXPECT_NEAR(input->Steering(), c.steering, 1e-4f);
        EXPECT_NEAR(input->Throttle(), c.throttle, 1e-4f);
    }
}

TEST(PlayerCastle, ChangeLevelWithinTheChassisLine) {
    struct Case {
        int from;
        int to;
        bool changes;
    };
    // The chassis line has levels 0 to 3, so 4 and -1 are the nearest values outside it and must
    // leave the castle untouched. Going down from 2 to 1 and staying at 0 both count as changes.
    const Case cases[] = {{0, 0, true}, {0, 3, true}, {2, 1, true}, {0, 4, false}, {1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} to {1}", c.from, c.to));
        PlayerWorld w;
        PlayerCastle* castle = w.Spawn({w.top});
        castle->ChangeLevel(c.from);
        // Moving to the starting level plays the two-second update effect. Waiting 2.5 seconds
        // lets it end, otherwise a refused change would still find the effect active.
        w.world.Seconds(2.5f);
        int levelUps = 0;
        // The event is static and passes the castle that levelled up, so the handler counts only
        // this one. It is added after the first ChangeLevel, which therefore is not counted.
        PlayerCastle::OnCastleLevelUp.Add([&](PlayerCastle* p) { levelUps += p == castle; });
        engine::Ref<game::ChassisBase> before(castle->CurrentChassis());

        castle->ChangeLevel(c.to);

        EXPECT_EQ(castle->CastleLevel(), c.changes ? c.to : c.from);
        EXPECT_EQ(levelUps, c.changes ? 1 : 0);
        EXPECT_EQ(castle->CurrentChassis() != before.Get(), c.changes)
            << "a change reassembles, also at the same level";
        EXPECT_EQ(castle->UpdateEffect->activeSelf(), c.changes);
        const int level = c.changes ? c.to : c.from;
        // Module templates carry their level in the name, so the name shows which one was used.
        // From 0 to 3 it is Top_L3(Clone), and from 0 to 4 it stays Top_L0(Clone).
        EXPECT_EQ(castle->modulesBase.at(0)->gameObject()->name, Clone("Top_L" + std::to_string(level)));
    }
}

TEST(PlayerCastle, TheUpdateEffectRunsOnceForTwoSeconds) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn();
    castle->PlayUpdateEffects();
    EXPECT_TRUE(castle->UpdateEffect->activeSelf());
    w.world.Seconds(1.0f);
    castle->PlayUpdateEffects();
    // 2.1 seconds have now passed since the first call. Had the second call restarted the timer at
    // 1.0, the effect would run until 3.0 and still be active here.
    w.world.Seconds(1.1f);
    EXPECT_FALSE(castle->UpdateEffect->activeSelf()) << "the second call did not start a new effect";
    EXPECT_FALSE(castle->UpdateEffectsOn);
    EXPECT_EQ(castle->UpdateEffect->transform()->position(),
              castle->CastleBody()->GetLocation(Location::Side)->transform()->position());
    // Once the first run has ended and UpdateEffectsOn is false again, a new call is accepted.
    castle->PlayUpdateEffects();
    EXPECT_TRUE(castle->UpdateEffect->activeSelf());
}

TEST(PlayerCastle, ANewModuleReplacesTheOneOnItsMount) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn({w.top, w.front});
    w.world.Frame();
    int updates = 0;
    PlayerCastle::ModuleUpdate.Add([&] { ++updates; });

    castle->SetNewModule(w.top2);
    w.world.Frame();

    // The replaced module is taken out and the new one is added at the end, so Front moves from
    // index 1 to 0. Fitted modules, listed records and upgrade records keep the same order, which
    // is why index 1 is Top2 in each.
    EXPECT_EQ(FittedNames(*castle), (std::vector<std::string>{"Front", "Top2"}));
    EXPECT_EQ(ListedNames(*castle), (std::vector<std::string>{"Front", "Top2"}));
    EXPECT_EQ(castle->UpgradeModuleDate()[1], w.Store().GetCurrentModuleUpgradeData(w.top2));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Icon(w.hud->_modul_TOP), "Top2.icon");
    EXPECT_EQ(w.hud->modulesAuto.size(), 2u);

    // A level change rebuilds the modules from the castle's list, so the swap has to be in that
    // list as well. If it were only on the fitted objects, Top would come back here.
    castle->ChangeLevel(1);
    EXPECT_EQ(FittedNames(*castle), (std::vector<std::string>{"Front", "Top2"}));
    EXPECT_EQ(castle->modulesBase[1]->gameObject()->name, Clone("Top2_L1"));
    EXPECT_EQ(w.hud->modulesAuto.size(), 2u) << "the HUD mirrors the rebuilt modules";

    castle->RemoveModule(w.top2);
    EXPECT_EQ(FittedNames(*castle), (std::vector<std::string>{"Front"}));
    EXPECT_EQ(ListedNames(*castle), (std::vector<std::string>{"Front"}));
    EXPECT_FALSE(w.hud->_modul_TOP->filled->enabled());

    // A record of no fittable kind swaps nothing, but the change is still announced and shown.
    w.world.Seconds(2.1f);
    // The earlier swap and level change also played the effect. It must be over by now, so that
    // the final check can only be met by the call below.
    ASSERT_FALSE(castle->UpdateEffect->activeSelf());
    auto none = ModuleRecord("Nothing", Location::Top, 4);
    // ModuleRecord has already set the kind to Module, so it is overwritten here to make a record
    // that fits no part of the castle.
    none->typeModule = game::TypeModule::None;
    const int before = updates;
    castle->SetNewModule(none);
    EXPECT_EQ(FittedNames(*castle), (std::vector<std::string>{"Front"}));
    EXPECT_EQ(updates, before + 1);
    EXPECT_TRUE(castle->UpdateEffect->activeSelf());
}

// A new configuration replaces the fitted modules; each goes with its own record, so the HUD
// lets go of every mount the new list leaves empty.
TEST(PlayerCastle, ReassemblingWithOtherModulesClearsTheMountsTheyLeave) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn({w.top, w.front});
    w.world.Frame();
    // A precondition: the top button has to be lit first, or finding it dark after reassembly
    // would prove nothing.
    ASSERT_TRUE(w.hud->_modul_TOP->filled->enabled());

    // The same castle is assembled a second time without being destroyed, and the new
    // configuration leaves out Top.
    castle->AssemblyCastle(w.Configuration({w.front}), engine::Vector3(5.0f, 0.0f, 0.0f), kNoTurn);
    w.world.Frame();

    EXPECT_EQ(FittedNames(*castle), (std::vector<std::string>{"Front"}));
    EXPECT_EQ(ListedNames(*castle), (std::vector<std::string>{"Front"}));
    EXPECT_FALSE(w.hud->_modul_TOP->filled->enabled()) << "the top mount still shows the removed module";
    EXPECT_TRUE(w.hud->_modul_FRONT->filled->enabled());
    EXPECT_EQ(w.hud->modulesAuto.size(), 1u);
}

TEST(PlayerCastle, ANewChassisKeepsMotionBoostVisualsZonesAndExtras) {
    PlayerWorld w;
    // Replaced before Spawn because the standard body template has no magnetic zones. The two
    // zones added here let the test check that they are pointed at the new chassis's entity.
    w.bodyLine->Bodys_Level[0] = engine::Prefab("Body_L0", [](engine::GameObject& root) {
        auto* body = root.AddComponent<game::PlayerCastleBody>();
        AddMounts(*body);
        body->magneticZoneCoin =
            engine::CreateGameObject("Coins", root.transform())->AddComponent<game::MagneticZone>();
        body->magneticZoneEnemy =
            engine::CreateGameObject("Creatures", root.transform())->AddComponent<game::MagneticZone>();
    });
    PlayerCastle* castle = w.Spawn();
    w.world.Seconds(1.0f);
    castle->AddExtra(0.5f, game::BonusType::Speed);
    castle->Rigidbody()->SetVelocity(engine::Vector3(0.0f, 0.0f, 6.0f));
    const engine::Vector3 place = castle->Chassis()->transform()->position();
    std::vector<std::string> shown;
    // The listener sits on the body, which outlives the chassis swap. A boost from the joystick
    // has to reach it through the new chassis, exactly once.
    castle->CastleBody()->Showing_Boost.AddListener([&] { shown.push_back("boost"); });

    castle->SetNewModule(w.spider);

    game::ChassisBase* chassis = castle->CurrentChassis();
    ASSERT_EQ(chassis->gameObject()->name, Clone("Spider_L0"));
    EXPECT_EQ(castle->ConfigurateCastle()->chassisData, w.spider);
    EXPECT_EQ(chassis->transform()->position(), place);
    EXPECT_NEAR(castle->Rigidbody()->velocity().z, 6.0f, 1e-4f);
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "1 Spider description"));
    EXPECT_NEAR(chassis->extraSpeed, 0.5f, 1e-6f);
    // The body line starts at speed 5, and the 0.5 extra granted before the swap raises it by half
    // to 7.5. A new chassis that lost the extra would report 5.
    EXPECT_NEAR(chassis->Speed(), 5.0f * 1.5f, 1e-4f);
    auto* body = static_cast<game::PlayerCastleBody*>(castle->CastleBody());
    EXPECT_EQ(body->magneticZoneCoin->basicEntity.Get(), chassis->BasicEntity());
    EXPECT_EQ(body->magneticZoneEnemy->basicEntity.Get(), chassis->BasicEntity());
    EXPECT_EQ(castle->input->castleBody.Get(), chassis->PointCastleBody()->gameObject());
    EXPECT_EQ(Icon(w.hud->_chassis), "Spider.icon");

    w.joystick->OnBoost.Invoke(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"boost"}));
    EXPECT_TRUE(chassis->useBoost);
    EXPECT_EQ(w.joystick->OnBoost.size(), 1u) << "the old chassis's forwarder went with it";

    w.world.Frame();
    EXPECT_NEAR(Fill(w.hud->filledBoost), chassis->availableTimeBoost / chassis->maxBoostTime, 1e-5f);
    w.world.Seconds(0.7f);
    EXPECT_EQ(w.camera->VirtualCamera()->Follow.Get(), chassis->PointCastleBody());
    EXPECT_EQ(castle->upgradeData_Basic->Upgrade_Speed.size(), 1u) << "only the fitted chassis hears speed upgrades";
}

TEST(PlayerCastle, CrewIsSwappedAndRemovedWithItsButton) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn({w.top});
    w.world.Frame();
    // Set before the swap, because the expected upgrade record is looked up by crew index as well
    // as by crew record.
    game::PlayerConfigurationSO::Instance()->crewIndex = 1;

    castle->SetNewModule(w.crew2);
    w.world.Frame();
    game::ModuleBase* fitted = castle->currentCrew.Get();
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->Date(), w.crew2);
    EXPECT_EQ(castle->ConfigurateCastle()->crewData, w.crew2);
    EXPECT_EQ(castle->CurrentUpgradeCrewDate(),
              w.Store().GetModuleUpgradeData(Location::Crew,
                                             game::PlayerConfigurationSO::Instance()->SelectedCrewIndex(), w.crew2));
    EXPECT_EQ(w.hud->_crew->moduleBaseAuto.Get(), fitted) << "the button follows the fitted crew, not its template";
    EXPECT_EQ(Icon(w.hud->_crew), "Crew2.icon");
    fitted->OnProgressAbilityAuto.Invoke(0.25f);
    EXPECT_FLOAT_EQ(Fill(w.hud->_crew), 0.25f);

    castle->RemoveModule(w.crew2);
    EXPECT_FALSE(castle->currentCrew);
    EXPECT_EQ(castle->ConfigurateCastle()->crewData, nullptr);
    EXPECT_FALSE(w.hud->_crew->filled->enabled());
    EXPECT_FALSE(w.hud->_crew->moduleBaseAuto);

    // The level change rebuilds the castle from its configuration. Crew data left there would
    // bring the removed crew back.
    castle->ChangeLevel(1);
    EXPECT_FALSE(castle->currentCrew) << "a removed crew stays removed across a level change";
}

TEST(PlayerCastle, ModulesComeOnlyWithTheirStoredRecords) {
    struct Case {
        const char* name;
        bool storeReady;
        bool fitted;
    };
    for (const Case& c : {Case{"store ready", true, true}, Case{"store without body data", false, false}}) {
        SCOPED_TRACE(c.name);
        PlayerWorld w(c.storeReady);
        PlayerCastle* castle = w.Spawn();
        // The upgrade record passed in is newly made and is not the one the store holds. The
        // castle must keep the store's own record, and when the store cannot supply one it fits
        // and lists nothing.
        castle->AddModul(w.top, std::make_shared<game::UpgradeData_Module>(*w.top, 0));
        EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "_AddModul_"));
        EXPECT_EQ(w.world.Logged(engine::LogType::Log, "upgradeDate == null"), !c.fitted);
        EXPECT_EQ(castle->modulesBase.size(), c.fitted ? 1u : 0u);
        EXPECT_EQ(ListedNames(*castle).size(), c.fitted ? 1u : 0u);
        if (c.fitted) {
            EXPECT_EQ(castle->UpgradeModuleDate()[0], w.Store().GetCurrentModuleUpgradeData(w.top));
        }
    }
}

TEST(PlayerCastle, PaymentsGoIntoTheTank) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn();
    w.world.Frame();
    auto* tank = castle->GetComponent<game::ResourceAssemblyVisualizer>();
    std::vector<game::CurrencyCost> updates;
    tank->UpdateResources.Add([&](const game::CurrencyCost& carried, int) { updates.push_back(carried); });

    castle->AddResource(game::CurrencyCost(3, 1, 0));
    // A gold extra is paid into the tank as whole coins: 2.9 adds 2, so 3 becomes 5. Listeners
    // receive the new total carried, not the amount added.
    castle->AddExtra(2.9f, game::BonusType::Gold);

    EXPECT_EQ(tank->AvailableCurrency(), game::CurrencyCost(5, 1, 0));
    EXPECT_EQ(updates, (std::vector<game::CurrencyCost>{{3, 1, 0}, {5, 1, 0}}));

    // A tank that is gone is no longer paid, and the level-up event skips it.
    engine::Destroy(tank);
    // Destruction takes effect during this frame, so the payment and level change below run
    // against a tank that no longer exists.
    w.world.Frame();
    castle->AddResource(game::CurrencyCost(1, 0, 0));
    castle->ChangeLevel(1);
    EXPECT_EQ(castle->CastleLevel(), 1);
}

TEST(PlayerCastle, HealthFillFollowsEveryHit) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn();
    int feedback = 0;
    castle->DamageFeedback.AddListener([&] { ++feedback; });
    w.world.Frame();
    EXPECT_FLOAT_EQ(Fill(w.hud->filledHealth), 1.0f);
    EXPECT_EQ(w.hud->filledHealth->text->text, "100/100");
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "SetupEventListeners"));

    // 100 lives less 37.5 leaves 62.5, a fill of 0.625. The label keeps the fraction rather than
    // rounding it.
    castle->BasicEntity()->Damage(37.5f, game::TypeDamage::Arrow);
    EXPECT_FLOAT_EQ(Fill(w.hud->filledHealth), 0.625f);
    EXPECT_EQ(w.hud->filledHealth->text->text, "62.5/100");
    EXPECT_EQ(feedback, 1);

    castle->OnHealthChanged(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Fill(w.hud->filledHealth), 0.0f) << "no lives shows an empty bar, not NaN";
}

TEST(PlayerCastle, DeathRunsOnceAndRestartHidesItsEffect) {
    struct Case {
        const char* name;
        bool entityKeepsLives;
    };
    for (const Case& c : {Case{"pass-through entity", false}, Case{"entity with its own lives", true}}) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        // Swapped before Spawn, so the castle is built with an entity that counts lives of its
        // own. Entity and castle can then both run out from one hit, yet only one death may be
        // announced.
        if (c.entityKeepsLives) w.wheels = ChassisLine<game::BasicEntity>("Wheels");
        PlayerCastle* castle = w.Spawn();
        w.world.Frame();
        int deaths = 0;
        castle->OnCastleDeath.Add([&](game::CastleBase*) { ++deaths; });

        // 150 damage against 100 lives overshoots zero, so death must not depend on landing
        // exactly on it.
        castle->BasicEntity()->Damage(150.0f, game::TypeDamage::Cannonball);

        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(castle->IsDead());
        EXPECT_TRUE(castle->DeathEffect->activeSelf());
        EXPECT_EQ(castle->DeathEffect->transform()->position(), castle->Chassis()->transform()->position());

        castle->Restart();
        EXPECT_FALSE(castle->IsDead());
        EXPECT_FALSE(castle->DeathEffect->activeSelf());
        EXPECT_FLOAT_EQ(castle->Health().CurrentHealth(), 100.0f);
        // The second death shows that Restart leaves the damage and death connections in place
        // once. A lost connection would keep the count at 1, and a doubled one would push it past
        // 2.
        castle->BasicEntity()->Damage(150.0f, game::TypeDamage::Cannonball);
        EXPECT_EQ(deaths, 2);
    }
}

TEST(PlayerCastle, HudFollowsChassisAndCaptain) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn();
    w.world.Frame();
    EXPECT_EQ(Icon(w.hud->_chassis), "Wheels.icon");
    engine::Ref<game::ChassisBase> chassis(castle->CurrentChassis());
    chassis->OnProgressBoost.Invoke(0.4f);
    EXPECT_FLOAT_EQ(Fill(w.hud->filledBoost), 0.4f);

    castle->RemoveChassis();
    EXPECT_FALSE(w.hud->_chassis->icon->enabled());
    // Read with no frame in between, while the removed chassis can still be reached through the
    // Ref. Its event must already be empty, so a late boost report cannot move the HUD.
    EXPECT_TRUE(chassis->OnProgressBoost.empty());
    EXPECT_TRUE(w.joystick->OnBoost.empty());

    auto captainData = std::make_shared<ProbeCaptainData>();
    // SetNewModule chooses the part to replace by this kind, so it must be set for the record to
    // be fitted as the captain.
    captainData->typeModule = game::TypeModule::Captain;
    captainData->icon = "Captain.icon";
    captainData->captainBase =
        engine::Prefab("Captain", [](engine::GameObject& root) { root.AddComponent<ProbeCaptain>(); });
    castle->SetNewModule(captainData);
    ASSERT_TRUE(castle->currentCaptain);
    EXPECT_EQ(Icon(w.hud->_captain), "Captain.icon");
    castle->currentCaptain->OnProgressAbility.Invoke(0.7f);
    EXPECT_FLOAT_EQ(Fill(w.hud->_captain), 0.7f);
    EXPECT_EQ(castle->ConfigurateCastle()->captainData, captainData);
}

TEST(PlayerCastle, LongLivedRecordsForgetADestroyedCastle) {
    PlayerWorld w;
    PlayerCastle* castle = w.Spawn({w.top});
    w.world.Frame();
    // The shared pointers held here keep the records alive after the castle is destroyed, so their
    // listener lists can still be examined.
    std::shared_ptr<game::UpgradeData_Basic> basic = w.Store().GetBasicUpgradeData();
    ASSERT_EQ(castle->upgradeData_Basic, basic);
    std::shared_ptr<game::UpgradeData_Module> topRecord = w.Store().GetCurrentModuleUpgradeData(w.top);

    engine::Destroy(castle->gameObject());
    w.world.Frame();

    EXPECT_EQ(PlayerCastle::Instance, nullptr);
    EXPECT_TRUE(basic->Upgrade_Lives.empty());
    EXPECT_TRUE(basic->Upgrade_Speed.empty());
    EXPECT_TRUE(topRecord->Upgrade_Automatic.empty());
    // From here on there is nothing to compare. Each call fires a source the castle had subscribed
    // to, and the test passes if none of them reaches the destroyed castle.
    w.Store().SetLives(300.0f);
    w.Store().SetSpeed(9.0f);
    PlayerCastle::ModuleUpdate.Invoke();
    w.joystick->OnBoost.Invoke(true);
}

}  // namespace
}  // namespace castletest
