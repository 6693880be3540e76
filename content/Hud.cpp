/*
 * Builds the screen overlay of a run in code. One canvas object carries the UI_Manager registry,
 * and the helpers hang groups of widgets under that canvas and store in the registry the pointers
 * game code later drives them through. The registry is therefore added before the bars, the
 * ability buttons and the lose panel, which write into its fields. Widgets only get their starting
 * look here, several of them disabled, and nothing in this code refreshes them afterwards.
 * Children made later under the same parent draw on top, so the order of creation matters
 * throughout.
 */
#include "content/Hud.h"

#include <string>

#include "content/hud/HudIcons.h"
#include "content/hud/StatusWidgets.h"
#include "content/play/UiBits.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/control/JoysticInput.h"
#include "game/core/gamecore/GameManager.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

using ui::Fill;
using ui::Label;
using ui::Paint;
using ui::Picture;
using ui::Place;

const engine::Color kButtonBack{0.08f, 0.08f, 0.1f, 0.8f};
const engine::Color kAutoRing{0.55f, 0.85f, 1.0f, 1};
const engine::Color kManualRing{1.0f, 0.8f, 0.25f, 1};
// The part size also sets the height of the parts row, the artifact button size (84 * 0.8 = 67.2)
// and the offsets of the rows above, so changing it moves the whole stack.
constexpr float kPartButtonSize = 84;
constexpr float kManualButtonSize = 128;

// A bar whose fill the HUD registry drives: a dark back, a coloured fill and an optional read-out.
game::AbilityButton* Bar(GameObject* canvas, const std::string& name, Vector2 position, const engine::Color& color,
                         bool withText) {
    // Anchor and pivot are both the top right corner, so negative positions move the bar inwards
    // from it.
    engine::RectTransform* back = Place(canvas, name, {1, 1}, {1, 1}, {420, 44}, position);
    Paint(back, {0.08f, 0.08f, 0.1f, 0.75f});
    auto* bar = back->gameObject()->AddComponent<game::AbilityButton>();
    engine::Image* fill = Paint(Fill(back->gameObject(), "Fill", {0, 0}, {1, 1}), color);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    // The fill is decoration and must not catch pointer presses.
    fill->raycastTarget = false;
    bar->filled = fill;
    if (withText) {
        bar->text = Label(Fill(back->gameObject(), "Value", {0, 0}, {1, 1}), "", 30, engine::TextAnchor::MiddleCenter);
    }
    return bar;
}

