#include <gtest/gtest.h>

#include <string>

#include "content/DefaultScene.h"
#include "content/Hud.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"

namespace {

using engine::KeyCode;

// The default game let in past its start screen, worked through the UI driver.
struct HudGame {
    engine::testing::World world;
    engine::testing::UiDriver driver{world};

    HudGame() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        EXPECT_TRUE(StartScreenShown());
        driver.PressKey(KeyCode::Return);
        world.Frame();
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    static bool StartScreenShown() {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    static game::UI_Manager& Hud() { return *game::UI_Manager::Instance; }
};

// Every fitted module has a manual button in the ability row; pressed once its recharge is full it
// starts the module's ability, which empties the fill and greys the button until it recharges.
TEST(Hud, AManualAbilityFiresFromItsButtonAndTheFillsFollowTheModule) {
    HudGame g;
    game::UI_Manager& hud = HudGame::Hud();
    ASSERT_FALSE(hud.filledModulesManual.empty());
    game::AbilityButton* manual = hud.filledModulesManual[0].Get();
    game::ModuleBase* module = hud.modulesAuto[0].Get();
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(manual->transform()->parent()->gameObject()->name, content::kAbilityRowName);
    ASSERT_TRUE(module->Date());
    EXPECT_EQ(manual->icon->sprite, module->Date()->icon);

    for (int i = 0; i < 600 && module->progressAbilityManual < 1.0f; ++i) g.world.Frame();
    ASSERT_GE(module->progressAbilityManual, 1.0f);
    g.world.Frame();
    EXPECT_TRUE(manual->button->interactable);
    EXPECT_FALSE(manual->filled->enabled());

    ASSERT_TRUE(g.driver.Click(manual));
    g.world.Frame();
    EXPECT_LT(module->progressAbilityManual, 1.0f) << "the press started the ability's recharge";
    EXPECT_FALSE(manual->button->interactable);
    EXPECT_TRUE(manual->filled->enabled());
    EXPECT_NEAR(manual->filled->fillAmount(), module->progressAbilityManual, 0.05f);

    // The mount button shows the module's automatic cooldown.
    game::AbilityButton* mount = nullptr;
    for (game::AbilityButton* b :
         {hud.Filled_Modul_TOP(), hud.Filled_Modul_FRONT(), hud.Filled_Modul_BACK(), hud.Filled_Modul_SIDE()})
        if (b && b->moduleBaseAuto.Get() == module) mount = b;
    ASSERT_NE(mount, nullptr);
    g.world.Frames(3);
    EXPECT_NEAR(mount->filled->fillAmount(), module->progressAbilityAuto, 0.05f);
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

}  // namespace
