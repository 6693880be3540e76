/*
 * Builds the upgrade screen, its HUD button and the castle-level dialog in code, and decides when
 * each may show. The helpers lay out rectangles and store the new widgets in the fields of the
 * game's UI components, leaving many texts empty at first. The U key, the HUD button and the Close
 * button all end in UpgradeScreenKeys::Toggle. It reads its references at the moment of the press,
 * so BuildUpgradeScreen can attach listeners before the last references are set. The screens share
 * one pause switch, so the handlers close one screen before they open another.
 */
#include "content/play/UpgradeScreen.h"

#include <string>

#include "content/play/PartsScreens.h"
#include "content/play/ScreenBits.h"
#include "content/play/StartScreen.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"
#include "game/ui/abilityhandler/new/UI_ModuleUniversal.h"
#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"
#include "game/ui/new/ChangingCastleLevel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

const engine::Color kRowBack{0.2f, 0.21f, 0.26f, 1.0f};

// An empty catalogue list gives null instead of reading a front element that does not exist.
// Otherwise the result shares ownership of the first entry with the list.
template <typename T>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& list) {
    return list.empty() ? nullptr : list.front();
}

// A buy button and its not-available twin in one place; only one of them shows at a time.
void BuyButtons(GameObject* parent, Vector2 size, Vector2 at, engine::Ref<engine::Button>& buy,
                engine::Ref<engine::Button>& notAvailable) {
    // Both buttons get the same anchor, size and position, so swapping them does not shift the
    // layout. A change to one placement has to be made to the other as well.
    buy = ui::CaptionButton(ui::Place(parent, "Buy", {1, 0}, {1, 0}, size, at), "Buy", ui::kGreen, 32);
    notAvailable =
        ui::CaptionButton(ui::Place(parent, "Not Available", {1, 0}, {1, 0}, size, at), "Can't buy", ui::kDim, 30);
    notAvailable->gameObject()->SetActive(false);
}

// A price: the currency's icon and the amount.
void Price(GameObject* parent, Vector2 at, engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& text) {
    icon = ui::Paint(ui::Place(parent, "Price Icon", {0, 0}, {0, 0}, {36, 36}, at), ui::kGold);
    icon->raycastTarget = false;
    // The text starts 46 to the right of the icon's left edge: 36 for the icon and a gap of 10. It
    // is 4 taller than the icon and sits 2 lower, which centres the two on each other.
    text = ui::Label(ui::Place(parent, "Price", {0, 0}, {0, 0}, {200, 40}, {at.x + 46, at.y - 2}), "", 30,
                     engine::TextAnchor::MiddleLeft, ui::kGold);
}

// One upgrade row of the given width: name, the value it goes to, the stat's description, then
// price and buy button along the bottom.
game::UI_UpdaterPanel* Row(GameObject* parent, const std::string& name, float width, Vector2 at) {
    engine::RectTransform* rect = ui::Place(parent, name, {0, 1}, {0, 1}, {width, 270}, at);
    ui::Paint(rect, kRowBack);
    GameObject* go = rect->gameObject();
    auto* row = go->AddComponent<game::UI_UpdaterPanel>();
    // Leaves a margin of 16 on both sides: a row 600 wide has 568 for its content, one 370 wide
    // has 338.
    const float inner = width - 32;
    row->_name = ui::Label(ui::Place(go, "Name", {0, 1}, {0, 1}, {inner, 40}, {16, -12}), "", 30,
                           engine::TextAnchor::UpperLeft, {1.0f, 0.85f, 0.4f, 1});
    engine::RectTransform* logo = ui::Place(go, "Auto", {0, 1}, {0, 1}, {14, 14}, {16, -71});
    ui::Paint(logo, {0.75f, 0.87f, 0.13f, 1})->raycastTarget = false;
    row->_autoLogo = logo->gameObject();
    // Starts at 40 to clear the marker and is 24 narrower than the other texts, so its right edge
    // still lines up with theirs: 40 + inner - 24 = 16 + inner.
    row->_itemInfo_Auto = ui::Label(ui::Place(go, "Value", {0, 1}, {0, 1}, {inner - 24, 40}, {40, -58}), "", 30,
                                    engine::TextAnchor::UpperLeft);
    // The height is tight. The text ends 104 + 88 = 192 below the row's top, and the buy button's
    // top edge is at 270 - 12 - 64 = 194. A taller text or button would make them overlap.
    row->_info = ui::Label(ui::Place(go, "Info", {0, 1}, {0, 1}, {inner, 88}, {16, -104}), "", 22,
                           engine::TextAnchor::UpperLeft, {0.85f, 0.85f, 0.9f, 1});
    Price(go, {16, 22}, row->_IconCost, row->_costText);
    BuyButtons(go, {150, 64}, {-16, 12}, row->_button_Buy, row->_button_NotAvailable);
    return row;
}

