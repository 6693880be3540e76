/*
 * Builds two full-canvas screens, one for choosing castle parts and one for upgrading them, and
 * wires their widgets into the fields of the game's UI components. The code here handles layout,
 * starting visibility and the Close and Upgrade clicks; the texts left empty are for those
 * components to fill. Both screens receive the same catalogue and start hidden. BuildPartsScreens
 * creates them first and links them afterwards, since the Upgrade button needs both.
 */
#include "content/play/PartsScreens.h"

#include <string>

#include "content/play/ScreenBits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AllCastleFeatures.h"
#include "game/ui/abilityhandler/UI_AbilityPanel.h"
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"
#include "game/ui/abilityhandler/UI_ModulePanel.h"
#include "game/ui/new/UniversalButton.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kTitle{1.0f, 0.85f, 0.4f, 1};

// The highlight lets clicks through and starts hidden. Callers make it slightly larger than the
// face laid over it: a 220 x 130 mark behind a 208 x 118 face shows as a gold border 6 units wide.
engine::Image* Mark(GameObject* parent, Vector2 size) {
    engine::Image* mark = ui::Paint(ui::Place(parent, "Selected", {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}), ui::kGold);
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    return mark;
}

// A tab of the choice screen: the installed item's icon or the lock mark, the mount's name under it.
game::UniversalButton* Tab(GameObject* parent, const std::string& caption, float x) {
    // Position is measured from the parent's top left corner, so x grows to the right and -110 is
    // downwards. The root holds the highlight and the component, while the smaller face inside it
    // takes the clicks.
    engine::RectTransform* rect = ui::Place(parent, caption + " Tab", {0, 1}, {0, 1}, {220, 130}, {x, -110});
    auto* tab = rect->gameObject()->AddComponent<game::UniversalButton>();
    engine::Image* mark = Mark(rect->gameObject(), {220, 130});
    // The button's highlight switches the image itself.
    mark->gameObject()->SetActive(true);
    mark->SetEnabled(false);
    tab->selecter = mark;
    engine::RectTransform* face = ui::Place(rect->gameObject(), "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {208, 118}, {0, 0});
    ui::Paint(face, ui::kCardBack);
    tab->button = face->gameObject()->AddComponent<engine::Button>();
    tab->icon = ui::Paint(ui::Place(face->gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -8}), ui::kDim);
    tab->icon->raycastTarget = false;
    // The "Empty" label is a child of the lock mark, so switching the mark's object hides or shows
    // both. It starts hidden and overlaps the icon's place.
    engine::RectTransform* lock = ui::Place(face->gameObject(), "Locked", {0.5f, 1}, {0.5f, 1}, {150, 40}, {0, -16});
    ui::Paint(lock, {0.1f, 0.1f, 0.12f, 0.9f})->raycastTarget = false;
    ui::Label(ui::Fill(lock->gameObject(), "Label", {0, 0}, {1, 1}), "Empty", 26, engine::TextAnchor::MiddleCenter,
              {0.95f, 0.5f, 0.4f, 1});
    tab->_iconBlock = lock->gameObject()->GetComponent<engine::Image>();
    lock->gameObject()->SetActive(false);
    ui::Label(ui::Place(face->gameObject(), "Mount", {0.5f, 0}, {0.5f, 0}, {200, 40}, {0, 4}), caption, 28,
              engine::TextAnchor::MiddleCenter);
    return tab;
}

// Makes a button on the parent's right edge, hidden until the owning panel decides which action
// applies.
engine::Button* Captioned(GameObject* parent, const char* name, const char* caption, const engine::Color& color,
                          Vector2 size, Vector2 at) {
    engine::Button* b = ui::CaptionButton(ui::Place(parent, name, {1, 0.5f}, {1, 0.5f}, size, at), caption, color, 30);
    b->gameObject()->SetActive(false);
    return b;
}

