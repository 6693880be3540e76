#include <gtest/gtest.h>

#include "content/CastleRun.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/DefaultScene.h"
#include "content/play/DebugTools.h"
#include "content/play/PausePanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressData.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"
#include "game/debug/DebagAddArtifacts.h"
#include "game/debug/DebagAddModules.h"
#include "game/debug/DebagUpdateModules.h"
#include "game/debug/DebugSteps.h"
#include "game/debug/ui/DebagModuleButton.h"
#include "game/debug/ui/ModulLocationDebag.h"
#include "game/ui/new/UniversalButton.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using game::Location;
using game::PlayerCastle;
using Page = content::DebugMenu::Page;

// The active object of this name at or below root; null when there is none.
GameObject* Named(GameObject* root, const std::string& name) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name == name) return root;
    for (engine::Transform* child : root->transform()->children())
        if (GameObject* found = Named(child->gameObject(), name)) return found;
    return nullptr;
}

// The default game let in past its start screen, played through the pointer and keys.
struct DebugGame {
    engine::testing::World world;
    engine::testing::UiDriver mouse{world};
    engine::testing::UiDriver finger{world, 0};

    DebugGame() {
        world.engine().GetSystem<engine::InputSystem>()->SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        for (int i = 0; i < 300 && !StartScreenShown(); ++i) world.Frame();
        EXPECT_TRUE(StartScreenShown());
        mouse.PressKey(KeyCode::Return);
        world.Frame();
    }
    static bool StartScreenShown() {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    content::DebugMenu* menu() { return world.engine().FindObjectOfType<content::DebugMenu>(); }
    GameObject* window() { return menu()->panel.Get(); }
    static PlayerCastle* castle() { return PlayerCastle::Instance; }
    static bool paused() { return game::GameCicle::Instance->pauseStatus; }
    // Opens the window with F1 and clicks a page's tab.
    void Open(const std::string& tab) {
        if (!menu()->IsOpen()) mouse.PressKey(KeyCode::F1);
        ASSERT_TRUE(menu()->IsOpen());
        ASSERT_TRUE(mouse.Click(Named(window(), tab + " Tab"))) << tab;
    }
    // Clicks the active object of this name in the window.
    bool Press(const std::string& name, engine::testing::UiDriver* by = nullptr) {
        GameObject* target = Named(window(), name);
        EXPECT_NE(target, nullptr) << name;
        return target && (by ? by : &mouse)->Click(target);
    }
    std::string TextOf(const std::string& name) {
        GameObject* go = Named(window(), name);
        const engine::Text* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->PlainText() : "<none>";
    }
    // Clears a row's amount field the way a player would, types into it and ends the edit.
    void TypeInto(const std::string& row, const std::string& typed) {
        GameObject* go = Named(Named(window(), row), "Amount");
        ASSERT_NE(go, nullptr) << row;
        auto* field = go->GetComponent<engine::InputField>();
        ASSERT_TRUE(mouse.Click(go));
        for (size_t i = field->text().size(); i > 0; --i) mouse.PressKey(KeyCode::Backspace);
        mouse.Type(typed);
        mouse.PressKey(KeyCode::Return);
        EXPECT_EQ(field->text(), typed);
    }
    game::ModuleBase* FittedOn(Location location) {
        for (const auto& module : castle()->modulesBase)
            if (module && module->Date() && module->Date()->location == location) return module.Get();
        return nullptr;
    }
};

// F1 opens the window only once the run is let go and never over the pause panel; the two module
// pages hold the game while shown, the other two leave it running, and F1 (or Close) shuts it.
TEST(DebugTools, TheWindowOpensOnF1AndOnlyTheModulePagesPause) {
    DebugGame g;
    ASSERT_FALSE(g.paused());
    content::DebugMenu* menu = g.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(g.window()->activeSelf()) << "out of the player's way until asked for";

    g.mouse.PressKey(KeyCode::F1);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->Current(), Page::Artifacts);
    EXPECT_FALSE(g.paused());
    const struct {
        const char* tab;
        Page page;
        bool paused;
    } kPages[] = {{"Modules", Page::Modules, true},
                  {"Upgrades", Page::Upgrades, true},
                  {"Shortcuts", Page::Shortcuts, false},
                  {"Modules", Page::Modules, true},
                  {"Artifacts", Page::Artifacts, false}};
    for (const auto& step : kPages) {
        SCOPED_TRACE(step.tab);
        ASSERT_TRUE(g.mouse.Click(Named(g.window(), std::string(step.tab) + " Tab")));
        EXPECT_EQ(menu->Current(), step.page);
        EXPECT_EQ(g.paused(), step.paused);
        for (const char* name : {content::kDebugArtifactsName, content::kDebugModulesName, content::kDebugUpgradesName,
                                 content::kDebugShortcutsName})
            EXPECT_EQ(Named(g.window(), name) != nullptr, std::string(name) == std::string("Debug ") + step.tab);
    }
    g.Open("Upgrades");
    ASSERT_TRUE(g.paused());
    g.mouse.PressKey(KeyCode::F1);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(g.window()->activeSelf());
    EXPECT_FALSE(g.paused()) << "leaving a module page lets its pause go";

