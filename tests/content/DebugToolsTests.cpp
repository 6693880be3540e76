#include <gtest/gtest.h>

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
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/pool/ObjectPoolManager.h"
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
    // Clears a field the way a player would, types into it and ends the edit.
    void TypeInto(const std::string& name, const std::string& typed) {
        GameObject* go = Named(window(), name);
        ASSERT_NE(go, nullptr) << name;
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

}  // namespace