// An item card: icon, name and description, price, the level gate, buy, install and not-available
// buttons, and the three rows of the installed module under them.
engine::Prefab Card() {
    // The builder captures nothing and reaches everything through root, so it does not depend on
    // anything local to Card when it runs. The widgets and the component they are stored in belong
    // to the same card.
    return engine::Prefab("Item Card", [](GameObject& root) {
        engine::RectTransform* rect = engine::RectTransform::Of(&root);
        rect->SetSizeDelta({1160, 520});
        ui::Paint(rect, ui::kCardBack);
        auto* card = root.AddComponent<game::UI_ModuleUniversal>();
        engine::Image* icon = ui::Paint(ui::Place(&root, "Icon", {0, 1}, {0, 1}, {120, 120}, {20, -20}), ui::kDim);
        icon->raycastTarget = false;
        card->_itemIcon = icon;
        card->_itemName = ui::Label(ui::Place(&root, "Name", {0, 1}, {0, 1}, {620, 50}, {160, -18}), "", 38,
                                    engine::TextAnchor::UpperLeft, {1.0f, 0.85f, 0.4f, 1});
        card->_itemInfo = ui::Label(ui::Place(&root, "Description", {0, 1}, {0, 1}, {620, 120}, {160, -76}), "", 26,
                                    engine::TextAnchor::UpperLeft);
        GameObject* side = ui::Place(&root, "Offer", {1, 1}, {1, 1}, {320, 200}, {-20, -10})->gameObject();
        Price(side, {0, 120}, card->_IconCost, card->_costText);
        card->_notAvailableText = ui::Label(ui::Place(side, "Gate", {0, 1}, {0, 1}, {320, 80}, {0, 0}), "", 30,
                                            engine::TextAnchor::UpperLeft, {0.95f, 0.5f, 0.4f, 1});
        BuyButtons(side, {220, 70}, {0, 20}, card->_button_Buy, card->_button_NotAvailable);
        // Install takes the very place of Buy and Can't buy, so it starts hidden. Whatever shows
        // one of the three has to hide the other two.
        card->_button_Install =
            ui::CaptionButton(ui::Place(side, "Install", {1, 0}, {1, 0}, {220, 70}, {0, 20}), "Install", ui::kGold, 32);
        card->_button_Install->gameObject()->SetActive(false);
        // The rows hang under one parent so that a single switch hides all three. They start 220
        // down, which is CardHeight's header height, and end at 510 of the full 520. A change to
        // these sizes needs the same change in CardHeight.
        GameObject* rows = ui::Place(&root, "Upgrades", {0, 1}, {0, 1}, {1160, 290}, {0, -220})->gameObject();
        card->_upgradePanels = rows;
        // Each row is 370 wide and the next starts 385 further on, which leaves gaps of 15. The
        // last one ends at 1150 of the card's 1160.
        card->_ui_Updater_damage = Row(rows, "Damage", 370, {10, 0});
        card->_ui_Updater_charges = Row(rows, "Charges", 370, {395, 0});
        card->_ui_Updater_cooldown = Row(rows, "Cooldown", 370, {780, 0});
        root.AddComponent<CardHeight>()->rows = rows;
    });
}