    g.mouse.PressKey(KeyCode::F1);
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->Current(), Page::Upgrades) << "opens again where it was left";
    EXPECT_TRUE(g.paused());
    ASSERT_TRUE(g.Press("Close (F1)", &g.finger));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(g.paused());

    // A pause started elsewhere (an ad, say) while a running page shows keeps the module pages shut,
    // so leaving one cannot end that pause.
    g.Open("Shortcuts");
    game::GameCicle::Instance->StartPauseGame();
    ASSERT_TRUE(g.mouse.Click(Named(g.window(), "Modules Tab")));
    EXPECT_EQ(menu->Current(), Page::Shortcuts);
    game::GameCicle::Instance->StopPauseGame();
    g.mouse.PressKey(KeyCode::F1);

    // The pause panel opened and closed over a module page leaves the game held by the page.
    g.Open("Modules");
    g.mouse.PressKey(KeyCode::P);
    g.mouse.PressKey(KeyCode::P);
    EXPECT_TRUE(g.paused());
    g.mouse.PressKey(KeyCode::F1);
    ASSERT_FALSE(menu->IsOpen());
    EXPECT_FALSE(g.paused());

    // Over the pause panel the window stays shut: its module pages would let that pause go.
    g.mouse.PressKey(KeyCode::P);
    ASSERT_TRUE(g.world.engine().FindObjectOfType<content::PausePanel>()->IsOpen());
    g.mouse.PressKey(KeyCode::F1);
    EXPECT_FALSE(menu->IsOpen());
    g.mouse.PressKey(KeyCode::P);
    EXPECT_FALSE(g.paused());
}

// A catalogue artifact is marked, added (twice gives two), and a fitted one is marked and removed;
// the castle, the HUD and the fitted list agree at every step.
TEST(DebugTools, TheArtifactPanelAddsAndRemovesArtifacts) {
    DebugGame g;
    g.Open("Artifacts");
    game::DebagAddArtifacts* panel = game::DebagAddArtifacts::Instance;
    ASSERT_NE(panel, nullptr);
    const auto& catalogue = panel->allCastleFeatures->artifact_AllData;
    ASSERT_EQ(panel->allArtifactButton.size(), catalogue.size());
    const size_t before = g.castle()->artifacts.size();
    EXPECT_FALSE(panel->add_Button->IsInteractable());
    EXPECT_FALSE(g.mouse.Click(panel->add_Button.Get()) && g.castle()->artifacts.size() != before);

    ASSERT_TRUE(g.mouse.Click(panel->allArtifactButton[1].Get()));
    EXPECT_EQ(g.TextOf("Name"), catalogue[1]->nameData);
    EXPECT_EQ(g.TextOf("Description"), catalogue[1]->AbilityDescription());
    EXPECT_TRUE(panel->add_Button->IsInteractable());
    EXPECT_FALSE(panel->remove_Button->IsInteractable());
    ASSERT_TRUE(g.Press("Add", &g.finger));
    ASSERT_TRUE(g.Press("Add"));
    ASSERT_EQ(g.castle()->artifacts.size(), before + 2) << "the add button stays armed";
    EXPECT_EQ(g.castle()->artifacts.back()->ArtifactData(), catalogue[1]);
    ASSERT_EQ(panel->appliedArtifactBase.size(), 2u);

    const auto fitted = g.castle()->artifacts.back();
    ASSERT_TRUE(g.mouse.Click(panel->appliedArtifactBase.at(fitted).Get()));
    EXPECT_FALSE(panel->selectAllButton) << "marking a fitted artifact unmarks the catalogue one";
    EXPECT_FALSE(panel->add_Button->IsInteractable());
    ASSERT_TRUE(g.Press("Remove"));
    EXPECT_EQ(g.castle()->artifacts.size(), before + 1);
    EXPECT_EQ(panel->appliedArtifactBase.count(fitted), 0u);
    EXPECT_EQ(panel->appliedArtifactBase.size(), 1u);
    EXPECT_FALSE(panel->remove_Button->IsInteractable());
    EXPECT_FALSE(panel->add_Button->IsInteractable());
    g.world.Frame();
    EXPECT_EQ(Named(g.window(), "Fitted")->transform()->GetChild(0)->childCount(), 1) << "one button left";
}

