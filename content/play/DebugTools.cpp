/*
 * Builds a debug window with four tabbed pages on a canvas of its own and runs it through
 * DebugMenu. The page functions put widgets on page objects that are switched on and off, and the
 * working components on separate holders that stay active once built. DebugMenu's state is whether
 * it is open and which page is current; Open, Close and Show change it and go through Enter and
 * Leave to Switch, which shows or hides one page. The Modules and Upgrades pages also hold the
 * game's single pause flag, so opening, changing page and destruction all take that flag into
 * account.
 */
#include "content/play/DebugTools.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/GameSounds.h"
#include "content/play/PausePanel.h"
#include "content/play/StartScreen.h"
#include "content/play/UiBits.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/sound/SoundManager.h"
#include "game/debug/DebagAddArtifacts.h"
#include "game/debug/DebagAddCurrency.h"
#include "game/debug/DebagAddModules.h"
#include "game/debug/DebagUpdateModules.h"
#include "game/debug/Debag_Prefs.h"
#include "game/debug/DebugCreative.h"
#include "game/debug/LevelUp.h"
#include "game/debug/SimpleKeyEvent.h"
#include "game/debug/ui/DebagModuleButton.h"
#include "game/debug/ui/ModulLocationDebag.h"
#include "game/ui/new/UniversalButton.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using ui::Fill;
using ui::Label;
using ui::Paint;
using ui::Place;

const engine::Color kPanel{0.07f, 0.08f, 0.11f, 0.97f};
const engine::Color kRow{0.2f, 0.22f, 0.28f, 1.0f};
const engine::Color kMark{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Color kButton{0.8f, 0.82f, 0.88f, 1.0f};
const engine::Color kTab{0.55f, 0.6f, 0.7f, 1.0f};
const engine::Color kDim{0.75f, 0.78f, 0.85f, 1.0f};

// Top-left anchored child: position is the offset of its top-left corner from the parent's.
engine::RectTransform* At(GameObject* parent, const std::string& name, Vector2 size, Vector2 topLeft) {
    return Place(parent, name, {0, 1}, {0, 1}, size, topLeft);
}

engine::Text* Caption(GameObject* parent, const std::string& name, Vector2 size, Vector2 topLeft,
                      const std::string& text, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::UpperLeft,
                      const engine::Color& color = {1, 1, 1, 1}) {
    return Label(At(parent, name, size, topLeft), text, fontSize, alignment, color);
}

// A captioned button; the object is named after the caption unless given a name.
engine::Button* Action(GameObject* parent, const std::string& caption, Vector2 size, Vector2 topLeft,
                       std::function<void()> onClick, int fontSize = 30, const std::string& name = {}) {
    // Give a name where captions repeat: the step buttons of the upgrades page all read "-" or "+"
    // and could not be told apart by object name otherwise.
    engine::Button* button =
        ui::CaptionButton(At(parent, name.empty() ? caption : name, size, topLeft), caption, kButton, fontSize);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// A button of the template's look, sized by its list: a back, the selection bar at its left, a
// small icon square and its caption.
struct IconButtonParts {
    // The pointers lead to components on the root and its children. The struct owns nothing and is
    // just a way to hand them to the caller, which copies them into its own component's fields.
    engine::Button* button = nullptr;
    engine::Image* mark = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* caption = nullptr;
};

// Works on a root that already exists, so the same code serves a prefab's lambda and an object
// placed by hand. It sets the root's size itself, overriding whatever size the root had.
IconButtonParts IconButton(GameObject& root, Vector2 size, int fontSize) {
    engine::RectTransform* rect = engine::RectTransform::Of(&root);
    rect->SetSizeDelta(size);
    Paint(rect, kRow);
    IconButtonParts parts;
    parts.button = root.AddComponent<engine::Button>();
    parts.mark = Paint(Place(&root, "Selecter", {0, 0.5f}, {0, 0.5f}, {12, size.y}, {0, 0}), kMark);
    // Mark and icon ignore the pointer, so a press on them reaches the button on the root. The
    // mark also starts disabled, which means not selected.
    parts.mark->raycastTarget = false;
    parts.mark->SetEnabled(false);
    // The icon's side is the height less 24 and it starts 24 in, so its right edge falls at x =
    // height. The caption begins 10 further on and stops 8 short of the root's right edge. For
    // {250, 80} the icon spans 24 to 80 and the caption 90 to 242.
    parts.icon =
        Paint(Place(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y - 24, size.y - 24}, {24, 0}), {0.5f, 0.7f, 0.9f, 1});
    parts.icon->raycastTarget = false;
    const float left = size.y + 10;
    parts.caption = Label(Place(&root, "Caption", {0, 0.5f}, {0, 0.5f}, {size.x - left - 8, size.y}, {left, 0}), "",
                          fontSize, engine::TextAnchor::MiddleLeft);
    return parts;
}

// The catalogue and fitted-artifact buttons and the module options.
game::UniversalButton* UniversalOption(GameObject& root) {
    const IconButtonParts parts = IconButton(root, {420, 64}, 28);
    auto* button = root.AddComponent<game::UniversalButton>();
    button->button = parts.button;
    button->icon = parts.icon;
    button->selecter = parts.mark;
    button->caption = parts.caption;
    return button;
}

// Used directly for the crew selector and through SelectorTemplate for the others, so both kinds
// share one look. The height of 80 equals that of the "Selectors" row on the upgrades page.
game::DebagModuleButton* Selector(GameObject& root) {
    const IconButtonParts parts = IconButton(root, {250, 80}, 26);
    auto* selector = root.AddComponent<game::DebagModuleButton>();
    selector->button = parts.button;
    selector->icon = parts.icon;
    selector->select = parts.mark;
    selector->caption = parts.caption;
    return selector;
}

// The templates made here differ in name alone; the catalogue, fitted and module rows get their
// contents from the panels that own them.
engine::Prefab OptionTemplate(const std::string& name) {
    return engine::Prefab(name, [](GameObject& root) { UniversalOption(root); });
}

engine::Prefab SelectorTemplate() {
    return engine::Prefab("Debug Selector", [](GameObject& root) { Selector(root); });
}

// A window onto a list that the pointer drags; returns the list the rows go in, laid out from the top.
engine::Transform* ScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 topLeft) {
    engine::RectTransform* view = At(parent, name, size, topLeft);
    Paint(view, {0, 0, 0, 0.25f});
    // The mask clips rows that lie outside the window; without it a long list would be drawn over
    // the rest of the page.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Of(view->gameObject()->AddChild("Content"));
    // The anchors span the window's top edge, so a width delta of 0 means as wide as the window,
    // 420 for the catalogue list. With the pivot on the top edge, any height the content gains
    // extends downward and the first row keeps its place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    return content->transform();
}