// Fills the dialog's fields with a dimmed full-canvas backdrop and a panel of three choices. The
// component sits on the canvas and not on this backdrop, so hiding the backdrop does not switch
// the component off.
void LevelDialog(GameObject* canvas, game::ChangingCastleLevel* dialog) {
    engine::RectTransform* back = ui::Fill(canvas, kLevelDialogName, {0, 0}, {1, 1});
    // Paint is used here and not Picture, so the backdrop keeps taking presses and what lies under
    // it cannot be clicked through the dialog.
    ui::Paint(back, {0, 0, 0, 0.6f});
    GameObject* go = back->gameObject();
    engine::RectTransform* panel = ui::Place(go, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {1500, 620}, {0, 0});
    ui::Paint(panel, ui::kPanelBack);
    ui::Label(ui::Place(panel->gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {1400, 70}, {0, -24}),
              "A new castle level: choose its extra", 48, engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.4f, 1});
    // The table holds the addresses of the dialog's own Ref fields, so the loop writes straight
    // into them. Cards 440 wide at steps of 480 leave gaps of 40 and span -700 to 700, inside the
    // panel's 1500.
    const struct {
        const char* caption;
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Text>* preview;
        float x;
    } options[] = {{"Armour", &dialog->buttonSelect_Armor, &dialog->textInfo_Armor, -480},
                   {"Custom", &dialog->buttonSelect_Custom, &dialog->textInfo_Custom, 0},
                   {"Speed", &dialog->buttonSelect_Speed, &dialog->textInfo_Speed, 480}};
    for (const auto& option : options) {
        engine::RectTransform* card =
            ui::Place(panel->gameObject(), option.caption, {0.5f, 0}, {0.5f, 0}, {440, 440}, {option.x, 40});
        ui::Paint(card, ui::kCardBack);
        *option.preview =
            ui::Label(ui::Place(card->gameObject(), "Preview", {0.5f, 1}, {0.5f, 1}, {400, 200}, {0, -30}), "", 32,
                      engine::TextAnchor::UpperLeft);
        *option.button =
            ui::CaptionButton(ui::Place(card->gameObject(), "Choose", {0.5f, 0}, {0.5f, 0}, {400, 100}, {0, 20}),
                              option.caption, ui::kGold);
    }
    dialog->_uiChangingCastleLevel = go;
    go->SetActive(false);
}

}  // namespace

void UpgradeScreenKeys::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) Toggle();
}

// One press does one thing: it closes the upgrade screen, else one older screen, else tries to
// open the upgrade screen. With both older screens showing, it takes two presses to close them.
void UpgradeScreenKeys::Toggle() {
    game::UI_UniversalUpdater* upgrades = screen.Get();
    if (!upgrades) return;
    // Closing has to come before the pause test further down. The open screen holds the pause
    // itself, so with the test first the key could no longer close it.
    if (upgrades->IsOpen()) {
        upgrades->Close();
        return;
    }
    for (const engine::Ref<GameObject>* other : {&moduleChoice, &abilityView})
        if (GameObject* go = other->Get(); go && go->activeSelf()) {
            go->SetActive(false);
            return;
        }
    // From here on the press can only mean opening, so each remaining test is a reason to refuse.
    // A reference that is not set does not block.
    if (const StartScreen* start = startScreen.Get(); start && start->InTheWay()) return;
    if (const game::ChangingCastleLevel* dialog = levelDialog.Get(); dialog && dialog->IsOpen()) return;
    // One pause switch for everything: a screen opened over another pause would end it on closing.
    if (game::GameCicle::Instance && game::GameCicle::Instance->pauseStatus) return;
    upgrades->Open();
}

// Any change above zero asks for a level up, and everything else, zero included, for a level down.
// The size of the change is not used.
void UpgradeScreenKeys::ChangeLevel(int change) {
    // The screen is closed before the dialog opens, since closing it afterwards would release a
    // pause the dialog relies on. It closes even when there is no dialog to open.
    if (game::UI_UniversalUpdater* upgrades = screen.Get()) upgrades->Close();
    game::ChangingCastleLevel* dialog = levelDialog.Get();
    if (!dialog) return;
    if (change > 0)
        dialog->LevelUp();
    else
        dialog->LevelDown();
}

// Runs after the frame's Update calls, so rows switched there change the card's height in the same
// frame. Missing rows count as hidden. The size is written only when it differs; the exact
// comparison works because the height is one of two fixed values.
void CardHeight::LateUpdate() {
    const GameObject* shown = rows.Get();
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    const float height = shown && shown->activeSelf() ? withRows : header;
    if (rect->sizeDelta().y != height) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// With no wallet yet, the label keeps its last text, which is empty at first.
void WalletLine::Update() {
    const game::ResourceManager* wallet = game::ResourceManager::_instance;
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!wallet || !text) return;
    text->text =
        engine::Format("Gold {0}   Rubies {1}   Diamonds {2}", wallet->Gold(), wallet->Rubies(), wallet->Diamonds());
}