// The side mount is chosen first; choosing a mount lists only its modules with the fitted one
// marked; an option fits that module in place of the one there, and "No module" takes it off.
TEST(DebugTools, TheModulePanelFitsAndRemovesTheModuleOfTheChosenMount) {
    DebugGame g;
    g.Open("Modules");
    game::DebagAddModules* panel = game::DebagAddModules::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectionLocation.Get(), panel->modulDebag_Side.Get());
    const auto& modules = panel->allCastleFeatures->module_AllData;
    const auto listed = [&] {
        std::vector<std::string> names;
        for (size_t i = 0; i < panel->listUniversalButton.size(); ++i)
            if (panel->listUniversalButton[i]) names.push_back(modules[i]->nameData);
        return names;
    };
    for (const std::string& name : listed()) {
        SCOPED_TRACE(name);
        bool side = false;
        for (const auto& data : modules) side |= data->nameData == name && data->location == Location::Side;
        EXPECT_TRUE(side);
    }

    ASSERT_TRUE(g.mouse.Click(panel->modulDebag_Top.Get()));
    game::ModuleBase* top = g.FittedOn(Location::Top);
    ASSERT_NE(top, nullptr) << "the default castle carries a top module";
    ASSERT_EQ(listed().size(), panel->allCastleFeatures->module_All_Top.size());
    ASSERT_TRUE(panel->selectionModule);
    EXPECT_EQ(g.TextOf("Name"), top->Date()->nameData);

    // The other top module.
    size_t other = 0;
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i]->location == Location::Top && modules[i] != top->Date()) other = i;
    ASSERT_TRUE(g.mouse.Click(panel->listUniversalButton[other].Get()));
    g.world.Frame();
    ASSERT_NE(g.FittedOn(Location::Top), nullptr);
    EXPECT_EQ(g.FittedOn(Location::Top)->Date(), modules[other]);
    EXPECT_EQ(panel->modulDebag_Top->Data(), modules[other]);
    int tops = 0;
    for (const auto& data : g.castle()->configurateCastle->moduleData) tops += data->location == Location::Top;
    EXPECT_EQ(tops, 1) << "one module per mount";

    ASSERT_TRUE(g.Press("No Module", &g.finger));
    EXPECT_EQ(g.FittedOn(Location::Top), nullptr);
    EXPECT_EQ(panel->modulDebag_Top->Modul(), nullptr);
    EXPECT_FALSE(panel->selectionModule);
    EXPECT_EQ(g.TextOf("Name"), "-");
}

