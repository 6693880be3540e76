/*
 * Builds the status part of the HUD: wallet counters, experience bar, tank load panel and stamina
 * ring on a canvas it is given, and a delivery label on a canvas of its own. The code here lays
 * out rectangles, images and texts, then stores them in the fields of game components, which are
 * the ones to work with them afterwards. Where a component needs its parts when it wakes, its
 * object is switched off first, filled in and switched on last, and that order has to be kept.
 */
#include "content/hud/StatusWidgets.h"

#include <string>

#include "content/hud/HudIcons.h"
#include "content/play/UiBits.h"
#include "content/play/WorldLabel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/castle/bank/ResourceCollectionArea.h"
#include "game/ui/Resurs_UI.h"
#include "game/ui/TankResourcesUI.h"
#include "game/ui/UIOverlay.h"
#include "game/ui/UI_ProgressPlayer.h"
#include "game/ui/UI_Status_Resource.h"
#include "game/ui/Ui_Stamina.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using ui::Fill;
using ui::Label;
using ui::Picture;
using ui::Place;

// Shared dark backing of the widgets, translucent so the scene stays visible behind them.
const engine::Color kBackdrop{0.06f, 0.06f, 0.08f, 0.72f};

// A wallet counter: backdrop, the currency's icon and its banked amount.
void WalletCounter(GameObject* row, game::ResourceType type, const char* name) {
    // Only the size is set, since the row's layout group places the counters.
    engine::RectTransform* rect = engine::RectTransform::Of(row->AddChild(name));
    rect->SetSizeDelta({190, 64});
    Picture(rect, kBackdrop);
    auto* status = rect->gameObject()->AddComponent<game::UI_Status_Resource>();
    status->type = type;
    status->_itemIcon =
        Picture(Place(rect->gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {48, 48}, {10, 0}), {1, 1, 1, 1});
    // The icon takes 10 to 58 and the value 66 to 186 of the 190 units, so a wider amount has just
    // 4 units to spare.
    status->_text_value = Label(Place(rect->gameObject(), "Value", {0, 0.5f}, {0, 0.5f}, {120, 56}, {66, 0}), "0", 36,
                                engine::TextAnchor::MiddleLeft);
}

void Wallet(GameObject* canvas) {
    GameObject* row = Place(canvas, "Wallet", {0, 1}, {0, 1}, {620, 64}, {30, -24})->gameObject();
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Three counters of 190 with two gaps of 12 take 594 units, which fits the row's 620 and
    // equals the width of the experience bar below.
    layout->spacing = 12;
    WalletCounter(row, game::ResourceType::Gold, "Gold");
    WalletCounter(row, game::ResourceType::Rubies, "Rubies");
    WalletCounter(row, game::ResourceType::Diamonds, "Diamonds");
}

void ExperienceBar(GameObject* canvas) {
    // The wallet ends 88 units below the top edge (24 + 64), so starting at 100 leaves the same
    // gap of 12 as between the counters.
    engine::RectTransform* back = Place(canvas, "Experience", {0, 1}, {0, 1}, {594, 46}, {30, -100});
    Picture(back, kBackdrop);
    GameObject* go = back->gameObject();
    // Switched on once its parts are set, so its first frame finds them.
    go->SetActive(false);
    auto* bar = go->AddComponent<game::UI_ProgressPlayer>();
    engine::RectTransform* badge = Place(go, "Level", {0, 0.5f}, {0, 0.5f}, {70, 46}, {0, 0});
    Picture(badge, {0.35f, 0.2f, 0.6f, 1});
    bar->levelText =
        Label(Fill(badge->gameObject(), "Value", {0, 0}, {1, 1}), "1", 32, engine::TextAnchor::MiddleCenter);
    // Starts 8 units after the 70 wide level badge and ends at 588, 6 short of the backdrop's
    // edge.
    engine::RectTransform* track = Place(go, "Track", {0, 0.5f}, {0, 0.5f}, {510, 30}, {78, 0});
    Picture(track, {0.15f, 0.12f, 0.2f, 1});
    engine::Image* fill = Picture(Fill(track->gameObject(), "Fill", {0, 0}, {1, 1}), {0.62f, 0.4f, 0.95f, 1});
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    bar->progressBarFill = fill;
    bar->amountText =
        Label(Fill(track->gameObject(), "Amount", {0, 0}, {1, 1}), "", 24, engine::TextAnchor::MiddleCenter);
    // Shares the track with the centred amount. Stopping at 0.98 of the width keeps the
    // right-aligned text about 10 units from the end.
    bar->percentageText =
        Label(Fill(track->gameObject(), "Percent", {0, 0}, {0.98f, 1}), "", 24, engine::TextAnchor::MiddleRight);
    go->SetActive(true);
}