// The catalogue may be null: the screen is still built, but its five data fields stay unset. The
// canvas is used without a test and must exist. The returned component lives on the canvas.
UpgradeScreenKeys* BuildUpgradeScreen(GameObject* canvas, const std::shared_ptr<game::AllCastleFeatures>& catalogue,
                                      StartScreen* startScreen) {
    // The HUD button first, so the screen covers it.
    engine::Button* hudButton = ui::CaptionButton(
        ui::Place(canvas, "Upgrades Button", {0, 1}, {0, 1}, {300, 80}, {250, -200}), "Upgrades (U)", ui::kGold, 36);
    engine::RectTransform* rect = ui::Fill(canvas, kUpgradeScreenName, {0, 0}, {1, 1});
    GameObject* go = rect->gameObject();
    // Built switched off, so enabling it first is the opening that pauses.
    go->SetActive(false);
    ui::Paint(rect, ui::kPanelBack);
    auto* screen = go->AddComponent<game::UI_UniversalUpdater>();
    screen->allModules = catalogue;
    ui::Label(ui::Place(go, "Title", {0.5f, 1}, {0.5f, 1}, {900, 70}, {0, -24}), "Upgrades", 56,
              engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.4f, 1});
    ui::Label(ui::Place(go, "Wallet", {0, 1}, {0, 1}, {640, 50}, {40, -40}), "", 32, engine::TextAnchor::MiddleLeft,
              ui::kGold)
        ->gameObject()
        ->AddComponent<WalletLine>();

    ui::Label(ui::Place(go, "Castle", {0, 1}, {0, 1}, {600, 50}, {40, -130}), "Castle", 40,
              engine::TextAnchor::MiddleLeft);
    // The castle's three rows are 270 high and placed 285 apart, leaving gaps of 15. They end at x
    // 640, 50 short of the module list.
    screen->_ui_Updater_lives = Row(go, "Lives", 600, {40, -190});
    screen->_ui_Updater_speed = Row(go, "Speed", 600, {40, -475});
    screen->_ui_Updater_Tank = Row(go, "Tank", 600, {40, -760});

    engine::RectTransform* list = ui::Place(go, "Modules", {0, 1}, {0, 1}, {1180, 830}, {690, -130});
    screen->cardParent = ui::ScrollColumn(list, 20)->gameObject()->transform();
    screen->_ui_ModuleUniversal = Card();
    if (catalogue) {
        screen->_crewData = First(catalogue->crew_AllData);
        screen->_topData = First(catalogue->module_All_Top);
        screen->_frontData = First(catalogue->module_All_Front);
        screen->_sideData = First(catalogue->module_All_Side);
        screen->_backData = First(catalogue->module_All_Back);
    }
    screen->OpenCrewLv = 1;
    screen->OpenTopLv = 1;
    screen->OpenFrontLv = 1;
    screen->OpenSideLv = 2;
    screen->OpenBackLv = 3;

    // The key handler sits on the canvas, not on the screen. The screen's object is off while
    // closed and gets no updates then, so a handler there could not open it.
    auto* keys = canvas->AddComponent<UpgradeScreenKeys>();
    keys->screen = screen;
    keys->startScreen = startScreen;
    // The listeners hold a Ref and test it on each press, so a button that outlives the handler
    // does nothing instead of using a dead pointer.
    const engine::Ref<UpgradeScreenKeys> ref(keys);
    hudButton->onClick.AddListener([ref] {
        if (ref) ref->Toggle();
    });
    ui::CaptionButton(ui::Place(go, "Close", {1, 1}, {1, 1}, {260, 80}, {-40, -30}), "Close (U)", ui::kGold, 34)
        ->onClick.AddListener([ref] {
            if (ref) ref->Toggle();
        });
    ui::CaptionButton(ui::Place(go, "Level Up", {1, 0}, {1, 0}, {300, 80}, {-40, 30}), "Castle level up", ui::kGold, 30)
        ->onClick.AddListener([ref] {
            if (ref) ref->ChangeLevel(+1);
        });
    ui::CaptionButton(ui::Place(go, "Level Down", {1, 0}, {1, 0}, {300, 80}, {-360, 30}), "Castle level down",
                      ui::kGold, 30)
        ->onClick.AddListener([ref] {
            if (ref) ref->ChangeLevel(-1);
        });

    const PartsScreens parts = BuildPartsScreens(canvas, catalogue);
    keys->moduleChoice = parts.moduleChoice->gameObject();
    keys->abilityView = parts.abilityView->gameObject();
    const engine::Ref<game::UI_ModuleHandler> choice(parts.moduleChoice);
    ui::CaptionButton(ui::Place(go, "All Parts", {1, 0}, {1, 0}, {300, 80}, {-680, 30}), "All parts", ui::kGold, 30)
        ->onClick.AddListener([ref, choice] {
            // The upgrade screen gives up the pause before the chassis list opens. In the opposite
            // order its closing would end the pause under the newly opened list.
            if (ref && ref->screen) ref->screen->Close();
            if (choice) choice->OpenChassis();
        });

    auto* dialog = canvas->AddComponent<game::ChangingCastleLevel>();
    // Built after the upgrade screen on the same canvas, so the dialog is drawn over it.
    LevelDialog(canvas, dialog);
    keys->levelDialog = dialog;
    return keys;
}

}  // namespace content
