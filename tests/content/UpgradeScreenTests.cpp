#include <gtest/gtest.h>

#include "content/play/PausePanel.h"
#include "content/play/UpgradeScreen.h"
#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/new/UI_ModuleUniversal.h"
#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"
#include "game/ui/new/ChangingCastleLevel.h"
#include "tests/content/ScreensGame.h"

namespace {

using contenttests::ScreensGame;
using engine::KeyCode;

game::UI_UniversalUpdater* Screen() { return engine::FindObjectOfType<game::UI_UniversalUpdater>(true); }
game::ChangingCastleLevel* Dialog() { return engine::FindObjectOfType<game::ChangingCastleLevel>(true); }
bool Paused() { return game::GameCicle::Instance->pauseStatus; }
bool Shows(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }

bool Fitted(const std::shared_ptr<game::ModuleData>& data) {
    for (const game::ModuleBase* module : engine::FindObjectsOfType<game::ModuleBase>())
        if (module->Date() == data) return true;
    return false;
}

// The screen opens with its key and the HUD button, pauses the game and shows what each step costs;
// a module is bought and fitted at once, an upgrade step changes the value and the wallet and is
// still there for the next program, and what the wallet cannot pay is shown as such.
TEST(UpgradeScreen, BuysAndFitsAModuleAndItsUpgradeSteps) {
    ScreensGame g;
    g.LetIn();
    game::UI_UniversalUpdater* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsOpen());
    g.Press(KeyCode::U);
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_TRUE(Paused());
    contenttests::ExpectTextsFit(g.Shown(content::kUpgradeScreenName));

    // Nothing banked: every step and every card shows that it cannot be bought.
    game::UI_ModuleUniversal* front = screen->front.Get();
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(Shows(front->_button_Buy));
    EXPECT_TRUE(Shows(front->_button_NotAvailable));
    EXPECT_EQ(front->_costText->text, "250");
    game::UI_UpdaterPanel* speed = screen->_ui_Updater_speed.Get();
    EXPECT_TRUE(Shows(speed->_button_NotAvailable));
    EXPECT_FALSE(Shows(speed->_button_Buy));
    EXPECT_TRUE(g.mouse.Click(speed->_button_NotAvailable.Get()));
    EXPECT_EQ(game::ResourceManager::_instance->Gold(), 0);

    // Money from elsewhere shows at the next opening.
    g.Press(KeyCode::U);
    EXPECT_FALSE(Paused());
    game::ResourceManager::_instance->SetGold(1000);
    ASSERT_TRUE(g.mouse.ClickButton("Upgrades (U)"));
    ASSERT_TRUE(screen->IsOpen());
    ASSERT_TRUE(Shows(front->_button_Buy));
    EXPECT_FALSE(Fitted(screen->_frontData));
    EXPECT_TRUE(Fitted(screen->_topData)) << "the laser comes with the first castle";
    EXPECT_TRUE(screen->top->_upgradePanels->activeSelf());
    // The front card is the third: the list is dragged up to bring it into view.
    EXPECT_FALSE(g.finger.Click(front->_button_Buy.Get())) << "hidden below the list's window";
    const engine::Vector2 middle = engine::testing::UiDriver::CenterOf(g.Shown("Modules"));
    g.finger.Drag(middle, middle + engine::Vector2(0, 450));
    EXPECT_TRUE(g.finger.Click(front->_button_Buy.Get()));
    EXPECT_EQ(game::ResourceManager::_instance->Gold(), 750);
    EXPECT_EQ(game::PlayerConfigurationSO::Instance()->moduleFrontIndex, 0);
    EXPECT_TRUE(Fitted(screen->_frontData));
    EXPECT_FALSE(Shows(front->_button_Buy));
    EXPECT_FALSE(Shows(front->_button_Install));
    ASSERT_TRUE(front->_upgradePanels->activeSelf());

    game::UI_UpdaterPanel* damage = front->_ui_Updater_damage.Get();
    ASSERT_TRUE(Shows(damage->_button_Buy));
    const game::UpgradeStep step = damage->Step();
    EXPECT_EQ(damage->_itemInfo_Auto->PlainText(),
              engine::Format("{0} > {1}", step.autoCurrent, step.autoHalf.nextValue));
    g.mouse.Drag(middle, middle + engine::Vector2(0, 250));
    EXPECT_TRUE(g.mouse.Click(damage->_button_Buy.Get()));
    EXPECT_EQ(game::ResourceManager::_instance->Gold(), 750 - step.price.gold);
    game::UpgradeManagerSO& store = *game::UpgradeManagerSO::Instance();
    const auto record = store.GetModuleUpgradeData(game::Location::Front, 0, screen->_frontData);
    EXPECT_EQ(record->damage_Auto, step.autoHalf.nextValue);
    EXPECT_EQ(damage->Step().autoCurrent, step.autoHalf.nextValue) << "the row shows the new value";

