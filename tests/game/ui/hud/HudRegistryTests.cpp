/*
 * Checks how the HUD ties castle modules to ability buttons, from AddModul through the progress
 * events a module raises to the click that runs Action_Ability. Each test builds its own HudWorld,
 * registers modules with UI_Manager, then plays the module's part by invoking its progress events
 * and reads the button's images. Automatic progress drives the fixed mount buttons, while manual
 * progress drives the buttons cloned from a template. A manual button takes presses only after its
 * latest progress was 1, so tests invoke the event before they click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::AbilityButton;
using game::Location;

// A module that counts presses of its manual ability and reports whatever progress it is told.
class PressCounter final : public game::ModuleBase {
public:
    int presses = 0;
    void Action_Ability() override { ++presses; }
};

engine::Image* Child(GameObject* parent, const char* name, Vector2 size) {
    GameObject* go = parent->AddChild(name);
    engine::RectTransform::Of(go)->SetSizeDelta(size);
    auto* image = go->AddComponent<engine::Image>();
    // The picture lies over the pressable square, so it must not catch pointer hits itself;
    // otherwise a click in the middle could land on the icon or fill and not on the button.
    image->raycastTarget = false;
    return image;
}

// The manual-ability template: a pressable square with its icon, fill and dimming mark.
engine::Prefab ManualTemplate() {
    return engine::Prefab("Manual", [](GameObject& root) {
        engine::RectTransform::Of(&root)->SetSizeDelta({100, 100});
        root.AddComponent<engine::Image>();
        auto* button = root.AddComponent<AbilityButton>();
        // Only the manual template sets the button field. Fixed leaves it unset, so a mount button
        // is there to display and not to be pressed.
        button->button = root.AddComponent<engine::Button>();
        button->icon = Child(&root, "Icon", {80, 80});
        button->filled = Child(&root, "Filled", {100, 100});
        button->deSelect = Child(&root, "DeSelect", {100, 100});
    });
}

// A fixed mount button.
AbilityButton* Fixed(GameObject* parent, const char* name) {
    GameObject* go = parent->AddChild(name);
    engine::RectTransform::Of(go)->SetSizeDelta({80, 80});
    auto* button = go->AddComponent<AbilityButton>();
    button->icon = Child(go, "Icon", {60, 60});
    button->filled = Child(go, "Filled", {80, 80});
    button->iconBlock = Child(go, "Block", {60, 60});
    return button;
}

std::shared_ptr<game::ModuleData> Data(const std::string& name, Location location) {
    auto data = std::make_shared<game::ModuleData>();
    data->nameData = name;
    data->location = location;
    // The icon is derived from the name, so "Mortar" gives "Mortar.icon", and a test can tell from
    // a button's sprite which module it is bound to.
    data->icon = name + ".icon";
    return data;
}

struct HudWorld {
    engine::testing::World world;
    // The driver is built from world, and members are constructed in declaration order, so world
    // has to stay declared above it.
    engine::testing::UiDriver driver{world};
    GameObject* canvas = nullptr;
    GameObject* row = nullptr;
    game::UI_Manager* hud = nullptr;

    HudWorld() {
        canvas = world.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        hud = canvas->AddComponent<game::UI_Manager>();
        hud->_modul_TOP = Fixed(canvas, "Top");
        hud->_modul_SIDE = Fixed(canvas, "Side");
        row = canvas->AddChild("Manual Row");
        engine::RectTransform::Of(row)->SetSizeDelta({400, 100});
        // Template and parent must be in place before the first AddModul, which clones a manual
        // button under this row for the added module.
        hud->filledModul_ManualPref = ManualTemplate();
        hud->filledModul_ManualParent = row->transform();
    }

    PressCounter* Module(const char* name) { return world.Create(name)->AddComponent<PressCounter>(); }
};

TEST(HudRegistry, AManualButtonFiresItsModuleOnlyWhileTheRechargeIsFull) {
    HudWorld w;
    PressCounter* module = w.Module("Mortar");
    w.hud->AddModul(module, Data("Mortar", Location::Top));
    w.world.Frame();
    ASSERT_EQ(w.hud->filledModulesManual.size(), 1u);
    AbilityButton* manual = w.hud->filledModulesManual[0].Get();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->transform()->parent(), w.row->transform()) << "clones go where the template's parent lays them";
    EXPECT_EQ(manual->icon->sprite, "Mortar.icon");

    w.driver.Click(manual);
    EXPECT_EQ(module->presses, 0) << "not pressable before the module says it is ready";

    module->OnProgressAbilityManual.Invoke(1.0f);
    EXPECT_FALSE(manual->filled->enabled());
    EXPECT_TRUE(w.driver.Click(manual));
    EXPECT_EQ(module->presses, 1);

    // Anything below 1 is recharging: the fill comes back showing the fraction itself, the dimming
    // mark goes on, and the click that follows must leave the count at 1.
    module->OnProgressAbilityManual.Invoke(0.25f);
    EXPECT_TRUE(manual->filled->enabled());
    EXPECT_TRUE(manual->deSelect->enabled());
    EXPECT_FLOAT_EQ(manual->filled->fillAmount(), 0.25f);
    w.driver.Click(manual);
    EXPECT_EQ(module->presses, 1) << "a recharging button takes no presses";

    module->OnProgressAbilityManual.Invoke(1.0f);
    // Bound a second time (every reassembly does): still one press, one ability.
    manual->InitManual("Mortar.icon", module);
    module->OnProgressAbilityManual.Invoke(1.0f);
    // One press was counted before the second binding, so 2 means this click fired once. A click
    // handler left over from the first binding would make it 3.
    w.driver.Click(manual);
    EXPECT_EQ(module->presses, 2);
    EXPECT_EQ(module->OnProgressAbilityManual.size(), 1u);
}

TEST(HudRegistry, MountButtonsFollowAutomaticProgressAndLetGoOnRemoval) {
    HudWorld w;
    PressCounter* first = w.Module("Laser");
    w.hud->AddModul(first, Data("Laser", Location::Top));
    AbilityButton* top = w.hud->_modul_TOP.Get();
    EXPECT_FALSE(top->iconBlock->enabled());
    first->OnProgressAbilityAuto.Invoke(0.4f);
    EXPECT_FLOAT_EQ(top->filled->fillAmount(), 0.4f);

    // A module on a side mount gets its manual button but binds no mount button.
    PressCounter* left = w.Module("Left");
    // The manual row grows to two because the side module is listed too, yet the side mount's icon
    // stays empty.
    w.hud->AddModul(left, Data("Left", Location::Side_Left));
    EXPECT_EQ(w.hud->filledModulesManual.size(), 2u);
    EXPECT_TRUE(w.hud->_modul_SIDE->icon->sprite.empty());

    // The mount button and the registry are released by separate calls: Remove empties the
    // button's icon and fill, while RemoveModul takes the module off the manual and automatic
    // lists, leaving only the left one.
    top->Remove();
    w.hud->RemoveModul(first);
    w.world.Frame();
    EXPECT_EQ(w.hud->filledModulesManual.size(), 1u);
    EXPECT_EQ(w.hud->modulesAuto.size(), 1u);
    EXPECT_EQ(w.hud->modulesAuto[0].Get(), left);
    EXPECT_TRUE(top->icon->sprite.empty());
    EXPECT_FALSE(top->filled->enabled());
    first->OnProgressAbilityAuto.Invoke(0.9f);

    PressCounter* second = w.Module("Mortar");
    // Binding the freed mount turns its fill image on again, before the new module has reported
    // any progress.
    w.hud->AddModul(second, Data("Mortar", Location::Top));
    EXPECT_EQ(top->icon->sprite, "Mortar.icon");
    EXPECT_TRUE(top->filled->enabled());
    first->OnProgressAbilityAuto.Invoke(0.9f);
    second->OnProgressAbilityAuto.Invoke(0.1f);
    EXPECT_FLOAT_EQ(top->filled->fillAmount(), 0.1f) << "the removed module no longer moves the mount's fill";

    // A module the registry never listed is ignored.
    w.hud->RemoveModul(w.Module("Stranger"));
    EXPECT_EQ(w.hud->filledModulesManual.size(), 2u);
}

TEST(HudRegistry, PauseGreysAReadyButtonUntilTheNextTick) {
    HudWorld w;
    PressCounter* module = w.Module("Ram");
    w.hud->AddModul(module, Data("Ram", Location::Front));
    // No frame runs between AddModul and this read, so the clone must be created and listed by the
    // time AddModul returns.
    AbilityButton* manual = w.hud->filledModulesManual[0].Get();
    module->OnProgressAbilityManual.Invoke(1.0f);
    // A drop straight from 1 to 0 stands for the pause: the button dims and refuses the click, and
    // the next report of 1 is enough to arm it again without rebinding.
    module->OnProgressAbilityManual.Invoke(0.0f);
    w.world.Frame();
    w.driver.Click(manual);
    EXPECT_EQ(module->presses, 0);
    EXPECT_TRUE(manual->deSelect->enabled());
    module->OnProgressAbilityManual.Invoke(1.0f);
    EXPECT_TRUE(w.driver.Click(manual));
    EXPECT_EQ(module->presses, 1);
    // ButtonInvoke raises the click from code, as a key would.
    manual->ButtonInvoke();
    EXPECT_EQ(module->presses, 2);
}

TEST(HudRegistry, HealthTextShowsCurrentOverMax) {
    HudWorld w;
    AbilityButton* health = Fixed(w.canvas, "Health");
    health->text = w.canvas->AddChild("Text")->AddComponent<engine::Text>();
    health->Init();
    // The arguments are fill fraction, maximum, then current value, but the text prints current
    // first: 0.375, 100 and 37.5 read "37.5/100". The fill takes the fraction as given.
    health->Set(0.375f, 100.0f, 37.5f);
    EXPECT_EQ(health->text->text, "37.5/100");
    EXPECT_FLOAT_EQ(health->filled->fillAmount(), 0.375f);
}

}  // namespace