// A catalogue with more modules than the old thirty-slot table is listed in full, and the last one
// can be fitted.
TEST(DebugTools, ACatalogueOfMoreThanThirtyModulesIsListedInFull) {
    DebugGame g;
    game::DebagAddModules* panel = game::DebagAddModules::Instance;
    ASSERT_NE(panel, nullptr);
    auto catalogue = std::make_shared<game::AllCastleFeatures>(*panel->allCastleFeatures);
    const std::shared_ptr<game::ModuleData> side = catalogue->module_All_Side.at(0);
    for (int i = 0; i < 40; ++i) {
        auto copy = std::make_shared<game::ModuleData>(*side);
        copy->nameData = "Side copy " + std::to_string(i);
        catalogue->module_AllData.push_back(copy);
    }
    panel->allCastleFeatures = catalogue;
    g.Open("Modules");
    ASSERT_EQ(panel->selectionLocation.Get(), panel->modulDebag_Side.Get());
    ASSERT_EQ(panel->listUniversalButton.size(), catalogue->module_AllData.size());
    int shown = 0;
    for (const auto& option : panel->listUniversalButton) shown += option ? 1 : 0;
    EXPECT_EQ(shown, 41);

    // The last option lies below the window: the list is dragged up to reach it.
    game::UniversalButton* last = panel->listUniversalButton.back().Get();
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(g.mouse.Click(last)) << "hidden by the list's mask";
    const engine::Vector2 centre = engine::testing::UiDriver::CenterOf(Named(g.window(), "Options"));
    for (int i = 0; i < 10 && !g.mouse.Click(last); ++i) g.finger.Drag(centre, centre + engine::Vector2(0, 400), 5);
    g.world.Frame();
    // The copies share the original's templates, so the castle's list and the slot tell them apart.
    ASSERT_NE(g.FittedOn(Location::Side), nullptr);
    EXPECT_EQ(g.castle()->configurateCastle->moduleData.back(), catalogue->module_AllData.back());
    EXPECT_EQ(panel->modulDebag_Side->Data(), catalogue->module_AllData.back());
}

// Selecting a module shows its stats; the step buttons move the record and the live module at once,
// the cooldown never reaches zero however often it is lowered, a tier toggle sets that tier, and
// the legendary toggles end as pressed.
TEST(DebugTools, TheUpgradeEditorStepsTheRecordOfTheSelectedModule) {
    DebugGame g;
    g.Open("Upgrades");
    game::DebagUpdateModules* editor = game::DebagUpdateModules::Instance;
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->DebagButton.empty());
    ASSERT_TRUE(editor->selectedUpgradeModule) << "opening selects the first module";
    game::UpgradeData_Module& record = *editor->selectedUpgradeModule;
    game::ModuleBase* module = editor->selected_ModuleBases.Get();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(g.TextOf("Damage auto Record"), engine::Format("{0}", record.damage_Auto));

    const float damage = record.damage_Auto;
    const float live = module->damage_Auto;
    ASSERT_TRUE(g.Press("Damage auto +"));
    EXPECT_FLOAT_EQ(record.damage_Auto, damage + 1.0f);
    EXPECT_GT(module->damage_Auto, live) << "the fitted module applies the step at once";
    EXPECT_EQ(g.TextOf("Damage auto Record"), engine::Format("{0}", record.damage_Auto));
    EXPECT_EQ(g.TextOf("Damage auto Current"), engine::Format("{0}", module->damage_Auto));
    ASSERT_TRUE(g.Press("Charges auto -", &g.finger));

    for (int i = 0; i < 120; ++i) ASSERT_TRUE(g.Press("Cooldown auto -"));
    EXPECT_FLOAT_EQ(record.cooldown_Auto, game::debugsteps::kShortestCooldown);
    EXPECT_GT(module->cooldown_Auto, 0.0f);
    ASSERT_TRUE(g.Press("Cooldown auto +"));
    EXPECT_FLOAT_EQ(record.cooldown_Auto, 0.2f);

    ASSERT_TRUE(g.Press("Cooldown tier 2"));
    EXPECT_EQ(record.level_Cooldown, 2);
    EXPECT_TRUE(editor->cool_LV[2]->isOn());
    EXPECT_FALSE(editor->cool_LV[2]->IsInteractable()) << "the level already set cannot be pressed again";
    EXPECT_FALSE(editor->cool_LV[0]->isOn());
    EXPECT_FALSE(g.Press("Cooldown tier 2") && record.level_Cooldown != 2);
    ASSERT_TRUE(g.Press("Automatic tier 1"));
    EXPECT_EQ(record.level_Automatic, 1);
    EXPECT_EQ(record.level_Cooldown, 2) << "the other tiers are kept";

    ASSERT_TRUE(g.Press("Legendary 0"));
    ASSERT_TRUE(g.Press("Legendary 1"));
    EXPECT_TRUE(record.legendary_0) << "setting the second flag keeps the first";
    EXPECT_TRUE(record.legendary_1);
    ASSERT_TRUE(g.Press("Legendary 0"));
    EXPECT_FALSE(record.legendary_0);
    EXPECT_TRUE(record.legendary_1);

    // A castle level change rebuilds the modules: the editor lists the new ones and selects afresh.
    g.Open("Shortcuts");
    ASSERT_TRUE(g.Press("Level +1 now"));
    g.world.Frame();
    g.Open("Upgrades");
    ASSERT_FALSE(editor->DebagButton.empty());
    EXPECT_EQ(editor->DebagButton.size(), g.castle()->modulesBase.size());
    EXPECT_EQ(editor->selected_ModuleBases.Get(), g.castle()->modulesBase.front().Get());
}

