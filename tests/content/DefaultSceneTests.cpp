#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/CastleCatalogue.h"
#include "content/DefaultScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/bank/ResourceCollectionArea.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/chassis/WheelsChassis.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/sound/MusicManager.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using game::PlayerCastle;

// The captured lines of one level, for failure messages.
std::string Lines(engine::LogType type = engine::LogType::Error) {
    std::string out;
    for (const engine::LogEntry& e : engine::Debug::Captured())
        if (e.type == type) out += e.message + "\n";
    return out;
}

// The default game in a test world, with keys pressed and released between frames.
struct Game {
    engine::testing::World world;

    Game() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    void Hold(KeyCode key, float seconds) {
        input().QueueKey(key, true);
        world.Seconds(seconds);
        input().QueueKey(key, false);
        world.Frame();
    }
    void Press(KeyCode key) {
        input().QueueKey(key, true);
        world.Frame();
        input().QueueKey(key, false);
        world.Frame();
    }
    // Waits for the start screen after the loading one, then lets the player in with a key.
    void LetIn() {
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        ASSERT_TRUE(StartScreenShown());
        Press(KeyCode::Return);
    }
    bool StartScreenShown() const {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    PlayerCastle* castle() const { return PlayerCastle::Instance; }
    game::ChassisBase* chassis() const { return castle() ? castle()->CurrentChassis() : nullptr; }
    Vector3 at() const { return chassis()->transform()->position(); }
    float Yaw() const {
        const Vector3 f = chassis()->transform()->forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
    game::UI_Lose_Panel* losePanel() const { return game::UI_Manager::Instance->UI_Lose_Panel(); }
    // Drives ahead with the throttle held for some seconds, then the damage key strikes the castle
    // down (the throttle stays held); whether it died.
    bool DriveAndDie(float seconds) {
        input().QueueKey(KeyCode::W, true);
        world.Seconds(seconds);
        for (int i = 0; i < 10 && !castle()->IsDead(); ++i) Press(KeyCode::K);
        return castle()->IsDead();
    }
};

TEST(DefaultCatalogue, HasOneBodyLineOfFourLevelsTwoWheeledChassisLinesAndTheSpiderLegs) {
    engine::testing::World world;
    const auto catalogue = content::BuildCastleCatalogue();
    ASSERT_TRUE(catalogue->body_AllData);
    EXPECT_EQ(catalogue->body_AllData->Bodys_Level.size(), 4u);
    EXPECT_GT(catalogue->body_AllData->lives.min, 0.0f);
    EXPECT_GT(catalogue->body_AllData->speed.min, 0.0f);
    ASSERT_EQ(catalogue->chassis_AllData.size(), 3u);
    for (size_t line = 0; line < catalogue->chassis_AllData.size(); ++line) {
        const auto& chassis = catalogue->chassis_AllData[line];
        SCOPED_TRACE(chassis->nameData);
        // The legs walk on the same hidden drive sphere as the wheels.
        EXPECT_EQ(chassis->chassisType, line < 2 ? game::ChassisType::Wheels : game::ChassisType::SpiderLegs);
        ASSERT_EQ(chassis->Chassis_Level.size(), 4u);
        for (const engine::Prefab& level : chassis->Chassis_Level) {
            // Built in the world rather than as a prototype: a prototype would keep its record alive.
            const auto* wheels = engine::Instantiate<game::WheelsChassis>(level);
            ASSERT_NE(wheels, nullptr) << level.name();
            EXPECT_EQ(wheels->Date(), chassis);
            EXPECT_TRUE(wheels->rb_Dop);
            EXPECT_TRUE(wheels->BasicEntity());
            EXPECT_TRUE(wheels->PointCastleBody());
        }
    }
}

// The run is built on the first frame from the saved loadout and waits, paused, behind the loading
// and start screens: nothing drives, fights or is absorbed until the player is let in.
TEST(DefaultScene, BuildsTheRunOnTheFirstFrameAndHoldsItStillBehindTheStartScreen) {
    Game g;
    ASSERT_NE(game::GameManager::Instance, nullptr);
    EXPECT_EQ(g.castle(), nullptr);
    g.world.Frames(3);
    ASSERT_NE(g.castle(), nullptr);
    EXPECT_TRUE(game::GameCicle::Instance->pauseStatus);
    EXPECT_EQ(game::MusicManager::Instance->currentState, game::MusicManager::MusicState::Menu);
    g.world.Seconds(4.0f);
    EXPECT_TRUE(g.StartScreenShown());
    EXPECT_NEAR(g.at().z, 0.0f, 0.05f);
    EXPECT_EQ(game::ProgressManager::Instance->GetCurrentAmount(), 0) << "nothing was fought or absorbed";
    EXPECT_EQ(game::ResourceAssemblyVisualizer::Instance->AvailableCurrency(), game::CurrencyCost());
    for (const auto& module : g.castle()->modulesBase)
        if (auto* laser = dynamic_cast<game::TopLaserModule*>(module.Get())) {
            EXPECT_EQ(laser->BusyBeams(), 0);
        }

    g.LetIn();
    EXPECT_FALSE(g.StartScreenShown());
    EXPECT_FALSE(game::GameCicle::Instance->pauseStatus);
    EXPECT_EQ(g.castle()->gameObject()->name, "PlayerCastle");
    ASSERT_NE(g.chassis(), nullptr);
    EXPECT_EQ(g.castle()->configurateCastle->chassisData,
              game::GameManager::Instance->allCastleFeatures
                  ->chassis_AllData[size_t(game::PlayerConfigurationSO::Instance()->SelectedChassisIndex())]);
    EXPECT_NE(g.castle()->castleBody.Get(), nullptr);
    EXPECT_GT(g.castle()->Health().MaxHealth(), 0.0f);
    EXPECT_NEAR(g.at().x, 0.0f, 0.05f);
    EXPECT_NEAR(g.at().z, 0.0f, 0.05f);
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(game::MusicManager::Instance->currentState, game::MusicManager::MusicState::Calm);
    g.world.Seconds(2.0f);
    // The castle stands on the ground and the camera glided onto its body point.
    EXPECT_NEAR(g.at().y, 1.0f, 0.1f);
    EXPECT_EQ(game::MainCamera::Instance->VirtualCamera()->Follow.Get(), g.chassis()->PointCastleBody());
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
    EXPECT_EQ(g.world.WarningCount(), 0) << Lines(engine::LogType::Warning);
}

TEST(DefaultScene, KeysDriveSteerAndBoostTheCastleAndTheCameraFollowsWithAWiderView) {
    Game g;
    g.LetIn();
    const Vector3 start = g.at();
    g.Hold(KeyCode::W, 2.0f);
    const Vector3 driven = g.at();
    EXPECT_GT(driven.z - start.z, 8.0f);
    EXPECT_NEAR(driven.x, start.x, 0.5f);

    // The camera sits behind the castle and has widened its view with the speed.
    const engine::FollowRig* rig = game::MainCamera::Instance->VirtualCamera();
    EXPECT_GT(rig->fieldOfView, 57.0f);
    EXPECT_LT(engine::Camera::main()->transform()->position().z, driven.z - 5.0f);

    const float heading = g.Yaw();
    g.input().QueueKey(KeyCode::W, true);
    g.Hold(KeyCode::D, 0.8f);
    EXPECT_GT(g.Yaw() - heading, 10.0f);
    const float right = g.Yaw();
    g.Hold(KeyCode::A, 1.2f);
    EXPECT_LT(g.Yaw(), right - 10.0f);
    g.input().QueueKey(KeyCode::W, false);
    g.world.Frame();

    // Shift asks the chassis for its boost: the speed rises by the boost power.
    const float cruising = g.chassis()->Speed();
    g.input().QueueKey(KeyCode::LeftShift, true);
    g.world.Frame();
    EXPECT_GT(g.chassis()->Speed(), cruising);
    g.input().QueueKey(KeyCode::LeftShift, false);
    g.world.Frame();
    EXPECT_EQ(g.chassis()->Speed(), cruising);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

TEST(DefaultScene, TheMouseJoystickDrivesTheCastle) {
    Game g;
    g.LetIn();
    const Vector3 start = g.at();
    // Press on the left of the screen and pull straight up.
    engine::PointerEvent e;
    e.id = -1;
    e.position = {300, 200};
    e.phase = engine::PointerPhase::Down;
    g.input().QueuePointer(e);
    g.world.Frame();
    for (int i = 1; i <= 6; ++i) {
        e.phase = engine::PointerPhase::Move;
        e.position = {300, 200.0f + 12.0f * float(i)};
        g.input().QueuePointer(e);
        g.world.Frame();
    }
    g.world.Seconds(2.0f);
    e.phase = engine::PointerPhase::Up;
    g.input().QueuePointer(e);
    g.world.Frame();
    EXPECT_GT(g.at().z - start.z, 4.0f);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

TEST(DefaultScene, TheDamageKeyKillsTheCastleAndTheRestartKeyRevivesItAtTheSpawnPoint) {
    Game g;
    g.LetIn();
    g.Hold(KeyCode::W, 1.5f);
    ASSERT_GT(g.at().z, 4.0f);
    const float lives = g.castle()->Health().MaxHealth();
    g.Press(KeyCode::K);
    EXPECT_LT(g.castle()->Health().CurrentHealth(), lives);
    for (int i = 0; i < 10 && !g.castle()->IsDead(); ++i) g.Press(KeyCode::K);
    ASSERT_TRUE(g.castle()->IsDead());
    EXPECT_TRUE(game::BasicEntity::PlayerIsDead());
    EXPECT_TRUE(g.losePanel()->gameObject()->activeSelf());
    EXPECT_EQ(game::MusicManager::Instance->currentState, game::MusicManager::MusicState::Lose);
    g.world.Seconds(1.0f);

    // Under the pause panel Enter restarts nothing; once it is closed it does.
    g.Press(KeyCode::P);
    ASSERT_TRUE(game::GameCicle::Instance->pauseStatus);
    g.Press(KeyCode::Return);
    g.world.Frames(4);
    EXPECT_TRUE(g.castle()->IsDead());
    g.Press(KeyCode::P);
    ASSERT_FALSE(game::GameCicle::Instance->pauseStatus);

    g.Press(KeyCode::Return);
    g.world.Frames(4);
    EXPECT_FALSE(g.castle()->IsDead());
    EXPECT_FALSE(game::BasicEntity::PlayerIsDead());
    EXPECT_FALSE(g.losePanel()->gameObject()->activeSelf());
    EXPECT_EQ(g.castle()->Health().CurrentHealth(), g.castle()->Health().MaxHealth());
    EXPECT_TRUE(g.chassis()->gameObject()->activeInHierarchy());
    EXPECT_NEAR(g.at().x, 0.0f, 0.1f);
    EXPECT_NEAR(g.at().z, 0.0f, 0.1f);
    EXPECT_EQ(game::MusicManager::Instance->currentState, game::MusicManager::MusicState::Calm);

    // The revived castle drives again.
    g.Hold(KeyCode::W, 1.5f);
    EXPECT_GT(g.at().z, 4.0f);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

// A Gold extra on the shipped castle, whose body carries both absorbing zones, is paid into the tank
// once: the coins that fly in to show it pay nothing more.
TEST(DefaultScene, AGoldExtraIsPaidIntoTheTankOnceWhileItsCoinsFlyIn) {
    Game g;
    g.LetIn();
    const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance;
    const int before = tank->AvailableCurrency().gold;
    g.castle()->AddExtra(3.0f, game::BonusType::Gold);
    EXPECT_EQ(tank->AvailableCurrency().gold, before + 3);
    g.world.Seconds(6.0f);
    EXPECT_EQ(tank->AvailableCurrency().gold, before + 3);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

// Dying with the throttle held and restarting brings a still castle back to the spawn point: it
// neither sinks into the ground nor is thrown up, and the camera frames it from outside.
TEST(DefaultScene, ARestartWithTheThrottleHeldBringsAStillCastleBackToTheSpawnPoint) {
    Game g;
    g.LetIn();
    ASSERT_TRUE(g.DriveAndDie(1.5f));
    g.world.Seconds(0.5f);
    g.Press(KeyCode::Return);
    g.world.Frames(4);
    EXPECT_NEAR(g.at().x, 0.0f, 0.1f);
    EXPECT_NEAR(g.at().z, 0.0f, 0.1f);
    EXPECT_LT(engine::Magnitude(g.chassis()->Rigidbody()->velocity()), 1.0f);
    float lowest = g.at().y, highest = g.at().y;
    for (int i = 0; i < 60; ++i) {
        g.world.Frame();
        lowest = std::min(lowest, g.at().y);
        highest = std::max(highest, g.at().y);
    }
    EXPECT_GT(lowest, 0.85f);
    EXPECT_LT(highest, 1.2f);
    EXPECT_GT(engine::Magnitude(engine::Camera::main()->transform()->position() - g.at()), 5.0f);
    g.input().QueueKey(KeyCode::W, false);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

// Dying far from the spawn point and restarting: from the first frames of the new run the camera
// stands behind the castle at its framing distance, looking at it, instead of flying back to it
// through the field (and through the castle) from where the old run ended.
TEST(DefaultScene, ARestartFarFromTheSpawnFramesTheCastleAtOnce) {
    Game g;
    g.LetIn();
    ASSERT_TRUE(g.DriveAndDie(4.0f));
    ASSERT_GT(g.at().z, 20.0f);
    g.input().QueueKey(KeyCode::W, false);
    g.world.Seconds(0.5f);
    g.Press(KeyCode::Return);
    const engine::FollowRig* rig = game::MainCamera::Instance->VirtualCamera();
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        g.world.Frame();
        const engine::Transform* camera = engine::Camera::main()->transform();
        const Vector3 toCastle = g.at() - camera->position();
        EXPECT_NEAR(engine::Magnitude(toCastle), rig->cameraDistance, 2.0f);
        EXPECT_GT(engine::Dot(engine::Normalize(toCastle), camera->forward()), 0.8f) << "the castle is ahead";
    }
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

// Driven straight at the edge of the field, the castle stops at its wall instead of falling off the
// world for ever (neither dead nor able to come back).
TEST(DefaultScene, TheFieldsWallStopsACastleDrivenOffItsEdge) {
    Game g;
    g.LetIn();
    g.input().QueueKey(KeyCode::S, true);
    g.world.Seconds(14.0f);
    EXPECT_GT(g.at().z, -80.0f);
    EXPECT_LT(g.at().z, -75.0f) << "it reached the wall";
    EXPECT_NEAR(g.at().y, 1.0f, 0.3f);
    g.input().QueueKey(KeyCode::S, false);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

// A delivery holds the castle while the throttle is held: its drive sphere stays under it, and the
// castle leaves at its own speed once let go.
TEST(DefaultScene, AfterADeliveryTheCastleLeavesAtItsOwnSpeed) {
    Game g;
    g.LetIn();
    g.castle()->AddResource(game::CurrencyCost(3, 0, 0));
    auto* area = g.world.engine().FindObjectOfType<game::ResourceCollectionArea>();
    ASSERT_NE(area, nullptr);
    g.input().QueueKey(KeyCode::W, true);
    g.world.Seconds(1.0f);
    auto* wheels = dynamic_cast<game::WheelsChassis*>(g.chassis());
    ASSERT_NE(wheels, nullptr);
    const Vector3 below = wheels->rb_Dop->transform()->position() - g.at();
    area->transform()->SetPosition(g.at() - Vector3(0.0f, 1.0f, 0.0f));
    g.world.Frames(3);
    ASSERT_TRUE(area->isAnimation);
    const Vector3 held = g.at();
    g.world.Seconds(0.3f);
    EXPECT_NEAR(engine::Magnitude(g.at() - held), 0.0f, 0.01f);
    EXPECT_NEAR(engine::Magnitude(wheels->rb_Dop->transform()->position() - g.at() - below), 0.0f, 0.05f);
    area->transform()->SetPosition({-14, 0, -12});
    float fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        g.world.Frame();
        fastest = std::max(fastest, engine::Magnitude(g.chassis()->Rigidbody()->velocity()));
    }
    EXPECT_FALSE(area->isAnimation);
    EXPECT_LT(fastest, g.chassis()->Speed() + 0.5f);
    g.input().QueueKey(KeyCode::W, false);
    EXPECT_EQ(g.world.ErrorCount(), 0) << Lines();
}

}  // namespace