// The layout group is added here and not in ScrollList, because the shortcuts page puts a grid on
// the same kind of list instead.
engine::Transform* ScrollColumn(GameObject* parent, const std::string& name, Vector2 size, Vector2 topLeft) {
    engine::Transform* list = ScrollList(parent, name, size, topLeft);
    list->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing = 10;
    return list;
}

// The component goes on holder and its widgets on page, so hiding the page leaves the component
// itself active.
void ArtifactsPage(GameObject* holder, GameObject* page, const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    Caption(page, "Catalogue Title", {420, 50}, {20, -10}, "Catalogue", 34);
    Caption(page, "Fitted Title", {420, 50}, {470, -10}, "Fitted", 34);
    auto* panel = holder->AddComponent<game::DebagAddArtifacts>();
    panel->allCastleFeatures = catalogue;
    panel->artifactAll = OptionTemplate("Catalogue Artifact");
    panel->artifactAPPLIED = OptionTemplate("Fitted Artifact");
    panel->allParent = ScrollColumn(page, "Catalogue", {420, 640}, {20, -70});
    panel->appliedParent = ScrollColumn(page, "Fitted", {420, 640}, {470, -70});
    panel->name = Caption(page, "Name", {620, 60}, {920, -10}, "-", 40);
    panel->info = Caption(page, "Info", {620, 200}, {920, -80}, "-", 28, engine::TextAnchor::UpperLeft, kDim);
    panel->description = Caption(page, "Description", {620, 200}, {920, -290}, "-", 28);
    // Both buttons get an empty handler, as no click is wired here; the panel receives them
    // through its fields. They start uninteractable, matching the "-" placeholders of a page where
    // nothing is picked.
    panel->add_Button = Action(page, "Add", {300, 80}, {920, -520}, [] {});
    panel->remove_Button = Action(page, "Remove", {300, 80}, {1240, -520}, [] {});
    panel->add_Button->interactable = false;
    panel->remove_Button->interactable = false;
}

game::ModulLocationDebag* Slot(GameObject* page, game::Location location, float top) {
    engine::RectTransform* rect = At(page, "Slot " + game::ToString(location), {320, 120}, {20, top});
    GameObject* root = rect->gameObject();
    const IconButtonParts parts = IconButton(*root, {320, 120}, 30);
    auto* slot = root->AddComponent<game::ModulLocationDebag>();
    slot->locationType = location;
    slot->button = parts.button;
    slot->image = parts.icon;
    slot->selecter = parts.mark;
    slot->caption = parts.caption;
    // This square has the size and place IconButton gives the icon at a height of 120: 120 - 24 =
    // 96, starting at x 24. Being added later, it covers the icon while it is shown, so a change
    // to the icon's layout has to be repeated here.
    slot->imageNotSet = Paint(Place(root, "Empty", {0, 0.5f}, {0, 0.5f}, {96, 96}, {24, 0}), {0.1f, 0.1f, 0.12f, 1});
    slot->imageNotSet->raycastTarget = false;
    return slot;
}