// Typed amounts go into the carried tank, never the wallet; anything but a plain whole number from
// 1 to the limit is refused, so neither the tank nor, once banked, the saved wallet sees it.
TEST(DebugTools, TypedCurrencyGoesIntoTheTankOnlyWhenItIsAPlainAmount) {
    DebugGame g;
    g.Open("Shortcuts");
    const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance;
    ASSERT_NE(tank, nullptr);
    const auto* wallet = g.world.engine().FindObjectOfType<game::ResourceManager>();
    const game::CurrencyCost banked = wallet->GetCurrentResources();
    const game::CurrencyCost carried = tank->AvailableCurrency();

    g.TypeInto("Rubies Row", "25");
    ASSERT_TRUE(g.Press("Add Rubies", &g.finger));
    EXPECT_EQ(tank->AvailableCurrency(), carried + game::CurrencyCost(0, 25, 0));
    ASSERT_TRUE(g.Press("Add Diamonds"));
    EXPECT_EQ(tank->AvailableCurrency(), carried + game::CurrencyCost(0, 25, 100)) << "the field starts at 100";

    for (const char* typed : {"-5", "0", "1000001", "999999999", ""}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        g.TypeInto("Gold Row", typed);
        ASSERT_TRUE(g.Press("Add Gold"));
        EXPECT_EQ(tank->AvailableCurrency(), carried + game::CurrencyCost(0, 25, 100));
    }
    g.TypeInto("Gold Row", "1000000");
    ASSERT_TRUE(g.Press("Add Gold"));
    EXPECT_EQ(tank->AvailableCurrency().gold, carried.gold + 1000000);
    EXPECT_EQ(wallet->GetCurrentResources(), banked) << "nothing is banked by the shortcut";
}