// A carried-currency counter of the tank panel; shown while the tank holds some of it.
engine::Prefab TankCounter() {
    // A recipe, not an object: it captures nothing, so it can run after this function has
    // returned, and its component is wired to parts made in the same run.
    return engine::Prefab("Carried", [](GameObject& root) {
        engine::RectTransform* rect = engine::RectTransform::Of(&root);
        rect->SetSizeDelta({130, 48});
        Picture(rect, kBackdrop);
        auto* counter = root.AddComponent<game::Resurs_UI>();
        counter->_itemIcon = Picture(Place(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {36, 36}, {8, 0}), {1, 1, 1, 1});
        counter->_text_value = Label(Place(&root, "Value", {0, 0.5f}, {0, 0.5f}, {80, 44}, {50, 0}), "", 30,
                                     engine::TextAnchor::MiddleLeft);
        // Starts hidden, so an instance has to be switched on before it can be seen.
        root.SetActive(false);
    });
}

void TankPanel(GameObject* canvas) {
    // The panel's component stays awake on its holder; only the shown part comes and goes.
    GameObject* holder = Place(canvas, kTankPanelName, {1, 1}, {1, 1}, {420, 110}, {-30, -140})->gameObject();
    // Kept off until the end, so the panel's component wakes with its slider, texts and counter
    // template already set.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<game::TankResourcesUI>();
    GameObject* go = Fill(holder, "Shown", {0, 0}, {1, 1})->gameObject();
    panel->_uiTank = go;

    // The bar takes the top 44 units and the counters start at 54, ending at 102 of the panel's
    // 110.
    engine::RectTransform* barRect = Place(go, "Load", {0, 1}, {0, 1}, {420, 44}, {0, 0});
    Picture(barRect, kBackdrop);
    panel->fullImage = Picture(Fill(barRect->gameObject(), "Full", {0, 0}, {1, 1}), {0.9f, 0.2f, 0.1f, 0.6f});
    // The red overlay covers the whole bar and starts hidden, leaving the plain load visible.
    panel->fullImage->SetEnabled(false);
    engine::RectTransform* fillArea = Fill(barRect->gameObject(), "Fill Area", {0, 0}, {1, 1});
    // Insets the fill by 6 units on each side, so the backdrop frames it: 408 x 32 inside 420 x
    // 44.
    fillArea->SetOffsetMin({6, 6});
    fillArea->SetOffsetMax({-6, -6});
    engine::Image* fill = Picture(Fill(fillArea->gameObject(), "Fill", {0, 0}, {1, 1}), {0.95f, 0.75f, 0.2f, 1});
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    auto* slider = barRect->gameObject()->AddComponent<engine::Slider>();
    // The slider is for display; the player must not be able to drag the load.
    slider->interactable = false;
    slider->fillRect = engine::RectTransform::Of(fill->gameObject());
    slider->SetValue(0.0f);
    panel->slider = slider;
    panel->_text_slider =
        Label(Fill(barRect->gameObject(), "Text", {0, 0}, {1, 1}), "", 28, engine::TextAnchor::MiddleCenter);

    GameObject* counters = Place(go, "Carried", {0, 1}, {0, 1}, {420, 48}, {0, -54})->gameObject();
    auto* layout = counters->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    // Counters gather at the right, the side of the screen the panel hangs on. Three of them take
    // 3 x 130 + 2 x 10 = 410 of the 420 units; a fourth would not fit.
    layout->childAlignment = engine::TextAnchor::UpperRight;
    // The panel gets the template and the parent for its counters; none is created here.
    panel->resurs_UI = TankCounter();
    panel->resurs_UIParent = counters->transform();
    // Shown from the start of a run.
    go->SetActive(false);
    holder->SetActive(true);
}