    // The pause key stays out of the way of the open screen, whose closing alone resumes the game.
    g.Press(KeyCode::P);
    EXPECT_FALSE(g.Shown(content::kPausePanelName));
    g.Press(KeyCode::U);
    EXPECT_FALSE(Paused());
    // The next program reads the same step back.
    store.SaveAllUpgrades();
    game::UpgradeManagerSO::instance.reset();
    EXPECT_EQ(game::UpgradeManagerSO::Instance()
                  ->GetModuleUpgradeData(game::Location::Front, 0, screen->_frontData)
                  ->damage_Auto,
              step.autoHalf.nextValue);
}

// A card under its level gate says which level opens it and offers nothing, even to a full wallet.
TEST(UpgradeScreen, CardsUnderTheirLevelGateOfferNothing) {
    ScreensGame g;
    g.LetIn();
    game::ResourceManager::_instance->SetGold(100000);
    g.Press(KeyCode::U);
    game::UI_ModuleUniversal* back = Screen()->back.Get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_notAvailableText->text, "reach\nlevel 3");
    EXPECT_TRUE(Shows(back->_button_NotAvailable));
    EXPECT_FALSE(Shows(back->_button_Buy));
    EXPECT_FALSE(back->_costText->gameObject()->activeSelf());
}

// The level dialog opens from the upgrade screen, previews each option from the new level's chassis
// template, and its choice is applied once; a chassis line with fewer templates stops at its last.
TEST(LevelDialog, TheChosenExtraIsAppliedOnceAtTheNewLevel) {
    ScreensGame g;
    g.LetIn();
    game::PlayerCastle* castle = game::PlayerCastle::Instance;
    ASSERT_NE(castle, nullptr);
    int levelUps = 0;
    game::PlayerCastle::OnCastleLevelUp.Add([&levelUps](game::PlayerCastle*) { ++levelUps; });
    g.Press(KeyCode::U);
    ASSERT_TRUE(g.mouse.ClickButton("Castle level up"));
    game::ChangingCastleLevel* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(dialog->NewLevel(), 1);
    const auto& chassis = castle->ConfigurateCastle()->chassisData;
    const auto* level1 = chassis->Chassis_Level[1].PrototypeComponent<game::ChassisBase>();
    ASSERT_NE(level1, nullptr);
    const float initSpeed = castle->CurrentChassis()->InitSpeed();
    EXPECT_EQ(dialog->textInfo_Speed->text,
              engine::Format("0 >>0 Health\n{0}>>{1} MAX SPEED", initSpeed, level1->DopSpeed()));
    EXPECT_EQ(dialog->textInfo_Armor->text,
              engine::Format(" 0 >>{0} Health\n{1}>>0 MAX SPEED", level1->DopHealth(), initSpeed));
    contenttests::ExpectTextsFit(g.Shown(content::kLevelDialogName));

    engine::Button* speed = dialog->buttonSelect_Speed.Get();
    EXPECT_TRUE(g.finger.Click(speed));
    speed->onClick.Invoke();
    EXPECT_EQ(castle->CastleLevel(), 1);
    EXPECT_EQ(levelUps, 1) << "one choice, one rebuild";
    EXPECT_EQ(castle->ConfigurateCastle()->Dop_Speed, level1->DopSpeed());
    EXPECT_EQ(castle->ConfigurateCastle()->Dop_Armor, 0.0f);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(Paused());

    // Two templates only: a level up from the last one offers that level again.
    chassis->Chassis_Level.resize(2);
    dialog->LevelUp();
    EXPECT_EQ(dialog->NewLevel(), 1);
    EXPECT_EQ(castle->ConfigurateCastle()->Dop_Speed, 0.0f) << "opening drops the last extra";
    ASSERT_TRUE(g.mouse.ClickButton("Armour"));
    EXPECT_EQ(castle->CastleLevel(), 1);
    EXPECT_EQ(castle->ConfigurateCastle()->Dop_Armor, level1->DopHealth());
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

}  // namespace
