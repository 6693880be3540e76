/*
 * Builds the default scene in a test world and steps it frame by frame, first through pool loading
 * up to the start screen, then through pausing and resuming. Each test makes its own Game, whose
 * constructor has to finish before the singletons are read through their Instance pointers.
 * Nothing advances between calls to Frame, Frames or Press, so each check sees the state the last
 * step left.
 */
#include <gtest/gtest.h>

#include "content/DefaultScene.h"
#include "content/play/PausePanel.h"
#include "content/play/PoolContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/pool/PoolableType.h"

namespace {

struct Game {
    engine::testing::World world;
    Game() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    // Down and up are queued in separate frames, so one call advances the world by two frames and
    // leaves the key released for the next press.
    void Press(engine::KeyCode key) {
        input().QueueKey(key, true);
        world.Frame();
        input().QueueKey(key, false);
        world.Frame();
    }
};

TEST(PlayContent, EveryKindGetsAPoolBehindTheLoadingScreenAndTheStartScreenFollows) {
    Game g;
    game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
    ASSERT_NE(pools, nullptr);
    // These stop the test before the pointers are followed below.
    ASSERT_TRUE(pools->_loadingScreen && pools->_startScreen && pools->_loadingSlider);
    EXPECT_EQ(pools->poolConfigs.size(), size_t(game::kPoolableTypeCount));
    bool raised = false;
    // Added before any frame runs, so the event can't be raised before the test listens.
    pools->PoolIsInitialized.Add([&raised] { raised = true; });
    g.world.Frame();
    EXPECT_FALSE(pools->IsInitialized());
    EXPECT_TRUE(pools->_loadingScreen->gameObject()->activeSelf());
    EXPECT_FALSE(pools->_startScreen->gameObject()->activeSelf());
    g.world.Frames(60);
    ASSERT_TRUE(pools->IsInitialized());
    EXPECT_TRUE(raised);
    EXPECT_FALSE(pools->_loadingScreen->gameObject()->activeSelf());
    EXPECT_TRUE(pools->_startScreen->gameObject()->activeSelf());
    // The slider counts finished kinds rather than a 0 to 1 fraction, so it ends at the number of
    // kinds.
    EXPECT_EQ(pools->_loadingSlider->value(), float(game::kPoolableTypeCount));
    EXPECT_FALSE(g.world.Logged(engine::LogType::Error, ""));
    for (const auto& [type, name] : game::kPoolableTypeNames) {
        SCOPED_TRACE(name);
        game::IPoolable* object = pools->Get(type);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->GameObject()->activeSelf());
    }
}

// On the start screen the pause key only lets the player in; then it pauses and resumes.
TEST(PlayContent, ThePauseKeyPausesAndResumesTheGame) {
    Game g;
    auto* pause = g.world.engine().FindObjectOfType<content::PausePanel>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(game::GameCicle::Instance, nullptr);
    g.world.Frames(60);
    ASSERT_TRUE(game::ObjectPoolManager::Instance->_startScreen->gameObject()->activeSelf());
    EXPECT_TRUE(game::GameCicle::Instance->pauseStatus) << "the run waits behind the start screen";
    g.Press(engine::KeyCode::P);
    EXPECT_FALSE(game::ObjectPoolManager::Instance->_startScreen->gameObject()->activeSelf());
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_FALSE(game::GameCicle::Instance->pauseStatus);

    // Two full rounds, so a resume must also leave the game able to pause again: presses 1 and 3
    // open the panel and stop tweens at 0, presses 2 and 4 close it and restore 1.
    const struct {
        bool open;
        float tweenScale;
    } kSteps[] = {{true, 0.0f}, {false, 1.0f}, {true, 0.0f}, {false, 1.0f}};
    for (const auto& step : kSteps) {
        // The checks run after the release too, so a panel toggled by both down and up would be
        // back where it began and fail.
        g.Press(engine::KeyCode::P);
        EXPECT_EQ(pause->IsOpen(), step.open);
        EXPECT_EQ(pause->panel->activeSelf(), step.open);
        EXPECT_EQ(game::GameCicle::Instance->pauseStatus, step.open);
        EXPECT_EQ(engine::Tween::timeScale(), step.tweenScale);
    }
}

}  // namespace
