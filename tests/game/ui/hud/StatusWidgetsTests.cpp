/*
 * Checks the widgets that show currency, tank load, experience and overlay offsets by changing a
 * manager or raising its event and then reading texts, images and visibility. StatusWorld supplies
 * the wallet, run cycle, tank and canvas, and installs the shared UpgradeManagerSO::instance that
 * holds the tank size. Fields are wired by hand before the first frame, since widgets look up
 * their managers and subscribe as they start. Texts follow an event at once, whereas the tank's
 * slider moves over time, so its value is read only after some seconds have been simulated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/CastleWorld.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/resource/ResourceSettingsSO.h"
#include "game/ui/Resurs_UI.h"
#include "game/ui/TankResourcesUI.h"
#include "game/ui/UIOverlay.h"
#include "game/ui/UI_ProgressPlayer.h"
#include "game/ui/UI_Status_Resource.h"
#include "game/ui/Ui_Stamina.h"

namespace {

using engine::GameObject;
using game::ResourceType;

engine::Text* TextOn(GameObject* parent, const char* name) {
    return parent->AddChild(name)->AddComponent<engine::Text>();
}
engine::Image* ImageOn(GameObject* parent, const char* name) {
    return parent->AddChild(name)->AddComponent<engine::Image>();
}

// A counter template: its icon and its number, shown or hidden as made.
engine::Prefab CounterTemplate(bool shown = true) {
    // The flag is captured by value, so the builder does not depend on the parameter once
    // CounterTemplate has returned.
    return engine::Prefab("Counter", [shown](GameObject& root) {
        auto* counter = root.AddComponent<game::Resurs_UI>();
        counter->_itemIcon = ImageOn(&root, "Icon");
        counter->_text_value = TextOn(&root, "Value");
        root.SetActive(shown);
    });
}

// The wallet with icons, a run cycle, a tank, the upgrade store and a canvas.
struct StatusWorld {
    engine::testing::World world;
    GameObject* canvas = nullptr;
    game::ResourceManager* wallet = nullptr;
    game::GameManager* run = nullptr;
    game::ResourceAssemblyVisualizer* tank = nullptr;

    StatusWorld() {
        // The store is static, shared by whatever runs in this process, so each world installs a
        // fresh one before any component that may read it is created.
        game::UpgradeManagerSO::instance = std::make_shared<game::UpgradeManagerSO>();
        game::UpgradeManagerSO::instance->SetCastleBodyData(castletest::BodyLine(true));
        // This is the 20 in the load texts below; a test that needs another size calls SetTank
        // again.
        game::UpgradeManagerSO::instance->SetTank(20.0f);
        wallet = world.Create("Wallet")->AddComponent<game::ResourceManager>();
        auto settings = std::make_shared<game::ResourceSettingsSO>();
        for (auto [type, icon] : {std::pair{ResourceType::Gold, "coin"}, std::pair{ResourceType::Rubies, "ruby"},
                                  std::pair{ResourceType::Diamonds, "diamond"}}) {
            game::ResourceData entry;
            entry.type = type;
            entry.icon = icon;
            settings->resources.push_back(entry);
        }
        wallet->resourceSettings = settings;
        run = world.Create("Run")->AddComponent<game::GameManager>();
        tank = world.Create("Tank")->AddComponent<game::ResourceAssemblyVisualizer>();
        canvas = world.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Clears the shared store so the next test does not inherit it. A destructor's body runs
    // before the members are destroyed, so instance is already empty while world is torn down.
    ~StatusWorld() { game::UpgradeManagerSO::instance.reset(); }

    // Builds the panel with its references set but its counters not yet made. The caller must run
    // a frame before reading resurs_UI_Gold and the others, which are cloned from the hidden
    // template under Counters.
    game::TankResourcesUI* TankPanel() {
        GameObject* panel = canvas->AddChild("Tank Panel");
        auto* ui = panel->AddComponent<game::TankResourcesUI>();
        ui->slider = panel->AddChild("Bar")->AddComponent<engine::Slider>();
        ui->_text_slider = TextOn(panel, "Load");
        ui->fullImage = ImageOn(panel, "Full");
        ui->resurs_UI = CounterTemplate(false);
        ui->resurs_UIParent = panel->AddChild("Counters")->transform();
        // The object to show and hide is the panel's own, which is why tests read visibility from
        // panel->gameObject().
        ui->_uiTank = panel;
        return ui;
    }
};

TEST(StatusWidgets, ACounterShowsOnlyPositiveAmounts) {
    StatusWorld w;
    auto* counter = engine::Instantiate<game::Resurs_UI>(CounterTemplate(), w.canvas->transform());
    counter->Init(ResourceType::Rubies);
    EXPECT_EQ(counter->_itemIcon->sprite, "ruby");
    EXPECT_TRUE(counter->gameObject()->activeSelf()) << "a picture alone keeps the counter as it was";
    // A zero before any positive amount leaves the counter visible. The same call further down
    // comes after 1500 and hides it, so hiding happens on the change from something to nothing.
    counter->UpdateValue(0);
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    counter->UpdateValue(1500);
    EXPECT_EQ(counter->_text_value->text, "1.5k");
    counter->UpdateValue(0);
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    counter->UpdateValue(7);
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    EXPECT_EQ(counter->_text_value->text, "7");
}

TEST(StatusWidgets, TheWalletCounterFollowsItsOwnCurrencyOnly) {
    StatusWorld w;
    w.wallet->SetGold(12000);
    GameObject* go = w.canvas->AddChild("Gold");
    auto* status = go->AddComponent<game::UI_Status_Resource>();
    status->type = ResourceType::Gold;
    status->_itemIcon = ImageOn(go, "Icon");
    status->_text_value = TextOn(go, "Value");
    w.world.Frame();
    EXPECT_EQ(status->_itemIcon->sprite, "coin");
    EXPECT_EQ(status->_text_value->text, "12k");
    // 12000 + 345 = 12345, shown in thousands with one decimal as "12.3k"; a whole number of
    // thousands, as in "12k", drops the decimal.
    w.wallet->AddResource(ResourceType::Gold, 345);
    EXPECT_EQ(status->_text_value->text, "12.3k");
    w.wallet->AddResource(ResourceType::Rubies, 5);
    EXPECT_EQ(status->_text_value->text, "12.3k");
    // The widget must take its listener off the wallet when it is destroyed. A listener left
    // behind would be called by the next AddResource and write to a text that no longer exists.
    engine::Destroy(go);
    w.world.Frame();
    w.wallet->AddResource(ResourceType::Gold, 1);
    EXPECT_EQ(w.wallet->OnResourceChanged.GetListenerCount(), 0u);
}

TEST(StatusWidgets, TheTankPanelShowsLoadOverSizeAndWarnsWhenFull) {
    StatusWorld w;
    game::TankResourcesUI* panel = w.TankPanel();
    int overflows = 0;
    panel->TankOverflow.AddListener([&] { ++overflows; });
    w.world.Frame();
    ASSERT_TRUE(panel->resurs_UI_Gold);
    EXPECT_EQ(panel->resurs_UI_Rubies->_itemIcon->sprite, "ruby");
    // The start of a run shows the panel and makes it follow the tank. Before any load is reported
    // it reads zero over the store's size.
    w.run->OnStartGame.Invoke();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->_text_slider->text, "0/20");

    // The second argument is the total load, here 15 + 4 + 0 = 19. The text and bar use it, giving
    // 19 / 20 = 0.95, while the amounts go to the counters, and the zero diamonds keep theirs
    // hidden.
    w.tank->UpdateResources.Invoke(game::CurrencyCost(15, 4, 0), 19);
    EXPECT_EQ(panel->_text_slider->text, "19/20");
    EXPECT_FALSE(panel->fullImage->enabled());
    EXPECT_TRUE(panel->resurs_UI_Gold->gameObject()->activeSelf());
    EXPECT_EQ(panel->resurs_UI_Gold->_text_value->text, "15");
    EXPECT_FALSE(panel->resurs_UI_Diamonds->gameObject()->activeSelf());
    w.world.Seconds(0.4f);
    EXPECT_NEAR(panel->slider->value(), 0.95f, 1e-3f);

    // 16 + 4 = 20 reaches the size exactly, which already counts as full: the numbers give way to
    // the full text, the warning image appears and TankOverflow is raised once.
    w.tank->UpdateResources.Invoke(game::CurrencyCost(16, 4, 0), 20);
    EXPECT_EQ(panel->_text_slider->text, game::TankResourcesUI::kFullLoad);
    EXPECT_TRUE(panel->fullImage->enabled());
    EXPECT_EQ(overflows, 1);
    // The tank's own overflow event is passed on through the panel's TankOverflow, bringing the
    // count to 2.
    w.tank->OnTankOverflow.Invoke();
    EXPECT_EQ(overflows, 2);

    // A bigger tank while loaded: the warning goes and the bar slides back.
    game::UpgradeManagerSO::instance->SetTank(30.0f);
    // No new tank event was raised, so the panel must remember the last load of 20 and recompute
    // when the size changes: 20 / 30 is about 0.667.
    EXPECT_EQ(panel->_text_slider->text, "20/30");
    EXPECT_FALSE(panel->fullImage->enabled());
    w.world.Seconds(0.4f);
    EXPECT_NEAR(panel->slider->value(), 0.667f, 1e-3f);

    w.run->OnStopGame.Invoke();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    w.tank->UpdateResources.Invoke(game::CurrencyCost(1, 0, 0), 1);
    EXPECT_EQ(panel->_text_slider->text, "20/30") << "between runs the panel no longer follows the tank";
}

TEST(StatusWidgets, ATankWithoutRoomReadsFullWithoutDividingByZero) {
    StatusWorld w;
    // Load over size would be 0 / 0 here. The panel treats a size of zero as full, so the bar ends
    // at 1 and the text is the full one.
    game::UpgradeManagerSO::instance->SetTank(0.0f);
    game::TankResourcesUI* panel = w.TankPanel();
    w.world.Frame();
    w.run->OnStartGame.Invoke();
    w.world.Seconds(0.4f);
    EXPECT_EQ(panel->_text_slider->text, game::TankResourcesUI::kFullLoad);
    EXPECT_FLOAT_EQ(panel->slider->value(), 1.0f);
}

TEST(StatusWidgets, TheExperienceBarShowsLevelAmountAndEvenRoundedPercent) {
    StatusWorld w;
    auto* progress = w.world.Create("Progress")->AddComponent<game::ProgressManager>();
    GameObject* go = w.canvas->AddChild("XP");
    auto* bar = go->AddComponent<game::UI_ProgressPlayer>();
    bar->progressBarFill = go->AddComponent<engine::Image>();
    bar->levelText = TextOn(go, "Level");
    bar->amountText = TextOn(go, "Amount");
    bar->percentageText = TextOn(go, "Percent");
    w.world.Frame();
    EXPECT_EQ(bar->levelText->text, "1");
    const int requirement = progress->GetNextLevelRequirement();
    // This is integer division, so the exact fill of 0.5 expected below relies on the requirement
    // being even.
    progress->AddAmount(requirement / 2);
    EXPECT_EQ(bar->amountText->text, std::to_string(requirement / 2) + " / " + std::to_string(requirement));
    EXPECT_EQ(bar->percentageText->text, "50%");
    EXPECT_FLOAT_EQ(bar->progressBarFill->fillAmount(), 0.5f);
    // Half was already in, so the total is now one and a half requirements, enough to reach level
    // 2.
    progress->AddAmount(requirement);
    EXPECT_EQ(bar->levelText->text, "2");

    // 0.125 and 0.375 are exact in binary, so they give true ties at 12.5 and 37.5. Half to even
    // takes the first down to 12 and the second up to 38; rounding half up would give 13.
    for (auto [fraction, percent] : {std::pair{0.125f, 12}, std::pair{0.375f, 38}, std::pair{0.5f, 50}})
        EXPECT_EQ(game::UI_ProgressPlayer::Percent(fraction), percent) << fraction;
}

TEST(StatusWidgets, WithoutAProgressManagerTheBarLogsOnceAndStaysAsSet) {
    StatusWorld w;
    GameObject* go = w.canvas->AddChild("XP");
    auto* bar = go->AddComponent<game::UI_ProgressPlayer>();
    bar->levelText = TextOn(go, "Level");
    // The dash is a marker: with no manager to read from, the bar must log its error and leave the
    // text alone, even over several frames.
    bar->levelText->text = "-";
    w.world.Frames(2);
    EXPECT_TRUE(w.world.Logged(engine::LogType::Error, game::UI_ProgressPlayer::kNoManager));
    EXPECT_EQ(bar->levelText->text, "-");
}

TEST(StatusWidgets, TheOverlayOffsetOfALevelPastItsListIsTheLastOne) {
    StatusWorld w;
    auto* overlay = w.canvas->AddChild("Overlay")->AddComponent<game::UIOverlay>();
    EXPECT_EQ(overlay->OffsetFor(2), engine::Vector3(0.0f)) << "no list, no offset";
    overlay->_offset_Lv = {{0, 10, 0}, {0, 20, 0}};
    // The level is used as a zero-based index, so 1 picks the second entry. With two entries, 3 is
    // held to the last index and -1 to the first, so neither reads outside the list.
    EXPECT_EQ(overlay->OffsetFor(1), engine::Vector3(0, 20, 0));
    EXPECT_EQ(overlay->OffsetFor(3), engine::Vector3(0, 20, 0));
    EXPECT_EQ(overlay->OffsetFor(-1), engine::Vector3(0, 10, 0));
}

}  // namespace
