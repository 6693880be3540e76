/*
 * Walks the module choice screen and the ability view through clicks, keys and direct calls, and
 * checks what they show against the gold, the saved indices and the modules on the castle. The
 * small helpers look up the screens and the pause state globally, so a ScreensGame must be alive
 * and let in before they are used. The two screens hand over to each other: the choice screen's
 * Upgrade button opens the view, and the view sends an empty mount back to the choice screen.
 */
#include <gtest/gtest.h>

#include "content/play/PartsScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/UI_AbilityPanel.h"
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"
#include "game/ui/abilityhandler/UI_ModulePanel.h"
#include "game/ui/new/UniversalButton.h"
#include "tests/content/ScreensGame.h"

namespace {

using contenttests::ScreensGame;
using engine::KeyCode;

// Passing true also finds the screen while it is closed and inactive. The result is null if there
// is none, and the tests use it unchecked.
game::UI_ModuleHandler* Choice() { return engine::FindObjectOfType<game::UI_ModuleHandler>(true); }
game::UI_AbilityUpdater* View() { return engine::FindObjectOfType<game::UI_AbilityUpdater>(true); }
// An unset reference counts as not shown, and so does a button whose own object is active under a
// hidden parent.
bool Shows(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
bool Paused() { return game::GameCicle::Instance->pauseStatus; }

// Compares shared pointers, so the module must hold the catalogue's own record; an equal copy
// would not match. The search leaves out inactive modules.
bool Fitted(const std::shared_ptr<game::ModuleData>& data) {
    for (const game::ModuleBase* module : engine::FindObjectsOfType<game::ModuleBase>())
        if (module->Date() == data) return true;
    return false;
}

// From the upgrade screen to the choice screen: an empty mount shows the lock mark, a bought module
// is installed (its tab takes its icon, only its panel offers removal) and removed again; the chassis
// and captain never offer removal.
TEST(ModuleChoice, BuysInstallsAndRemovesAModuleAtAMount) {
    ScreensGame g;
    g.LetIn();
    const auto catalogue = game::GameManager::Instance->allCastleFeatures;
    // A known balance makes the later check exact: with a price of 300, buying must leave 700.
    game::ResourceManager::_instance->SetGold(1000);
    g.Press(KeyCode::U);
    ASSERT_TRUE(g.mouse.ClickButton("All parts"));
    game::UI_ModuleHandler* choice = Choice();
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(choice->_text_Name->text, "Chassis");
    // One panel per catalogue record, which is what lets the test use the same index for a panel
    // and its record.
    ASSERT_EQ(choice->panels.size(), catalogue->chassis_AllData.size());
    EXPECT_EQ(choice->selected.Get(), choice->panels[0].Get());
    for (const auto& panel : choice->panels) EXPECT_FALSE(Shows(panel->_button_Remove));
    contenttests::ExpectTextsFit(g.Shown(content::kModuleChoiceName));

    game::UniversalButton* frontTab = choice->_Front.Get();
    EXPECT_TRUE(frontTab->_iconBlock->gameObject()->activeSelf()) << "nothing at the front: the lock mark";
    EXPECT_FALSE(choice->_Top->_iconBlock->gameObject()->activeSelf()) << "the laser comes with the first castle";
    ASSERT_TRUE(g.finger.Click(frontTab->Button()));
    EXPECT_EQ(choice->_text_Name->text, "Module");
    ASSERT_EQ(choice->panels.size(), catalogue->module_All_Front.size());
    for (const auto& panel : choice->panels) EXPECT_FALSE(panel->_selector->gameObject()->activeSelf());
    // This raw pointer is used again after buying and after removing, so the screen has to refresh
    // its panels in place; rebuilding the list on a click would leave it dangling.
    game::UI_ModulePanel* ram = choice->panels[0].Get();
    ASSERT_TRUE(Shows(ram->_button_Buy));
    // A single click both buys and installs: gold, saved index, fitted module, tab icon and
    // buttons are all checked without a further press.
    ASSERT_TRUE(g.mouse.Click(ram->_button_Buy.Get()));
    EXPECT_EQ(game::ResourceManager::_instance->Gold(), 1000 - catalogue->module_All_Front[0]->cost.gold);
    // The saved index is the record's position in the front list; -1, expected after the removal,
    // means an empty mount.
    EXPECT_EQ(game::PlayerConfigurationSO::Instance()->moduleFrontIndex, 0);
    EXPECT_TRUE(Fitted(catalogue->module_All_Front[0]));
    EXPECT_FALSE(frontTab->_iconBlock->gameObject()->activeSelf());
    EXPECT_EQ(frontTab->icon->sprite, catalogue->module_All_Front[0]->icon);
    EXPECT_TRUE(Shows(ram->_button_Remove));
    // Starts at 1 because panel 0 holds the installed module, the only one that may offer removal.
    for (size_t i = 1; i < choice->panels.size(); ++i) EXPECT_FALSE(Shows(choice->panels[i]->_button_Remove));
    EXPECT_EQ(choice->_text_NameDate->text, catalogue->module_All_Front[0]->nameData);

    ASSERT_TRUE(g.mouse.Click(ram->_button_Remove.Get()));
    EXPECT_EQ(game::PlayerConfigurationSO::Instance()->moduleFrontIndex, -1);
    EXPECT_FALSE(Fitted(catalogue->module_All_Front[0]));
    // Removing keeps the purchase: the panel now offers to install, where it first offered to buy.
    EXPECT_TRUE(Shows(ram->_button_Install));
    EXPECT_TRUE(frontTab->_iconBlock->gameObject()->activeSelf());

    ASSERT_TRUE(g.mouse.Click(choice->_Captain->Button()));
    for (const auto& panel : choice->panels) EXPECT_FALSE(Shows(panel->_button_Remove));
    EXPECT_EQ(choice->_text_Ability->text, catalogue->captain_AllData[0]->AbilityDescription());
    // The key that opened the screen from the game also closes it, here from the captain's tab,
    // and the pause must end with it.
    g.Press(KeyCode::U);
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
}

// The view shows an installed module's three rows with both halves, the chassis's lives and speed,
// the captain's information only, and hands an empty mount over to the choice screen's tab.
TEST(AbilityView, ShowsWhatIsInstalledAndHandsEmptyMountsToTheChoiceScreen) {
    ScreensGame g;
    g.LetIn();
    game::ResourceManager::_instance->SetGold(5000);
    game::UI_AbilityUpdater* view = View();
    game::UI_ModuleHandler* choice = Choice();

    choice->OpenModule_TOP();
    ASSERT_TRUE(g.mouse.ClickButton("Upgrade"));
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    ASSERT_TRUE(view->gameObject()->activeSelf());
    // The pause has to survive the handover, although the choice screen that held it has just
    // closed.
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(view->selector_Top->gameObject()->activeSelf());
    // The list holds the addresses of the view's row references, hence the extra dereference in
    // the loop body.
    for (const auto* row : {&view->_ui_Panel_damage, &view->_ui_Panel_charges, &view->_ui_Panel_cooldown})
        EXPECT_TRUE((*row)->gameObject()->activeSelf());
    EXPECT_FALSE(view->_ui_Panel_lives->gameObject()->activeSelf());
    contenttests::ExpectTextsFit(g.Shown(content::kAbilityViewName));
    game::UI_AbilityPanel* damage = view->_ui_Panel_damage.Get();
    ASSERT_TRUE(Shows(damage->_button_Buy));
    // Copied before the click, since buying moves the row on to its next step. If the step went
    // from 7 to 9 for 100 gold, the balance must drop to 4900 and the row's current value must
    // read 9.
    const game::UpgradeStep step = damage->Step();
    ASSERT_TRUE(g.mouse.Click(damage->_button_Buy.Get()));
    EXPECT_EQ(game::ResourceManager::_instance->Gold(), 5000 - step.price.gold);
    EXPECT_EQ(view->_ui_Panel_damage->Step().autoCurrent, step.autoHalf.nextValue);

    view->OpenModule_Chassis();
    EXPECT_TRUE(view->_ui_Panel_lives->gameObject()->activeSelf());
    EXPECT_TRUE(view->_ui_Panel_speed->gameObject()->activeSelf());
    EXPECT_FALSE(view->_ui_Panel_damage->gameObject()->activeSelf());
    view->Open_Captain();
    for (const auto* row : {&view->_ui_Panel_damage, &view->_ui_Panel_charges, &view->_ui_Panel_cooldown,
                            &view->_ui_Panel_lives, &view->_ui_Panel_speed})
        EXPECT_FALSE((*row)->gameObject()->activeSelf());
    const auto& captain = game::GameManager::Instance->allCastleFeatures->captain_AllData[0];
    EXPECT_EQ(view->_text_NameDate->text, captain->nameData);
    EXPECT_EQ(view->_text_Ability->text, captain->AbilityDescription());

    // Nothing is fitted at the back, so the view closes itself and the choice screen opens on that
    // same mount.
    view->OpenModule_Back();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_EQ(choice->openLocation, game::Location::Back);
    EXPECT_TRUE(Paused());
    // Deactivating the object directly, without key or button, must lift the pause as well, so the
    // pause has to follow the screen's active state.
    choice->gameObject()->SetActive(false);
    EXPECT_FALSE(Paused());
}

// A saved index past a shortened catalogue is never read: the tab shows the lock mark, the list
// selects nothing, and the ability view hands the mount to the choice screen.
TEST(ModuleChoice, ASavedIndexPastAShortenedCatalogueIsNeverRead) {
    ScreensGame g;
    const auto catalogue = game::GameManager::Instance->allCastleFeatures;
    g.LetIn();
    // Makes sure an index really is saved; with -1 the test would only exercise an ordinary empty
    // mount.
    ASSERT_EQ(game::PlayerConfigurationSO::Instance()->moduleTopIndex, 0);
    // The lists are cut after the game is let in, so the top index turns stale mid-run: 0 is
    // already past the end of an empty list. The captain index of 1 is one past the single record
    // left.
    catalogue->module_All_Top.clear();
    catalogue->captain_AllData.resize(1);
    game::PlayerConfigurationSO::Instance()->captainIndex = 1;
    game::UI_AbilityUpdater* view = View();
    view->OpenModule_Top();
    game::UI_ModuleHandler* choice = Choice();
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(choice->openLocation, game::Location::Top);
    EXPECT_TRUE(choice->panels.empty());
    EXPECT_TRUE(choice->_Top->_iconBlock->gameObject()->activeSelf());
    EXPECT_TRUE(choice->_Captain->_iconBlock->gameObject()->activeSelf());
    ASSERT_TRUE(g.mouse.Click(choice->_Captain->Button()));
    // The remaining captain is listed but not selected: a stale index must not fall back to the
    // first entry.
    EXPECT_EQ(choice->panels.size(), 1u);
    EXPECT_FALSE(choice->panels[0]->_selector->gameObject()->activeSelf());
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

}  // namespace
