/*
 * Plays the default scene frame by frame and checks that the widgets on screen agree with the game
 * state behind them. A shared fixture builds the scene and presses Return past the start screen;
 * each test that uses it then changes the game through clicks, keys or direct calls, lets frames
 * run and compares widget fields with modules, wallet or entities. The game objects are mostly
 * reached through static Instance pointers, so the fixture has to come first in a test. The last
 * test, built only with CASTLE_EXE, instead runs the program on a text timeline and reads its JSON
 * report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastleRun.h"
#include "content/DefaultScene.h"
#include "content/Hud.h"
#include "content/hud/HealthBars.h"
#include "content/hud/HudIcons.h"
#include "content/hud/StatusWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/castle/entity/TestTarget.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/healthbar/GPUHealthBarManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/Resurs_UI.h"
#include "game/ui/TankResourcesUI.h"
#include "game/ui/UI_Status_Resource.h"
#include "game/ui/Ui_Stamina.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"

namespace {

using engine::KeyCode;

// The default game let in past its start screen, worked through the UI driver.
struct HudGame {
    // Declared before the driver, which is constructed from it: members are initialised in
    // declaration order.
    engine::testing::World world;
    engine::testing::UiDriver driver{world};

    HudGame() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        // The cap of 200 frames turns a start screen that never appears into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        // EXPECT rather than ASSERT because a constructor cannot use gtest's fatal assertions;
        // after a failure the body still goes on to press Return.
        EXPECT_TRUE(StartScreenShown());
        driver.PressKey(KeyCode::Return);
        world.Frame();
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    // Each link is tested before it is followed, since early frames may have no pool manager or
    // start screen yet. A start screen under an inactive parent counts as not shown.
    static bool StartScreenShown() {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    // Dereferences without a check, so it is usable only once the scene has created its
    // UI_Manager.
    static game::UI_Manager& Hud() { return *game::UI_Manager::Instance; }
    template <typename T>
    T* Find() {
        // Passing true includes inactive objects, so a hidden widget is found too. With several
        // matches the first is returned, with none a null pointer that callers must check.
        const std::vector<T*> found = world.engine().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
};

// Every fitted module has a manual button in the ability row; pressed once its recharge is full it
// starts the module's ability, which empties the fill and greys the button until it recharges.
TEST(Hud, AManualAbilityFiresFromItsButtonAndTheFillsFollowTheModule) {
    HudGame g;
    game::UI_Manager& hud = HudGame::Hud();
    ASSERT_FALSE(hud.filledModulesManual.empty());
    // Index 0 is read from two separate lists, so the test relies on both keeping the same order;
    // the icon comparison below would expose a mismatched pair.
    game::AbilityButton* manual = hud.filledModulesManual[0].Get();
    game::ModuleBase* module = hud.modulesAuto[0].Get();
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(manual->transform()->parent()->gameObject()->name, content::kAbilityRowName);
    ASSERT_TRUE(module->Date());
    EXPECT_EQ(manual->icon->sprite, module->Date()->icon);

    // Waits for the recharge for at most 600 frames; the assertion after the loop tells a full
    // charge from a timeout.
    for (int i = 0; i < 600 && module->progressAbilityManual < 1.0f; ++i) g.world.Frame();
    ASSERT_GE(module->progressAbilityManual, 1.0f);
    // One more frame lets the button pick up the full value, in case it was updated before the
    // module within the last frame.
    g.world.Frame();
    EXPECT_TRUE(manual->button->interactable);
    EXPECT_FALSE(manual->filled->enabled());

    ASSERT_TRUE(g.driver.Click(manual));
    g.world.Frame();
    EXPECT_LT(module->progressAbilityManual, 1.0f) << "the press started the ability's recharge";
    EXPECT_FALSE(manual->button->interactable);
    EXPECT_TRUE(manual->filled->enabled());
    // The tolerance allows for the fill and the progress being updated at different moments: a
    // fill of 0.02 against a progress of 0.04 passes.
    EXPECT_NEAR(manual->filled->fillAmount(), module->progressAbilityManual, 0.05f);

    // The mount button shows the module's automatic cooldown.
    game::AbilityButton* mount = nullptr;
    // The mount is found by comparing module pointers, so the test need not know which side the
    // module sits on. A getter may return null for a side, hence the check on b.
    for (game::AbilityButton* b :
         {hud.Filled_Modul_TOP(), hud.Filled_Modul_FRONT(), hud.Filled_Modul_BACK(), hud.Filled_Modul_SIDE()})
        if (b && b->moduleBaseAuto.Get() == module) mount = b;
    ASSERT_NE(mount, nullptr);
    g.world.Frames(3);
    EXPECT_NEAR(mount->filled->fillAmount(), module->progressAbilityAuto, 0.05f);
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// The wallet counters, the tank panel and the stamina ring follow the game as a player sees them.
TEST(Hud, CountersFollowTheWalletAndTheTankAndTheRingFollowsABoost) {
    HudGame g;
    game::ResourceManager* wallet = game::ResourceManager::Instance();
    // AddResource takes a difference, so the balance ends at 1500 whatever it was: starting from
    // 200, it adds 1300. The counter then shortens 1500 to "1.5k".
    wallet->AddResource(game::ResourceType::Rubies, 1500 - wallet->Rubies());
    g.world.Frame();
    EXPECT_NE(g.driver.FindText("1.5k"), nullptr) << "the rubies counter shows the banked amount";
    bool coinIcon = false;
    // The flag stays true once set, so one gold counter with the coin icon is enough, wherever it
    // comes in the list.
    for (auto* status : g.world.engine().FindObjectsOfType<game::UI_Status_Resource>(true))
        coinIcon =
            coinIcon || (status->type == game::ResourceType::Gold && status->_itemIcon->sprite == content::kCoinIcon);
    EXPECT_TRUE(coinIcon);

    auto* tank = game::ResourceAssemblyVisualizer::Instance;
    ASSERT_NE(tank, nullptr);
    // Raises the event by hand, so the panel is tested without anything being absorbed. The text
    // after the slash is left open below, which keeps the test independent of the tank's capacity.
    tank->UpdateResources.Invoke(game::CurrencyCost(7, 0, 0), 7);
    g.world.Frame();
    auto* panel = g.Find<game::TankResourcesUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_uiTank->activeInHierarchy());
    EXPECT_NE(g.driver.FindTextContaining("7/"), nullptr);
    EXPECT_EQ(panel->resurs_UI_Gold->_text_value->text, "7");

    auto* ring = g.Find<game::Ui_Stamina>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject()->activeInHierarchy()) << "the overlay shows the ring for the run";
    // Both keys stay down until the matching false events are queued, so the boost lasts through
    // the half second that follows.
    g.input().QueueKey(KeyCode::W, true);
    g.input().QueueKey(KeyCode::LeftShift, true);
    g.world.Seconds(0.5f);
    EXPECT_LT(ring->_green_Stamina->fillAmount(), 1.0f);
    EXPECT_TRUE(ring->_red_Stamina->enabled()) << "the drain marker shows while the stamina drains";
    EXPECT_TRUE(ring->_tween.IsActive()) << "and pulses while the boost runs";
    g.input().QueueKey(KeyCode::LeftShift, false);
    g.input().QueueKey(KeyCode::W, false);
    g.world.Seconds(0.3f);
    EXPECT_FALSE(ring->_tween.IsActive());
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

// A badly hurt unit in front of the camera gets a red instanced bar; the dummy, bigger, its own bar
// with a trail; the castle's entity has its own bar and no instanced one.
TEST(Hud, HurtEntitiesShowInstancedBarsAndBiggerOnesTheirOwn) {
    HudGame g;
    auto* bars = game::GPUHealthBarManager::Instance;
    ASSERT_NE(bars, nullptr);
    game::BasicEntity* unit = nullptr;
    // There is no break, so the last matching unit is taken. Units with their own progress bar are
    // passed over, as they would not appear in the instanced draws.
    for (auto* e : g.world.engine().FindObjectsOfType<game::BasicEntity>())
        if (e->showHealthBar && !e->healthProgressBar && bars->IsRegistered(e)) unit = e;
    ASSERT_NE(unit, nullptr) << "the field has units with instanced bars";
    // Eight units along the camera's forward vector puts the unit at the centre of the view.
    const engine::Vector3 ahead =
        engine::Camera::main()->transform()->position() + engine::Camera::main()->transform()->forward() * 8.0f;
    unit->transform()->SetPosition(ahead);
    // Takes 80 of every 100 lives, to bring the bar down to its critical colour.
    unit->Damage(unit->MaxLivesValue() * 0.8f, game::TypeDamage::NoneSet);
    g.world.Seconds(0.4f);
    // Put back in place because the unit may have moved in the meantime; the frames after this
    // make sure the last recorded one has it in view.
    unit->transform()->SetPosition(ahead);
    g.world.Seconds(0.1f);
    const auto draws =
        engine::RecordingRenderBackend::Of(g.world.engine())->lastFrame().DrawsOfKind(engine::DrawKind::Instanced);
    bool red = false;
    // Instanced draws without the health colour array belong to something else and are skipped.
    // Only the first instanceCount colours are compared, and exactly, so a blend close to the
    // critical colour does not count.
    for (const engine::DrawRecord* d : draws)
        if (const auto* colours = d->properties.GetVectorArray(game::GPUHealthBarManager::kHealthColor))
            for (int i = 0; i < d->instanceCount; ++i)
                red = red || engine::Color((*colours)[size_t(i)]) == bars->criticalHealthColor;
    EXPECT_TRUE(red) << "a red bar among " << draws.size() << " instanced draws";

    game::PlayerCastle* castle = game::PlayerCastle::Instance;
    ASSERT_NE(castle, nullptr);
    game::BasicEntity* castleEntity = castle->CurrentChassis()->BasicEntity();
    ASSERT_NE(castleEntity, nullptr);
    EXPECT_TRUE(castleEntity->healthProgressBar);
    EXPECT_FALSE(bars->IsRegistered(castleEntity));

    auto targets = g.world.engine().FindObjectsOfType<game::TestTarget>();
    ASSERT_FALSE(targets.empty());
    game::TestTarget* target = targets.front();
    ASSERT_TRUE(target->healthProgressBar);
    EXPECT_FALSE(target->healthProgressBar->spriteRenderer->enabled());
    // No frame runs between this hit and the checks below, so Damage itself has to show the bar,
    // lower its fill and start the trail.
    target->Damage(10.0f, game::TypeDamage::NoneSet);
    EXPECT_TRUE(target->healthProgressBar->spriteRenderer->enabled());
    EXPECT_LT(target->healthProgressBar->currentFill, 1.0f);
    EXPECT_TRUE(target->healthProgressBar->isDamageAnimating);
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

#ifdef CASTLE_EXE
// The program run headless with a finger on the ability button: the press starts the laser's
// recharge and greys the button; without the press the button is still ready at the end.
TEST(HudRun, ATouchOnTheAbilityButtonFiresTheModulesAbility) {
    // Each timeline line starts with its time in seconds. Return is released well before the tap
    // at 3.0.
    const std::string letIn = "0.1 key Return down\n1.0 key Return up\n";
    // The ability row's last button, at the lower right of a 1280 x 720 screen.
    const std::string tap = "3.0 pointer 0 down 1217 595\n3.05 pointer 0 up 1217 595\n";
    struct Case {
        const char* name;
        std::string timeline;
        bool pressable;
    };
    // The two timelines differ only by the tap, so a different outcome can be put down to it.
    for (const Case& c : {Case{"untouched", letIn, true}, Case{"tapped", letIn + tap, false}}) {
        SCOPED_TRACE(c.name);
        enginetests::TempDirectory dir;
        const nlohmann::json report = contenttests::RunHeadless(c.timeline, 3.5, dir);
        ASSERT_FALSE(report.is_null());
        const auto& abilities = report["game"]["abilities"];
        ASSERT_FALSE(abilities.empty()) << report["game"].dump(2);
        // This entry has to be the button under the tapped point, so a change to the row's order
        // or layout means new coordinates in the timeline.
        const auto& last = abilities.back();
        EXPECT_FALSE(last["icon"].get<std::string>().empty());
        EXPECT_EQ(last["pressable"].get<bool>(), c.pressable);
        // The run ends half a second after the touch. A recharge that climbs evenly from zero
        // stays below 0.5 only if it takes more than a second in full, while the untouched case
        // needs it complete within the run.
        if (c.pressable)
            EXPECT_FLOAT_EQ(last["manualProgress"].get<float>(), 1.0f);
        else
            EXPECT_LT(last["manualProgress"].get<float>(), 0.5f);
        EXPECT_EQ(report["errors"], 0);
    }
}
#endif

}  // namespace