// The parts of a round ability button: a dark back, the progress ring (a radial fill behind the
// icon), the icon and, on top, the dimming mark of a recharging ability.
game::AbilityButton* AbilityFace(GameObject* go, float size, const engine::Color& ring) {
    // The size passed in drives every part of the face: the ring is as wide as the back, and the
    // icon is 0.72 * 0.85 of it, about 51 units on a part button of 84 and 78 on a manual button
    // of 128.
    engine::RectTransform::Of(go)->SetSizeDelta({size, size});
    // The back takes the presses of a pressable button.
    Paint(engine::RectTransform::Of(go), kButtonBack)->sprite = kDiscPicture;
    auto* button = go->AddComponent<game::AbilityButton>();
    engine::Image* fill = Picture(Place(go, "Filled", {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, {0, 0}), ring);
    fill->sprite = kRingPicture;
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->fillOrigin = 2;
    // The registry's users reach the ring and the icon only through these component fields, so a
    // new part of the face has to be stored here as well.
    button->filled = fill;
    const float inner = size * 0.72f;
    button->icon =
        Picture(Place(go, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {inner * 0.85f, inner * 0.85f}, {0, 0}), {1, 1, 1, 1});
    return button;
}

// A fixed button of one part of the castle; the mounts and the crew show a lock mark until a
// module is bound.
game::AbilityButton* PartButton(GameObject* row, const std::string& name, bool locked) {
    GameObject* go = row->AddChild(name);
    game::AbilityButton* button = AbilityFace(go, kPartButtonSize, kAutoRing);
    // Added after the icon, so the mark lies over it. For an unlocked button iconBlock is left as
    // the component set it.
    if (locked)
        button->iconBlock = Picture(
            Place(go, "Block", {0.5f, 0.5f}, {0.5f, 0.5f}, {kPartButtonSize * 0.4f, kPartButtonSize * 0.4f}, {0, 0}),
            {0.35f, 0.35f, 0.4f, 1});
    // Hidden until the castle binds a part to it.
    button->icon->SetEnabled(false);
    // The dark back stays visible, and the lock mark too where there is one, so an unbound slot
    // still holds its place in the row.
    button->filled->SetEnabled(false);
    return button;
}

// The template of the per-module buttons that fire the module's manual ability.
engine::Prefab ManualTemplate() {
    // The builder captures nothing and reads only constants, so it does not depend on the HUD
    // objects that existed when the template was made.
    return engine::Prefab(kManualButtonName, [](GameObject& root) {
        game::AbilityButton* button = AbilityFace(&root, kManualButtonSize, kManualRing);
        button->button = root.AddComponent<engine::Button>();
        // The dimming disc is 128 * 0.74, about 95 units: wide enough to cover the 78 unit icon
        // while the outer part of the ring stays clear of it.
        button->deSelect = Picture(Place(&root, "DeSelect", {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {kManualButtonSize * 0.74f, kManualButtonSize * 0.74f}, {0, 0}),
                                   {0, 0, 0, 0.55f});
        button->deSelect->sprite = kDiscPicture;
        // Starts off, so a new button looks ready until something enables the mark.
        button->deSelect->SetEnabled(false);
    });
}

// The template of the per-artifact buttons.
engine::Prefab ArtifactTemplate() {
    // The same face as a part button at 0.8 of its size, without a Button component, as an
    // artifact button is not pressed here.
    return engine::Prefab(kArtifactButtonName,
                          [](GameObject& root) { AbilityFace(&root, kPartButtonSize * 0.8f, kAutoRing); });
}

// A row that lays its children out from the right.
GameObject* Row(GameObject* canvas, const std::string& name, float height, float y) {
    // Anchored to the bottom right corner, 30 units in. With 14 units between buttons, the seven
    // part buttons take 672 of the 1200 units, and eight manual buttons take 1122; a ninth would
    // not fit.
    engine::RectTransform* rect = Place(canvas, name, {1, 0}, {1, 0}, {1200, height}, {-30, y});
    auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::TextAnchor::LowerRight;
    return rect->gameObject();
}

// Stacks three rows upwards from the bottom edge with 20 units between them: parts from 20 to 104,
// manual abilities from 124 to 252, artifacts from 272 to about 339.
void AbilityButtons(GameObject* canvas, game::UI_Manager* registry) {
    GameObject* parts = Row(canvas, "Parts", kPartButtonSize, 20);
    registry->_chassis = PartButton(parts, "Chassis", false);
    registry->_captain = PartButton(parts, "Captain", false);
    registry->_crew = PartButton(parts, "Crew", true);
    registry->_modul_TOP = PartButton(parts, "Top", true);
    registry->_modul_FRONT = PartButton(parts, "Front", true);
    registry->_modul_BACK = PartButton(parts, "Back", true);
    registry->_modul_SIDE = PartButton(parts, "Side", true);

    // These two rows start empty. The registry receives a template and the row to put its copies
    // in, and both are needed before a module or artifact can get a button.
    registry->filledModul_ManualPref = ManualTemplate();
    registry->filledModul_ManualParent =
        Row(canvas, kAbilityRowName, kManualButtonSize, 40 + kPartButtonSize)->transform();
    registry->filledArtifactPref = ArtifactTemplate();
    registry->filledArtifactParent =
        Row(canvas, "Artifacts", kPartButtonSize * 0.8f, 60 + kPartButtonSize + kManualButtonSize)->transform();
}

// The touch area covers the left half of the screen up to three quarters of its height; the
// visible stick is a smaller group inside it.
void Joystick(GameObject* canvas) {
    // Built switched off so the designer values are in place when the joystick wakes up.
    engine::RectTransform* area = Fill(canvas, "Joystick", {0, 0}, {0.5f, 0.75f});
    GameObject* areaObject = area->gameObject();
    areaObject->SetActive(false);
    // Fully transparent: the area needs an image to receive presses, but should not be seen.
    Paint(area, {1, 1, 1, 0});

    engine::RectTransform* content = Place(areaObject, "Content", {0, 0}, {0.5f, 0.5f}, {240, 240}, {260, 260});
    engine::RectTransform* zone =
        Place(content->gameObject(), "Boost Zone", {0.5f, 0.5f}, {0.5f, 0.5f}, {330, 330}, {0, 0});
    engine::Image* boostZone = Paint(zone, {1.0f, 0.85f, 0.2f, 0.12f});
    engine::Image* base = Paint(Place(content->gameObject(), "Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 240}, {0, 0}),
                                {0.1f, 0.1f, 0.12f, 0.35f});
    engine::Image* boost = Paint(Place(content->gameObject(), "Boost", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 260}, {0, 0}),
                                 {1.0f, 0.5f, 0.1f, 0.3f});
    engine::Image* stick =
        Paint(Place(content->gameObject(), "Stick", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}), {1, 1, 1, 0.6f});
    // The pictures let presses through to the area behind them, which carries the joystick
    // component.
    for (engine::Image* image : {boostZone, base, boost, stick}) image->raycastTarget = false;
    boostZone->SetEnabled(false);
    boost->SetEnabled(false);

    auto* joystick = areaObject->AddComponent<game::JoysticInput>();
    joystick->image = base;
    joystick->stickImage = stick;
    joystick->boostImage = boost;
    joystick->boostZone = boostZone;
    joystick->content = content;
    joystick->useBoost = true;
    // Lies between the half width of the base (120) and that of the boost zone picture (165), so
    // boosting starts outside the base but inside the drawn zone. Keep the three in step when
    // resizing.
    joystick->boostRadius = 150.0f;
    areaObject->SetActive(true);
}

// The panel component sits on the outer object with the background, while the message and button
// hang under a separate content object, so the panel can handle the two apart.
void LosePanel(GameObject* canvas, game::UI_Manager* registry) {
    engine::RectTransform* panelRect = Fill(canvas, kLosePanelName, {0, 0}, {1, 1});
    GameObject* panelObject = panelRect->gameObject();
    auto* panel = panelObject->AddComponent<game::UI_Lose_Panel>();
    panel->_bg = Paint(panelRect, {0.05f, 0.03f, 0.05f, 0.95f});

    GameObject* all = Fill(panelObject, "Content", {0, 0}, {1, 1})->gameObject();
    Label(Place(all, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {1400, 160}, {0, 140}), "Замок пал", 96,
          engine::TextAnchor::MiddleCenter, {0.95f, 0.3f, 0.25f, 1});
    engine::RectTransform* buttonRect = Place(all, "Restart", {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 120}, {0, -80});
    // The manager is looked up at the moment of the click and not captured, so the handler holds
    // no stale pointer and does nothing when there is no manager.
    ui::CaptionButton(buttonRect, "Заново (Enter)", {0.85f, 0.7f, 0.25f, 1}, 48)->onClick.AddListener([] {
        if (game::GameManager::Instance) game::GameManager::Instance->Restart();
    });
    panel->_all = all;
    panel->_triggerZone = buttonRect->gameObject();
    // Switched off only after all fields are set. From then on the registry's pointer is the way
    // to reach the panel and show it.
    panelObject->SetActive(false);
    registry->_ui_Lose_Panel = panel;
}

}  // namespace