game::DebagAddModules* ModulesPage(GameObject* holder, GameObject* page,
                                   const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    // Built switched off, so the panel wakes up with its slots in place.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<game::DebagAddModules>();
    // The page is handed over as debagUI because the menu does not switch it directly: it calls
    // the panel's OpenDebagUI and CloseDebagUI.
    panel->debagUI = page;
    panel->allCastleFeatures = catalogue;
    // The slots are 120 high and 140 apart, which leaves gaps of 20.
    panel->modulDebag_Top = Slot(page, game::Location::Top, -20);
    panel->modulDebag_Fron = Slot(page, game::Location::Front, -160);
    panel->modulDebag_Rear = Slot(page, game::Location::Back, -300);
    panel->modulDebag_Side = Slot(page, game::Location::Side, -440);

    // Made in place and not from the option template, above the scrolling list, so it keeps its
    // position while the options are dragged.
    game::UniversalButton* noModule = UniversalOption(*At(page, "No Module", {420, 64}, {370, -20})->gameObject());
    noModule->SetCaption("No module");
    engine::Ref<game::DebagAddModules> ref(panel);
    noModule->Button()->onClick.AddListener([ref] {
        if (ref) ref->RemoveAll();
    });
    panel->universalButtonRemoveAll = noModule;
    panel->universalButton = OptionTemplate("Module Option");
    panel->optionsParent = ScrollColumn(page, "Options", {440, 600}, {370, -100});
    panel->nameModele = Caption(page, "Name", {680, 60}, {850, -20}, "-", 40);
    panel->infoModule = Caption(page, "Info", {680, 500}, {850, -100}, "-", 30, engine::TextAnchor::UpperLeft, kDim);
    holder->SetActive(true);
    return panel;
}