// Each shortcut button does what it says to the running castle.
TEST(DebugTools, TheShortcutButtonsChangeTheRunningCastle) {
    DebugGame g;
    g.Open("Shortcuts");
    game::UpgradeManagerSO* store = game::UpgradeManagerSO::Instance();
    const std::shared_ptr<game::AllCastleFeatures> catalogue = game::DebagAddModules::Instance->allCastleFeatures;
    const float start = catalogue->body_AllData->lives.min;
    ASSERT_FLOAT_EQ(store->GetLives(), start);
    ASSERT_TRUE(g.Press("Lives -1"));
    EXPECT_FLOAT_EQ(store->GetLives(), start) << "never below the start";
    ASSERT_TRUE(g.Press("Lives +1"));
    ASSERT_TRUE(g.Press("Lives +1", &g.finger));
    ASSERT_TRUE(g.Press("Lives -1"));
    EXPECT_FLOAT_EQ(store->GetLives(), start + 1);
    EXPECT_NE(g.TextOf("Readout").find(engine::Format("Lives {0}", start + 1)), std::string::npos);

    // Prepared parts, each in place of what sits in its slot.
    const struct {
        std::shared_ptr<game::ScriptableData> data;
        Location location;
    } kParts[] = {{catalogue->crew_AllData.at(0), Location::Crew},
                  {catalogue->module_All_Top.at(1), Location::Top},
                  {catalogue->module_All_Front.at(0), Location::Front},
                  {catalogue->module_All_Side.at(0), Location::Side},
                  {catalogue->module_All_Back.at(0), Location::Back}};
    for (const auto& part : kParts) {
        SCOPED_TRACE(part.data->nameData);
        ASSERT_TRUE(g.Press("Fit " + part.data->nameData));
        g.world.Frame();
        const game::ModuleBase* fitted =
            part.location == Location::Crew ? g.castle()->currentCrew.Get() : g.FittedOn(part.location);
        ASSERT_NE(fitted, nullptr);
        EXPECT_EQ(fitted->Date(), part.data);
    }
    ASSERT_TRUE(g.Press("Fit " + catalogue->chassis_AllData.back()->nameData));
    EXPECT_EQ(g.castle()->configurateCastle->chassisData, catalogue->chassis_AllData.back());

    // Prepared upgrade steps; the ability cooldown drops a second a press, never to zero.
    const auto crew = g.castle()->CurrentUpgradeCrewDate();
    ASSERT_TRUE(crew);
    const float crewDamage = crew->damage_Auto;
    const float crewAbility = crew->cooldown_Ability;
    ASSERT_GT(crew->cooldown_Auto, game::debugsteps::kShortestCooldown);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(g.Press("Upgrade crew"));
    EXPECT_FLOAT_EQ(crew->damage_Auto, crewDamage + 60.0f);
    EXPECT_FLOAT_EQ(crew->cooldown_Auto, game::debugsteps::kShortestCooldown);
    EXPECT_GT(g.castle()->currentCrew->cooldown_Auto, 0.0f);
    EXPECT_FLOAT_EQ(crew->cooldown_Ability, std::min(crewAbility, game::debugsteps::kShortestCooldown))
        << "lowered a second a press, never below the shortest (nor a cooldown already below it)";
    const auto recordOn = [&](Location location) {
        for (const auto& record : g.castle()->UpgradeModuleDate())
            if (record && record->location == location) return record;
        return std::shared_ptr<game::UpgradeData_Module>();
    };
    const auto top = recordOn(Location::Top), front = recordOn(Location::Front);
    ASSERT_TRUE(top && front);
    const float topDamage = top->damage_Auto, frontDamage = front->damage_Auto;
    ASSERT_TRUE(g.Press("Upgrade top"));
    EXPECT_TRUE(g.world.Logged(engine::LogType::Log, "UpgradeMartire"));
    EXPECT_FLOAT_EQ(top->damage_Auto, topDamage + 2.0f);
    ASSERT_TRUE(g.Press("Upgrade front"));
    EXPECT_FLOAT_EQ(front->damage_Auto, frontDamage + 2.0f);

    // Experience and chassis speed.
    const game::ProgressData progress = game::ProgressManager::Instance->CurrentProgress();
    ASSERT_TRUE(g.Press("+100 experience"));
    const game::ProgressData after = game::ProgressManager::Instance->CurrentProgress();
    EXPECT_TRUE(after.level > progress.level || after.currentAmount == progress.currentAmount + 100);
    ASSERT_TRUE(g.Press("Speed 14 in 0.3 s"));
    g.world.Seconds(0.2f);
    EXPECT_NE(g.castle()->CurrentChassis()->InitSpeed(), 14.0f);
    g.world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(g.castle()->CurrentChassis()->InitSpeed(), 14.0f);

    // Castle levels: at once, after two seconds (twice within them counts twice), never below 0.
    ASSERT_EQ(g.castle()->CastleLevel(), 0);
    ASSERT_TRUE(g.Press("Level -1 in 2 s"));
    g.world.Seconds(2.1f);
    EXPECT_EQ(g.castle()->CastleLevel(), 0);
    ASSERT_TRUE(g.Press("Level +1 now"));
    EXPECT_EQ(g.castle()->CastleLevel(), 1);
    ASSERT_TRUE(g.Press("Level +1 in 2 s"));
    g.world.Seconds(0.5f);
    ASSERT_TRUE(g.Press("Level +1 in 2 s"));
    g.world.Seconds(1.2f);
    EXPECT_EQ(g.castle()->CastleLevel(), 1);
    g.world.Seconds(0.5f);
    EXPECT_EQ(g.castle()->CastleLevel(), 2);
    g.world.Seconds(0.6f);
    EXPECT_EQ(g.castle()->CastleLevel(), 3);
    EXPECT_NE(g.TextOf("Readout").find("Castle level 3"), std::string::npos);
}