void BuildHud(engine::Engine& engine) {
    GameObject* canvasObject = engine.CreateGameObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    // All sizes and positions in the HUD are in units of this 1920 by 1080 screen and scale with
    // the real one.
    canvas->referenceResolution = {1920, 1080};

    // Texts over the scene sit on a backdrop, so they read over sky and grass alike.
    engine::RectTransform* title = Place(canvasObject, kTitleLabelName, {0.5f, 1}, {0.5f, 1}, {300, 84}, {0, -24});
    Picture(title, kButtonBack);
    Label(Fill(title->gameObject(), "Text", {0, 0}, {1, 1}), "Замок", 60, engine::TextAnchor::MiddleCenter);
    engine::RectTransform* keys = Place(canvasObject, "Keys", {0, 0}, {0, 0}, {1040, 44}, {30, 16});
    Picture(keys, kButtonBack);
    Label(Fill(keys->gameObject(), "Text", {0, 0}, {1, 1}),
          "W A S D: ход   Shift: рывок   L: ноги   K: урон   P: пауза   Enter: заново", 26,
          engine::TextAnchor::MiddleCenter, {1, 1, 1, 0.85f});

    auto* registry = canvasObject->AddComponent<game::UI_Manager>();
    registry->filledHealth = Bar(canvasObject, "Health", {-30, -30}, {0.85f, 0.15f, 0.15f, 1}, true);
    // The health bar ends 74 units below the top edge (30 + 44), so starting at 84 leaves a gap of
    // 10.
    registry->filledBoost = Bar(canvasObject, "Boost Stamina", {-30, -84}, {0.95f, 0.75f, 0.2f, 1}, false);

    AbilityButtons(canvasObject, registry);
    BuildStatusWidgets(canvasObject);

    // The lose panel comes last so that, once shown, it covers everything else on the canvas.
    Joystick(canvasObject);
    LosePanel(canvasObject, registry);
}

}  // namespace content