// A row of toggles, one per level, each a square that shows its mark while on.
std::vector<engine::Ref<engine::Toggle>> ToggleRow(GameObject* page, const std::string& name, int count,
                                                   Vector2 topLeft,
                                                   const std::function<void(engine::Toggle*)>& changed) {
    Caption(page, name + " Title", {300, 60}, topLeft, name, 28, engine::TextAnchor::MiddleLeft);
    std::vector<engine::Ref<engine::Toggle>> toggles;
    for (int i = 0; i < count; ++i) {
        // The boxes start 310 to the right of the row's left edge and are 75 apart. A row at x 20
        // puts four of them at 330, 405, 480 and 555, ending at 615, so the "Legendary" row at x
        // 760 can share a line with it.
        engine::RectTransform* rect =
            At(page, name + " " + std::to_string(i), {60, 60}, {topLeft.x + 310 + float(i) * 75, topLeft.y});
        Paint(rect, kRow);
        auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
        engine::Image* check =
            Paint(Place(rect->gameObject(), "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0}), kMark);
        check->raycastTarget = false;
        toggle->graphic = check;
        Label(Fill(rect->gameObject(), "Level", {0, 0}, {1, 1}), std::to_string(i), 24,
              engine::TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.1f, 1});
        // Set without notifying, and before the listener is added, so building the row reports no
        // change to the editor.
        toggle->SetIsOnWithoutNotify(false);
        engine::Ref<engine::Toggle> ref(toggle);
        // The new value is ignored and the toggle itself is passed on, which lets the handler tell
        // which box of the row was pressed. The listener copies changed, since the parameter is a
        // reference to a function object that may be gone after this call.
        toggle->onValueChanged.AddListener([ref, changed](bool) {
            if (ref) changed(ref.Get());
        });
        // The position in the returned vector is the level shown on the box: a count of 4 gives
        // levels 0 to 3.
        toggles.emplace_back(toggle);
    }
    return toggles;
}

game::DebagUpdateModules* UpgradesPage(GameObject* holder, GameObject* page) {
    // As on the modules page, the holder stays off until the editor's fields are filled, and is
    // switched on as the last step. A field assigned after that would be missing when the editor
    // wakes.
    holder->SetActive(false);
    auto* editor = holder->AddComponent<game::DebagUpdateModules>();
    engine::Ref<game::DebagUpdateModules> ref(editor);
    editor->debagUI = page;

    // The crew selector has a fixed place of its own, from x 20 to 270, and starts hidden. The row
    // for the other selectors begins at 290.
    game::DebagModuleButton* crewSelector = Selector(*At(page, "Crew Selector", {250, 80}, {20, -20})->gameObject());
    crewSelector->gameObject()->SetActive(false);
    editor->crewDebag = crewSelector;
    engine::RectTransform* row = At(page, "Selectors", {1250, 80}, {290, -20});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12;
    editor->selectorsParent = row->transform();
    editor->buttonDebag = SelectorTemplate();

    const float header = -120;
    // These x values are repeated for the three texts of each stat below, so a column has to be
    // moved in both places.
    for (const auto& [title, x] :
         std::array<std::pair<const char*, float>, 3>{{{"Start", 760.0f}, {"Current", 960.0f}, {"Record", 1160.0f}}})
        Caption(page, std::string(title) + " Title", {190, 50}, {x, header}, title, 28, engine::TextAnchor::MiddleLeft,
                kDim);
    // One line of the stat table: the editor fields that receive the three texts, and the methods
    // behind the two step buttons. The Ref pointers lead into the editor itself, so the loop below
    // fills its fields through them.
    struct StatRow {
        const char* name;
        engine::Ref<engine::Text>* start;
        engine::Ref<engine::Text>* current;
        engine::Ref<engine::Text>* shift;
        void (game::DebagUpdateModules::*remove)();
        void (game::DebagUpdateModules::*add)();
    };
    // The column titled "Record" goes to the editor's Shift fields. The order of the entries is
    // the order on the page, and each entry needs its own get and step members, or a button would
    // change a stat other than the one beside it.
    const StatRow rows[] = {
        {"Cooldown auto", &editor->cool_Aut_Start_Text, &editor->cool_Aut_Curent_Text, &editor->cool_Aut_Shift_Text,
         &game::DebagUpdateModules::Cooldown_AutomaticRemove, &game::DebagUpdateModules::Cooldown_AutomaticAdd},
        {"Cooldown ability", &editor->cool_Abi_Start_Text, &editor->cool_Abi_Curent_Text, &editor->cool_Abi_Shift_Text,
         &game::DebagUpdateModules::Cooldown_AbilityRemove, &game::DebagUpdateModules::Cooldown_AbilityAdd},
        {"Damage auto", &editor->dam_Aut_Start_Text, &editor->dam_Aut_Curent_Text, &editor->dam_Aut_Shift_Text,
         &game::DebagUpdateModules::Damage_AutomaticRemove, &game::DebagUpdateModules::Damage_AutomaticAdd},
        {"Charges auto", &editor->char_Aut_Start_Text, &editor->char_Aut_Curent_Text, &editor->char_Aut_Shift_Text,
         &game::DebagUpdateModules::Charges_AutomaticRemove, &game::DebagUpdateModules::Charges_AutomaticAdd},
        {"Damage ability", &editor->dam_Abil_Start_Text, &editor->dam_Abil_Curent_Text, &editor->dam_Abil_Shift_Text,
         &game::DebagUpdateModules::Damage_AbilityRemove, &game::DebagUpdateModules::Damage_AbilityAdd},
        {"Charges ability", &editor->char_Abil_Start_Text, &editor->char_Abilt_Curent_Text,
         &editor->char_Abil_Shift_Text, &game::DebagUpdateModules::Charges_AbilityRemove,
         &game::DebagUpdateModules::Charges_AbilityAdd},
    };
    // The first row lies at -180 and the six rows step down by 64, so y leaves the loop at -564.
    float y = header - 60;
    for (const StatRow& stat : rows) {
        Caption(page, stat.name, {380, 56}, {20, y}, stat.name, 30, engine::TextAnchor::MiddleLeft);
        // The method pointers are copied out of the table because the lambdas run on later clicks,
        // when the local array no longer exists.
        const auto remove = stat.remove;
        const auto add = stat.add;
        // The buttons read "-" and "+"; their object names say which stat they step.
        Action(
            page, "-", {140, 56}, {420, y},
            [ref, remove] {
                if (ref) (ref.Get()->*remove)();
            },
            40, std::string(stat.name) + " -");
        Action(
            page, "+", {140, 56}, {580, y},
            [ref, add] {
                if (ref) (ref.Get()->*add)();
            },
            40, std::string(stat.name) + " +");
        *stat.start = Caption(page, std::string(stat.name) + " Start", {190, 56}, {760, y}, "-", 30,
                              engine::TextAnchor::MiddleLeft, kDim);
        *stat.current = Caption(page, std::string(stat.name) + " Current", {190, 56}, {960, y}, "-", 30,
                                engine::TextAnchor::MiddleLeft);
        *stat.shift = Caption(page, std::string(stat.name) + " Record", {190, 56}, {1160, y}, "-", 30,
                              engine::TextAnchor::MiddleLeft, kMark);
        y -= 64;
    }
    // The tier rows land at -574, -644 and -714. The last ends at -774 on a page 780 high, so a
    // seventh stat, 64 more, would push it past the bottom edge.
    y -= 10;
    editor->cool_LV = ToggleRow(page, "Cooldown tier", 4, {20, y}, [ref](engine::Toggle* t) {
        if (ref) ref->SetCooldown_LV(t);
    });
    editor->ability_LV = ToggleRow(page, "Ability tier", 4, {20, y - 70}, [ref](engine::Toggle* t) {
        if (ref) ref->SetAbility_LV(t);
    });
    editor->automatic_LV = ToggleRow(page, "Automatic tier", 4, {20, y - 140}, [ref](engine::Toggle* t) {
        if (ref) ref->SetAutomatic_LV(t);
    });
    editor->legends = ToggleRow(page, "Legendary", 2, {760, y}, [ref](engine::Toggle* t) {
        if (ref) ref->SetLegendar(t);
    });
    holder->SetActive(true);
    return editor;
}

// Returns the entry at index, not just the first: index 1 gives the second entry. A list too short
// for the index gives null, which the shortcuts page accepts.
std::shared_ptr<game::ModuleData> FirstAt(const std::vector<std::shared_ptr<game::ModuleData>>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// A missing entry yields "-", so its shortcut is still listed, with the caption "Fit -".
std::string NameOf(const std::shared_ptr<game::ScriptableData>& data) { return data ? data->nameData : "-"; }

void ShortcutsPage(GameObject* host, GameObject* page, const std::shared_ptr<game::AllCastleFeatures>& catalogue,
                   DebugMenu* menu) {
    const std::pair<game::ResourceType, const char*> currencies[] = {{game::ResourceType::Gold, "Gold"},
                                                                     {game::ResourceType::Rubies, "Rubies"},
                                                                     {game::ResourceType::Diamonds, "Diamonds"}};
    // Three rows at a step of 84 lie at -20, -104 and -188. The last ends at -258, just above the
    // shortcut list at -280.
    float y = -20;
    for (const auto& [type, name] : currencies) {
        GameObject* row = At(page, std::string(name) + " Row", {760, 70}, {20, y})->gameObject();
        auto* adder = row->AddComponent<game::DebagAddCurrency>();
        adder->type = type;
        adder->_iconCost = Paint(At(row, "Icon", {60, 60}, {0, -5}), kMark);
        Caption(row, "Name", {180, 70}, {75, 0}, name, 30, engine::TextAnchor::MiddleLeft);
        engine::RectTransform* fieldRect = At(row, "Amount", {240, 64}, {260, -3});
        Paint(fieldRect, {0.95f, 0.95f, 0.95f, 1});
        auto* field = fieldRect->gameObject()->AddComponent<engine::InputField>();
        field->contentType = engine::InputField::ContentType::IntegerNumber;
        // Nine characters keep the amount at 999999999 or below, which a 32-bit integer can hold;
        // ten digits could exceed its limit of 2147483647.
        field->characterLimit = 9;
        engine::Text* text = Label(Place(fieldRect->gameObject(), "Text", {0, 0}, {1, 1}, {-20, 0}, {0, 0}), "", 30,
                                   engine::TextAnchor::MiddleLeft, {0.1f, 0.1f, 0.1f, 1});
        // Place sets a single anchor point, but the text has to span the whole field. With the
        // anchors on opposite corners, the size {-20, 0} now means 20 narrower than the field, 220
        // of its 240, and the centred pivot leaves 10 on either side.
        engine::RectTransform::Of(text->gameObject())->SetAnchors({0, 0}, {1, 1});
        engine::RectTransform::Of(text->gameObject())->SetPivot({0.5f, 0.5f});
        field->textComponent = text;
        field->SetTextWithoutNotify("100");
        adder->inputField = field;
        // The handler is empty here; the adder gets the button, the input field and the currency
        // type through its own fields.
        adder->addCurrency = Action(row, "Add " + std::string(name), {240, 64}, {520, -3}, [] {});
        y -= 84;
    }
    // Left empty here and filled by LateUpdate while this page is shown.
    menu->readout = Caption(page, "Readout", {700, 240}, {820, -20}, "", 30, engine::TextAnchor::UpperLeft, kDim);

    auto* prefs = host->AddComponent<game::Debag_Prefs>();
    host->AddComponent<game::DebugCreative>();
    auto* level = host->AddComponent<game::LevelUp>();
    level->Delay_LevelUp = 2.0f;
    level->ArchersData = FirstAt(catalogue->crew_AllData, 0);
    level->MartireData = FirstAt(catalogue->module_All_Top, 1);
    // Takes the last chassis in the catalogue, so adding one at the end changes what this shortcut
    // fits. The test for an empty list is needed because calling back() on an empty vector is
    // undefined.
    level->SpiderLegsData = catalogue->chassis_AllData.empty() ? nullptr : catalogue->chassis_AllData.back();
    level->RamData = FirstAt(catalogue->module_All_Front, 0);
    level->SideData = FirstAt(catalogue->module_All_Side, 0);
    level->BackData = FirstAt(catalogue->module_All_Back, 0);
    level->Archer_Damage = 1.0f;
    level->Archer_Charges = 1;
    level->Archer_Cooldown = -0.1f;
    level->Martire_Damage = 2.0f;
    level->Martire_Charges = 1;
    level->Martire_Cooldown = -0.1f;
    level->Ram_Damage = 2.0f;
    level->Ram_Charges = 0;
    level->Ram_Cooldown = -0.1f;
    // The captions below spell out this value, GamePoints and Delay_LevelUp by hand ("Speed 14",
    // "+100 experience", "in 2 s"), so a change to one of them needs its caption changed as well.
    level->Speed = 14.0f;
    level->GamePoints = 100;

    engine::Ref<game::Debag_Prefs> lives(prefs);
    engine::Ref<game::LevelUp> up(level);
    // Turns a LevelUp method into a click handler. Both the Ref and the method pointer are copied
    // into the inner lambda, so it can be kept after this function returns, and it does nothing
    // once the component is gone.
    const auto call = [up](void (game::LevelUp::*step)()) {
        return [up, step] {
            if (up) (up.Get()->*step)();
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"Lives -1",
         [lives] {
             if (lives) lives->DelLives();
         }},
        {"Lives +1",
         [lives] {
             if (lives) lives->AddLives();
         }},
        {"Level -1 in 2 s", call(&game::LevelUp::LevelDown)},
        {"Level +1 in 2 s", call(&game::LevelUp::UpLevel)},
        {"Level +1 now", call(&game::LevelUp::UpLevelNotDelay)},
        {"+100 experience", call(&game::LevelUp::AddGamePoints)},
        {"Fit " + NameOf(level->ArchersData), call(&game::LevelUp::AddArchers)},
        {"Fit " + NameOf(level->MartireData), call(&game::LevelUp::AddMartire)},
        {"Fit " + NameOf(level->SpiderLegsData), call(&game::LevelUp::AddSpiderLegs)},
        {"Fit " + NameOf(level->RamData), call(&game::LevelUp::AddRam)},
        {"Fit " + NameOf(level->SideData), call(&game::LevelUp::AddSide)},
        {"Fit " + NameOf(level->BackData), call(&game::LevelUp::AddBack)},
        {"Speed 14", call(&game::LevelUp::UpgradeSpeed)},
        {"Speed 14 in 0.3 s", call(&game::LevelUp::UpgradeSpeedDelay)},
        {"Upgrade crew", call(&game::LevelUp::UpgradeArchers)},
        {"Upgrade top", call(&game::LevelUp::UpgradeMartire)},
        {"Upgrade front", call(&game::LevelUp::UpgradeRam)},
    };
    engine::Transform* list = ScrollList(page, "Shortcut List", {1520, 400}, {20, -280});
    auto* cells = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Four columns take 4 x 360 + 3 x 16 = 1488 of the list's 1520. The 17 actions make five rows,
    // 5 x 72 + 4 x 14 = 416 high, a little more than the 400 of the window, so the last row is
    // reached by dragging.
    cells->cellSize = {360, 72};
    cells->spacing = {16, 14};
    cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = 4;
    for (const auto& [caption, onClick] : actions) {
        // The caption also serves as the cell's object name, and the order of the actions is the
        // order in the grid, left to right and then down.
        GameObject* cell = list->gameObject()->AddChild(caption);
        engine::RectTransform::Of(cell)->SetSizeDelta({360, 72});
        ui::CaptionButton(engine::RectTransform::Of(cell), caption, kButton, 28)->onClick.AddListener(onClick);
    }
}

}  // namespace

// Open may refuse, so a press can leave the window shut.
void DebugMenu::Toggle() {
    if (open)
        Close();
    else
        Open();
}

void DebugMenu::Open() {
    if (open) return;
    // The start screen and the pause panel are optional: a Ref that is empty simply skips its
    // check.
    if (const StartScreen* start = startScreen.Get(); start && start->InTheWay()) return;
    if (const PausePanel* pause = pausePanel.Get(); pause && pause->IsOpen()) return;
    // Someone else holds the pause (an ad, say): a module page would let it go on leaving.
    if (const game::GameCicle* cycle = game::GameCicle::Instance; cycle && cycle->pauseStatus) return;
    // Set after the checks, so a refused Open changes nothing. The current page is kept over a
    // close, and the window comes back on the page it was left on.
    open = true;
    if (engine::GameObject* window = panel.Get()) window->SetActive(true);
    Enter(current);
}

void DebugMenu::Close() {
    if (!open) return;
    // The page is left before the window is hidden, because leaving is what makes a module page's
    // panel close and give up its pause.
    Leave(current);
    open = false;
    if (engine::GameObject* window = panel.Get()) window->SetActive(false);
}

void DebugMenu::Show(Page page) {
    // Choosing the page already shown is ignored; otherwise it would be closed and opened again,
    // and a module page would drop and retake the pause.
    if (!open || page == current) return;
    // Tells the pages that hold the pause. While the game is paused, going from Shortcuts to
    // Modules is refused, as that pause belongs to someone else. Going from Modules to Upgrades is
    // allowed, as the pause is then put down to the page being left, and going from Shortcuts to
    // Artifacts never touches it.
    const auto holds = [](Page p) { return p == Page::Modules || p == Page::Upgrades; };
    // A pause someone else started (an ad) must not be let go when a module page is left again.
    if (const game::GameCicle* cycle = game::GameCicle::Instance;
        cycle && cycle->pauseStatus && holds(page) && !holds(current))
        return;
    // Leaving has to come before entering. From Modules to Upgrades, the first panel lets the
    // pause go and the second takes it again; in the reverse order the closing panel would clear
    // the one flag the new page had just set.
    Leave(current);
    current = page;
    Enter(current);
}

void DebugMenu::Enter(Page page) { Switch(page, true); }

void DebugMenu::Leave(Page page) { Switch(page, false); }

void DebugMenu::Switch(Page page, bool on) {
    // The module pages go through their panels, which pause the game while shown.
    if (page == Page::Modules || page == Page::Upgrades) {
        // At most one of these two is set, the panel of the requested page. If that panel is gone,
        // the call does nothing.
        game::DebagAddModules* addModules = page == Page::Modules ? modules.Get() : nullptr;
        game::DebagUpdateModules* editor = page == Page::Upgrades ? upgrades.Get() : nullptr;
        if (addModules) on ? addModules->OpenDebagUI() : addModules->CloseDebagUI();
        if (editor) on ? editor->OpenDebagUI() : editor->CloseDebagUI();
        return;
    }
    // Any page that is not a module page or Artifacts is treated as Shortcuts, so a new Page value
    // needs a branch of its own here.
    if (engine::GameObject* shown = (page == Page::Artifacts ? artifactsPage : shortcutsPage).Get())
        shown->SetActive(on);
}

void DebugMenu::LateUpdate() {
    // The pause is one flag: a screen that let it go (the pause panel closed over a module page)
    // must not leave the game running under a page that holds it.
    if (game::GameCicle* cycle = game::GameCicle::Instance;
        open && cycle && !cycle->pauseStatus && (current == Page::Modules || current == Page::Upgrades))
        cycle->StartPauseGame();
    engine::Text* text = readout.Get();
    // The text is rebuilt every frame, but just while the shortcuts page is in view.
    if (!open || current != Page::Shortcuts || !text) return;
    const game::PlayerCastle* castle = game::PlayerCastle::Instance;
    game::UpgradeManagerSO* store = game::UpgradeManagerSO::Instance();
    const game::ChassisBase* chassis = castle ? castle->CurrentChassis() : nullptr;
    // Each figure falls back to 0 on its own: with no castle, level and speed read 0 while the
    // lives still come from the store.
    text->text = engine::Format("Lives {0}\nCastle level {1}\nBase speed {2}", store ? store->GetLives() : 0.0f,
                                castle ? castle->CastleLevel() : 0, chassis ? chassis->InitSpeed() : 0.0f);
}

void DebugMenu::OnDestroy() {
    // A module page's pause must not outlive the window that can let it go.
    if (open && (current == Page::Modules || current == Page::Upgrades) && game::GameCicle::Instance)
        game::GameCicle::Instance->StopPauseGame();
}

DebugMenu* BuildDebugTools(engine::Engine& engine, const std::shared_ptr<game::AllCastleFeatures>& catalogue,
                           StartScreen* startScreen, PausePanel* pausePanel) {
    GameObject* canvasObject = engine.CreateGameObject("Debug Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // Above the play screens: a tester works over whatever shows.
    canvas->sortingOrder = 20;
    auto* menu = canvasObject->AddComponent<DebugMenu>();
    menu->startScreen = startScreen;
    menu->pausePanel = pausePanel;

    // The window is 1600 x 900, and the tabs, the close button and the pages below are placed
    // against its top left corner with fixed numbers, so a new size means new positions.
    engine::RectTransform* windowRect =
        Place(canvasObject, kDebugPanelName, {0.5f, 0.5f}, {0.5f, 0.5f}, {1600, 900}, {0, -30});
    GameObject* window = windowRect->gameObject();
    Paint(windowRect, kPanel);
    menu->panel = window;

    engine::Ref<DebugMenu> ref(menu);
    const std::pair<const char*, DebugMenu::Page> tabs[] = {{"Artifacts", DebugMenu::Page::Artifacts},
                                                            {"Modules", DebugMenu::Page::Modules},
                                                            {"Upgrades", DebugMenu::Page::Upgrades},
                                                            {"Shortcuts", DebugMenu::Page::Shortcuts}};
    // Tabs 300 wide at a step of 320 start at 20, 340, 660 and 980 and end at 1280. The close
    // button takes 1320 to 1580, so a fifth tab would run into it.
    float x = 20;
    for (const auto& [title, page] : tabs) {
        // A plain copy for the lambda: page is a structured binding, which lambdas could not
        // capture before C++20.
        const DebugMenu::Page target = page;
        engine::Button* tab =
            ui::CaptionButton(At(window, std::string(title) + " Tab", {300, 70}, {x, -20}), title, kTab, 34);
        tab->onClick.AddListener([ref, target] {
            if (ref) ref->Show(target);
        });
        x += 320;
    }
    Action(
        window, "Close (F1)", {260, 70}, {1320, -20},
        [ref] {
            if (ref) ref->Close();
        },
        32);

    const auto makePage = [window](const char* name) {
        // Each page starts below the tab row and ends at -890, 10 above the window's lower edge.
        // It is returned switched off, so pages can be filled in any order without showing.
        GameObject* go = At(window, name, {1560, 780}, {20, -110})->gameObject();
        go->SetActive(false);
        return go;
    };
    // The panels and shortcut parts sit on objects that stay on while the window is shut: the castle
    // reports to them all the time, and a delayed level change outlives a switch of page.
    GameObject* artifacts = makePage(kDebugArtifactsName);
    ArtifactsPage(canvasObject->AddChild("Artifact Panel"), artifacts, catalogue);
    // The menu keeps the page objects of Artifacts and Shortcuts, which it switches itself. For
    // the other two it keeps the panel components, which hold their page as debagUI.
    menu->artifactsPage = artifacts;
    menu->modules = ModulesPage(canvasObject->AddChild("Module Panel"), makePage(kDebugModulesName), catalogue);
    menu->upgrades = UpgradesPage(canvasObject->AddChild("Upgrade Editor"), makePage(kDebugUpgradesName));
    GameObject* shortcuts = makePage(kDebugShortcutsName);
    ShortcutsPage(canvasObject->AddChild("Shortcut Parts"), shortcuts, catalogue, menu);
    menu->shortcutsPage = shortcuts;
    // Hidden last, with its pages off as well; Open turns on the window and then one page.
    window->SetActive(false);

    // The debug keys.
    auto key = [canvasObject](engine::KeyCode code, std::function<void()> onPress) {
        // The key components sit on the canvas object and not on the window, so they stay active
        // while the window is hidden. F1 could not open it otherwise.
        auto* press = canvasObject->AddComponent<game::SimpleKeyEvent>();
        press->keyCode = code;
        press->onKeyPressed.AddListener(std::move(onPress));
    };
    key(engine::KeyCode::F1, [ref] {
        if (ref) ref->Toggle();
    });
    key(engine::KeyCode::K, [] {
        game::PlayerCastle* castle = game::PlayerCastle::Instance;
        // A dead or absent castle ends the handler here, so no hit sound is played for a blow that
        // was not dealt.
        if (!castle || castle->IsDead()) return;
        castle->Damage(25.0f, game::TypeDamage::NoneSet);
        if (game::SoundManager::Instance) game::SoundManager::Instance->PlayOneShot(Sounds().hit);
    });
    // Not under a pause: a run restarted behind the pause panel would start its music while paused.
    key(engine::KeyCode::Return, [] {
        // With no GameCicle the game counts as not paused. The restart also needs a dead player
        // and a GameManager, so the key has no effect in the middle of a run.
        const bool paused = game::GameCicle::Instance && game::GameCicle::Instance->pauseStatus;
        if (!paused && game::BasicEntity::PlayerIsDead() && game::GameManager::Instance)
            game::GameManager::Instance->Restart();
    });
    return menu;
}

}  // namespace content