// A list panel of the choice screen.
engine::Prefab ItemPanel() {
    return engine::Prefab("Item Panel", [](GameObject& root) {
        engine::RectTransform* rect = engine::RectTransform::Of(&root);
        // The width matches the 1000 units of the Items list in ModuleChoice, which holds these
        // panels; change the two together.
        rect->SetSizeDelta({1000, 130});
        auto* panel = root.AddComponent<game::UI_ModulePanel>();
        panel->_selector = Mark(&root, {1000, 130});
        engine::RectTransform* face = ui::Place(&root, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {988, 118}, {0, 0});
        ui::Paint(face, ui::kCardBack);
        GameObject* f = face->gameObject();
        panel->_button_AbilityPanel = f->AddComponent<engine::Button>();
        // From here the face is laid out left to right: icon 14 to 104, name 120 to 550, price
        // icon 565 to 601, price 610 to 780. The action button fills 784 to 974 of the 988 units,
        // so there is hardly any room to widen a column.
        panel->_itemIcon = ui::Paint(ui::Place(f, "Icon", {0, 0.5f}, {0, 0.5f}, {90, 90}, {14, 0}), ui::kDim);
        panel->_itemIcon->raycastTarget = false;
        panel->_itemInfo = ui::Label(ui::Place(f, "Name", {0, 0.5f}, {0, 0.5f}, {430, 100}, {120, 0}), "", 32,
                                     engine::TextAnchor::MiddleLeft);
        panel->_IconCost = ui::Paint(ui::Place(f, "Price Icon", {0, 0.5f}, {0, 0.5f}, {36, 36}, {565, 0}), ui::kGold);
        panel->_IconCost->raycastTarget = false;
        panel->_costText = ui::Label(ui::Place(f, "Price", {0, 0.5f}, {0, 0.5f}, {170, 40}, {610, 0}), "", 30,
                                     engine::TextAnchor::MiddleLeft, ui::kGold);
        // All four action buttons take the same place and size, so no more than one should be
        // active at a time. Captioned starts each of them hidden.
        panel->_button_Buy = Captioned(f, "Buy", "Buy", ui::kGreen, {190, 80}, {-14, 0});
        panel->_button_NotAvailable = Captioned(f, "Not Available", "Can't buy", ui::kDim, {190, 80}, {-14, 0});
        panel->_button_Install = Captioned(f, "Install", "Install", ui::kGold, {190, 80}, {-14, 0});
        panel->_button_Remove = Captioned(f, "Remove", "Remove", {0.8f, 0.45f, 0.35f, 1}, {190, 80}, {-14, 0});
    });
}

// The information block: icon, name, description and a captain's ability text.
void InfoBlock(GameObject* parent, Vector2 at, engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& name,
               engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& ability) {
    // The caller's own fields come in by reference and are filled here, which lets two unrelated
    // screen classes share this layout. The parts stack downwards inside the 700 units: the
    // description ends at 370, and the ability text runs from 380 to 580.
    GameObject* block = ui::Place(parent, "Information", {0, 1}, {0, 1}, {760, 700}, at)->gameObject();
    icon = ui::Paint(ui::Place(block, "Icon", {0, 1}, {0, 1}, {150, 150}, {0, 0}), ui::kDim);
    icon->raycastTarget = false;
    // With nothing selected yet there is no picture to show, so the icon's object stays off at
    // first.
    icon->gameObject()->SetActive(false);
    name = ui::Label(ui::Place(block, "Name", {0, 1}, {0, 1}, {590, 110}, {170, 0}), "", 44,
                     engine::TextAnchor::UpperLeft, kTitle);
    title = ui::Label(ui::Place(block, "Description", {0, 1}, {0, 1}, {760, 200}, {0, -170}), "", 30,
                      engine::TextAnchor::UpperLeft);
    ability = ui::Label(ui::Place(block, "Ability", {0, 1}, {0, 1}, {760, 200}, {0, -380}), "", 28,
                        engine::TextAnchor::UpperLeft, {0.8f, 0.9f, 1.0f, 1});
}

