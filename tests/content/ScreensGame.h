#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/DefaultScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "tests/content/ScreenText.h"

namespace contenttests {

// The default scene on a 1280 x 720 screen, worked through the UI as a player would, by mouse or
// by finger.
struct ScreensGame {
    engine::testing::World world;
    engine::testing::UiDriver mouse{world};
    engine::testing::UiDriver finger{world, 0};

    ScreensGame() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    void Press(engine::KeyCode key) {
        input().QueueKey(key, true);
        world.Frame();
        input().QueueKey(key, false);
        world.Frame();
    }
    bool StartScreenShown() const {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    // Past the loading screen, on the start screen with its builder.
    void ToStartScreen() {
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        ASSERT_TRUE(StartScreenShown());
        world.Frame();
    }
    // In from the start screen with a key, as the other runs are.
    void LetIn() {
        ToStartScreen();
        Press(engine::KeyCode::Return);
    }
    // The active object of that name.
    engine::GameObject* Shown(const std::string& name) {
        for (engine::GameObject* go : world.engine().scene().Objects())
            if (go->IsAlive() && go->name == name && go->activeInHierarchy()) return go;
        return nullptr;
    }
};

}  // namespace contenttests