void StaminaRing(GameObject* canvas) {
    // Anchored to the canvas's lower left corner with the pivot in the middle, so a position
    // measured from that corner is where the ring's centre lands.
    engine::RectTransform* rect = Place(canvas, kStaminaRingName, {0, 0}, {0.5f, 0.5f}, {96, 96}, {0, 0});
    GameObject* go = rect->gameObject();
    // Built switched off so its parts are set when it wakes; it then hides itself until a run.
    go->SetActive(false);
    auto* ring = go->AddComponent<game::Ui_Stamina>();
    Picture(Fill(go, "Back", {0, 0}, {1, 1}), {0.05f, 0.05f, 0.05f, 0.6f})->sprite = kDiscPicture;
    engine::Image* green = Picture(Fill(go, "Green", {0, 0}, {1, 1}), {0.3f, 0.95f, 0.35f, 0.95f});
    green->type = engine::ImageType::Filled;
    green->fillMethod = engine::FillMethod::Radial360;
    green->fillOrigin = 2;
    green->sprite = kRingPicture;
    ring->_green_Stamina = green;
    // Covers the whole ring and holds the marker at its top edge, so turning this rectangle about
    // its centre carries the marker round the rim.
    engine::RectTransform* turn = Fill(go, "Marker Turn", {0, 0}, {1, 1});
    ring->_green_Stamina_Rect = turn;
    // The ring's band lies about 1 to 12.5 units in from the edge of the 96 unit square, so a
    // marker 20 tall crosses it completely.
    ring->_red_Stamina =
        Picture(Place(turn->gameObject(), "Marker", {0.5f, 1}, {0.5f, 1}, {14, 20}, {0, 0}), {1.0f, 0.2f, 0.15f, 1});
    ring->_red_Stamina->SetEnabled(false);
    engine::RectTransform* caption = Place(go, "Label", {0.5f, 0}, {0.5f, 1}, {100, 30}, {0, -4});
    Picture(caption, kBackdrop);
    Label(Fill(caption->gameObject(), "Text", {0, 0}, {1, 1}), "Рывок", 24, engine::TextAnchor::MiddleCenter);
    go->SetActive(true);

    // Sits on the canvas rather than on the ring, so it is not switched off when the ring hides.
    auto* overlay = canvas->AddComponent<game::UIOverlay>();
    overlay->_stamina_UI = go;
    // Beside the castle rather than over it; bigger castles stand taller and wider.
    overlay->_offset_Lv = {{130, 20, 0}, {140, 30, 0}, {150, 40, 0}, {160, 50, 0}};
}

}  // namespace

// The four widgets do not depend on each other. Call this once per canvas, as each call adds
// another full set.
void BuildStatusWidgets(GameObject* canvas) {
    Wallet(canvas);
    ExperienceBar(canvas);
    TankPanel(canvas);
    StaminaRing(canvas);
}

void AddGoalLabel(engine::Engine& engine, game::ResourceCollectionArea& area, const engine::Vector3& offset) {
    engine::GameObject* canvasObject = engine.CreateGameObject("Delivery Goal");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Sizes below are in units of a 1920 x 1080 screen and scale with the real one.
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // The pivot is the middle of the lower edge, so the label stands on the point it follows
    // instead of covering it.
    engine::RectTransform* rect = ui::Place(canvasObject, "Goal", {0, 0}, {0.5f, 0}, {300, 64}, {0, 0});
    ui::Picture(rect, {0.06f, 0.06f, 0.08f, 0.72f});
    engine::GameObject* go = rect->gameObject();
    // The caption's box ends at 152, the icon runs from 150 to 194 and the value from 200 to the
    // right edge at 300, so a longer caption would need a wider panel.
    ui::Label(ui::Place(go, "Caption", {0, 0.5f}, {0, 0.5f}, {140, 56}, {12, 0}), "Доставь", 32,
              engine::TextAnchor::MiddleLeft);
    // The area receives the icon and the text directly, while the caption is fixed and needs no
    // reference.
    area._itemIcon = ui::Picture(ui::Place(go, "Icon", {0, 0.5f}, {0, 0.5f}, {44, 44}, {150, 0}), {1, 1, 1, 1});
    area._text_value = ui::Label(ui::Place(go, "Value", {0, 0.5f}, {0, 0.5f}, {100, 56}, {200, 0}), "", 36,
                                 engine::TextAnchor::MiddleLeft);
    // Added to the panel, not to the canvas object, so the panel moves within a canvas that stays
    // put.
    auto* follow = go->AddComponent<WorldLabel>();
    follow->target = area.transform();
    follow->offset = offset;
}

}  // namespace content