game::UI_AbilityPanel* AbilityRow(GameObject* parent, const std::string& name, Vector2 at) {
    engine::RectTransform* rect = ui::Place(parent, name, {0, 1}, {0, 1}, {960, 220}, at);
    ui::Paint(rect, {0.2f, 0.21f, 0.26f, 1.0f});
    GameObject* go = rect->gameObject();
    auto* row = go->AddComponent<game::UI_AbilityPanel>();
    row->_name = ui::Label(ui::Place(go, "Name", {0, 1}, {0, 1}, {500, 44}, {16, -12}), "", 32,
                           engine::TextAnchor::UpperLeft, kTitle);
    // The small square marks the line of text beside it. The row keeps its game object rather than
    // its image, so the whole mark can be switched off with a line that does not apply.
    engine::RectTransform* autoLogo = ui::Place(go, "Auto Mark", {0, 1}, {0, 1}, {14, 14}, {16, -74});
    ui::Paint(autoLogo, {0.75f, 0.87f, 0.13f, 1})->raycastTarget = false;
    row->_autoLogo = autoLogo->gameObject();
    row->_itemInfo_Auto =
        ui::Label(ui::Place(go, "Auto", {0, 1}, {0, 1}, {460, 40}, {40, -62}), "", 30, engine::TextAnchor::UpperLeft);
    engine::RectTransform* abilityLogo = ui::Place(go, "Ability Mark", {0, 1}, {0, 1}, {14, 14}, {16, -118});
    ui::Paint(abilityLogo, {0.4f, 0.7f, 1.0f, 1})->raycastTarget = false;
    row->_abilityLogo = abilityLogo->gameObject();
    row->_itemInfo_Ability = ui::Label(ui::Place(go, "Ability", {0, 1}, {0, 1}, {460, 40}, {40, -106}), "", 30,
                                       engine::TextAnchor::UpperLeft);
    row->_info = ui::Label(ui::Place(go, "Info", {0, 1}, {0, 1}, {500, 56}, {16, -152}), "", 22,
                           engine::TextAnchor::UpperLeft, {0.85f, 0.85f, 0.9f, 1});
    row->_IconCost = ui::Paint(ui::Place(go, "Price Icon", {1, 1}, {1, 1}, {36, 36}, {-230, -40}), ui::kGold);
    row->_IconCost->raycastTarget = false;
    row->_costText = ui::Label(ui::Place(go, "Price", {1, 1}, {1, 1}, {200, 40}, {-16, -38}), "", 30,
                               engine::TextAnchor::MiddleLeft, ui::kGold);
    row->_button_Buy =
        ui::CaptionButton(ui::Place(go, "Buy", {1, 0}, {1, 0}, {220, 80}, {-16, 16}), "Buy", ui::kGreen, 32);
    // Shares its place with Buy, so only one of the two should show. Buy is the one left active at
    // the start, unlike in the item panel, where all buttons begin hidden.
    row->_button_NotAvailable = ui::CaptionButton(ui::Place(go, "Not Available", {1, 0}, {1, 0}, {220, 80}, {-16, 16}),
                                                  "Can't buy", ui::kDim, 30);
    row->_button_NotAvailable->gameObject()->SetActive(false);
    // Rows begin hidden because AbilityView puts some of them in the same place.
    go->SetActive(false);
    return row;
}