#ifdef CASTLE_EXE
// A tester's session from a timeline, with clicks where the screenshot shows the controls: F1 opens
// the window, a catalogue artifact is added, the castle level is raised from the shortcuts and the
// modules page is left open; the report lists the window and its page among the open screens.
TEST(DebugToolsRun, TheWindowIsOpenedAndUsedFromATimeline) {
    enginetests::TempDirectory dir;
    const auto click = [](double t, int x, int y) {
        return std::to_string(t) + " pointer -1 down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
               std::to_string(t + 0.1) + " pointer -1 up " + std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    const std::string timeline = "2.5 key Space down\n2.6 key Space up\n3.0 key F1 down\n3.1 key F1 up\n" +
                                 click(3.3, 273, 221) +  // the first catalogue artifact
                                 click(3.6, 833, 527) +  // Add
                                 click(3.9, 860, 117) +  // the Shortcuts tab
                                 click(4.2, 253, 421) +  // Level +1 now
                                 click(4.5, 433, 117);   // the Modules tab
    const nlohmann::json report = contenttests::RunHeadless(timeline, 5.5, dir);
    ASSERT_FALSE(report.is_null());
    const nlohmann::json& game = report["game"];
    EXPECT_EQ(game["openScreens"], nlohmann::json::array({"debug", "debugModules"}));
    EXPECT_EQ(game["castle"]["castleLevel"], 1);
    EXPECT_EQ(game["castle"]["artifacts"], 1);
    EXPECT_EQ(report["errors"], 0);
}
#endif

// After a fall and a restart the panels mirror the castle that drives again, not the one that fell.
TEST(DebugTools, ThePanelsFollowTheCastleThroughARestart) {
    DebugGame g;
    g.Open("Artifacts");
    game::DebagAddArtifacts* artifacts = game::DebagAddArtifacts::Instance;
    ASSERT_TRUE(g.mouse.Click(artifacts->allArtifactButton[0].Get()));
    ASSERT_TRUE(g.Press("Add"));
    g.mouse.PressKey(KeyCode::F1);
    for (int i = 0; i < 10 && !g.castle()->IsDead(); ++i) g.mouse.PressKey(KeyCode::K);
    ASSERT_TRUE(g.castle()->IsDead());
    g.world.Seconds(1.0f);
    g.mouse.PressKey(KeyCode::Return);
    g.world.Seconds(1.0f);
    ASSERT_FALSE(g.castle()->IsDead());
    EXPECT_EQ(artifacts->appliedArtifactBase.size(), g.castle()->artifacts.size());
    for (const auto& fitted : g.castle()->artifacts) EXPECT_EQ(artifacts->appliedArtifactBase.count(fitted), 1u);
    g.Open("Upgrades");
    game::DebagUpdateModules* editor = game::DebagUpdateModules::Instance;
    ASSERT_EQ(editor->DebagButton.size(), g.castle()->modulesBase.size());
    for (size_t i = 0; i < editor->moduleBases.size(); ++i)
        EXPECT_EQ(editor->moduleBases[i].Get(), g.castle()->modulesBase[i].Get());
    int selectors = 0;
    for (engine::Transform* child : editor->selectorsParent->children()) selectors += child->gameObject()->activeSelf();
    EXPECT_EQ(selectors, int(g.castle()->modulesBase.size()));
    g.Open("Modules");
    game::DebagAddModules* panel = game::DebagAddModules::Instance;
    ASSERT_TRUE(g.mouse.Click(panel->modulDebag_Top.Get()));
    EXPECT_EQ(panel->modulDebag_Top->Modul(), g.FittedOn(Location::Top));
}

}  // namespace