game::UI_ModuleHandler* ModuleChoice(GameObject* canvas, const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    engine::RectTransform* rect = ui::Fill(canvas, kModuleChoiceName, {0, 0}, {1, 1});
    GameObject* go = rect->gameObject();
    // Switched off before the handler is added, so the component never sits on an active object
    // while its fields are still unset.
    go->SetActive(false);
    ui::Paint(rect, ui::kPanelBack);
    auto* screen = go->AddComponent<game::UI_ModuleHandler>();
    screen->allModules = catalogue;
    screen->_text_Name = ui::Label(ui::Place(go, "Kind", {0, 1}, {0, 1}, {600, 70}, {40, -24}), "", 52,
                                   engine::TextAnchor::MiddleLeft, kTitle);
    // Each entry pairs a handler field with its caption, and the loop below stores the new tab
    // through the pointer. The order here is the order on screen.
    const struct {
        engine::Ref<game::UniversalButton>* tab;
        const char* caption;
    } tabs[] = {{&screen->_Chassis, "Chassis"}, {&screen->_Captain, "Captain"}, {&screen->_Crew, "Crew"},
                {&screen->_Side, "Side"},       {&screen->_Top, "Top"},         {&screen->_Front, "Front"},
                {&screen->_Back, "Back"}};
    // Tabs are 220 wide and 240 apart, leaving gaps of 20. The seven start at 40, 280 and so on to
    // 1480, and the last ends at 1700.
    float x = 40;
    for (const auto& t : tabs) {
        *t.tab = Tab(go, t.caption, x);
        x += 240;
    }
    engine::RectTransform* list = ui::Place(go, "Items", {0, 1}, {0, 1}, {1000, 760}, {40, -270});
    screen->panelParent = ui::ScrollColumn(list, 12)->gameObject()->transform();
    screen->_ui_AbilityPanel = ItemPanel();
    // The list ends at 40 + 1000 = 1040, so starting at 1100 leaves a gap of 60.
    InfoBlock(go, {1100, -270}, screen->_itemIcon, screen->_text_NameDate, screen->_text_Title, screen->_text_Ability);
    // The listener holds a Ref and tests it before use, rather than keeping the raw pointer.
    // Closing only deactivates the screen, so it can be shown again without rebuilding.
    const engine::Ref<game::UI_ModuleHandler> ref(screen);
    ui::CaptionButton(ui::Place(go, "Close", {1, 1}, {1, 1}, {240, 80}, {-40, -20}), "Close", ui::kGold, 34)
        ->onClick.AddListener([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
    return screen;
}

game::UI_AbilityUpdater* AbilityView(GameObject* canvas, const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    engine::RectTransform* rect = ui::Fill(canvas, kAbilityViewName, {0, 0}, {1, 1});
    GameObject* go = rect->gameObject();
    // Hidden before the component is added, for the same reason as in ModuleChoice.
    go->SetActive(false);
    ui::Paint(rect, ui::kPanelBack);
    auto* view = go->AddComponent<game::UI_AbilityUpdater>();
    view->allModules = catalogue;
    view->_text_Name = ui::Label(ui::Place(go, "Kind", {0, 1}, {0, 1}, {600, 70}, {40, -24}), "", 52,
                                 engine::TextAnchor::MiddleLeft, kTitle);
    // One mark per mount; the one shown is lit.
    const struct {
        engine::Ref<engine::Image>* mark;
        const char* caption;
    } marks[] = {{&view->selector_Chassis, "Chassis"}, {&view->selector_Captain, "Captain"},
                 {&view->selector_Crew, "Crew"},       {&view->selector_Top, "Top"},
                 {&view->selector_Front, "Front"},     {&view->selector_Back, "Back"},
                 {&view->selector_SIDE, "Side"}};
    float x = 40;
    // These use the tab spacing of the choice screen but are plain labels with no button, so they
    // show the mount without switching it. Side comes last here, not fourth. The highlight is
    // created before the caption so that the text lies over it.
    for (const auto& m : marks) {
        GameObject* slot =
            ui::Place(go, std::string(m.caption) + " Mark", {0, 1}, {0, 1}, {220, 60}, {x, -130})->gameObject();
        *m.mark = Mark(slot, {220, 60});
        ui::Label(ui::Fill(slot, "Label", {0, 0}, {1, 1}), m.caption, 30, engine::TextAnchor::MiddleCenter);
        x += 240;
    }
    InfoBlock(go, {40, -270}, view->_itemIcon, view->_text_NameDate, view->_text_Title, view->_text_Ability);
    // Damage and Lives share one place, and so do Charges and Speed, so only one of each pair
    // should be active at a time. Rows are 220 high and 240 apart, which puts the three places at
    // -270, -510 and -750.
    view->_ui_Panel_damage = AbilityRow(go, "Damage", {900, -270});
    view->_ui_Panel_lives = AbilityRow(go, "Lives", {900, -270});
    view->_ui_Panel_charges = AbilityRow(go, "Charges", {900, -510});
    view->_ui_Panel_speed = AbilityRow(go, "Speed", {900, -510});
    view->_ui_Panel_cooldown = AbilityRow(go, "Cooldown", {900, -750});
    const engine::Ref<game::UI_AbilityUpdater> ref(view);
    ui::CaptionButton(ui::Place(go, "Close", {1, 1}, {1, 1}, {240, 80}, {-40, -20}), "Close", ui::kGold, 34)
        ->onClick.AddListener([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
    return view;
}

}  // namespace

PartsScreens BuildPartsScreens(GameObject* canvas, const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    PartsScreens screens;
    screens.moduleChoice = ModuleChoice(canvas, catalogue);
    screens.abilityView = AbilityView(canvas, catalogue);
    // Gives the upgrade view its link to the choice screen, which is why the choice screen is
    // built first.
    screens.abilityView->_ui_ModuleHandler = screens.moduleChoice;
    const engine::Ref<game::UI_ModuleHandler> choice(screens.moduleChoice);
    const engine::Ref<game::UI_AbilityUpdater> view(screens.abilityView);
    GameObject* choiceObject = screens.moduleChoice->gameObject();
    ui::CaptionButton(ui::Place(choiceObject, "Upgrade", {1, 0}, {1, 0}, {320, 90}, {-40, 30}), "Upgrade", ui::kGreen,
                      36)
        ->onClick.AddListener([choice, view] {
            if (!choice || !view) return;
            // The mount is read before the screen is hidden, so the value cannot depend on what
            // the handler does when it is deactivated.
            const game::Location mount = choice->openLocation;
            // Hiding comes first so that the two full-canvas screens do not lie over each other.
            // The listener does not activate the view itself but leaves that to OpenLocation.
            choice->gameObject()->SetActive(false);
            view->OpenLocation(mount);
        });
    return screens;
}

}  // namespace content
