/*
 * Builds the castle panel under the start screen's object and connects it to a BuilderCastleUI
 * component added to that same object. Two local helpers supply the parts: tab buttons made on the
 * spot, and a prefab that describes one grid item. Once the panel is laid out, the start screen's
 * existing "Hint" and "Play" children are moved onto it, so the play button doubles as the
 * builder's start button. Control comes back through OnStartRun, whose listener asks the start
 * screen to let the player in.
 */
#include "content/play/CastleBuilderScreen.h"

#include <string>

#include "content/play/ScreenBits.h"
#include "content/play/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/AllCastleFeatures.h"
#include "game/ui/new/BuilderCastleUI.h"
#include "game/ui/new/UniversalButton.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

// A tab: a captioned button with a highlight bar under it.
game::UniversalButton* TabButton(GameObject* parent, const std::string& caption, float x) {
    // Anchor and pivot are both the top left corner, so x counts from the panel's left edge. At
    // 280 wide, the tabs at 40, 340, 640, 940 and 1240 stand 20 apart, and the last ends at 1520
    // of the panel's 1640.
    engine::RectTransform* rect = ui::Place(parent, caption + " Tab", {0, 1}, {0, 1}, {280, 80}, {x, -120});
    auto* tab = rect->gameObject()->AddComponent<game::UniversalButton>();
    tab->button = ui::CaptionButton(rect, caption, ui::kGold, 36);
    engine::Image* bar =
        ui::Paint(ui::Place(rect->gameObject(), "Selected", {0.5f, 0}, {0.5f, 1}, {280, 10}, {0, -6}), {1, 1, 1, 1});
    bar->raycastTarget = false;
    tab->selecter = bar;
    bar->SetEnabled(false);
    return tab;
}

// A grid button: icon, the item's name under it, a highlight frame and a lock mark.
engine::Prefab GridButton() {
    // The lambda captures nothing and works on the root it is handed, so it can fill one item
    // after another without shared state.
    return engine::Prefab("Builder Item", [](GameObject& root) {
        engine::RectTransform* rect = engine::RectTransform::Of(&root);
        rect->SetSizeDelta({230, 230});
        auto* item = root.AddComponent<game::UniversalButton>();
        engine::Image* frame = ui::Paint(ui::Fill(&root, "Selected", {0, 0}, {1, 1}), ui::kGold);
        frame->raycastTarget = false;
        frame->SetEnabled(false);
        item->selecter = frame;
        // The face is 214 inside a root of 230, which leaves a rim of 8 on each side. The gold
        // frame fills the whole root beneath it, so the rim is what shows when the frame is
        // enabled.
        engine::RectTransform* face = ui::Place(&root, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {214, 214}, {0, 0});
        ui::Paint(face, ui::kCardBack);
        item->button = face->gameObject()->AddComponent<engine::Button>();
        engine::Image* icon =
            ui::Paint(ui::Place(face->gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {110, 110}, {0, -14}), ui::kDim);
        icon->raycastTarget = false;
        item->icon = icon;
        item->caption = ui::Label(ui::Place(face->gameObject(), "Name", {0.5f, 0}, {0.5f, 0}, {200, 76}, {0, 8}), "",
                                  28, engine::TextAnchor::MiddleCenter);
        engine::RectTransform* lock =
            ui::Place(face->gameObject(), "Locked", {0.5f, 1}, {0.5f, 1}, {150, 44}, {0, -48});
        ui::Paint(lock, {0.1f, 0.1f, 0.12f, 0.9f})->raycastTarget = false;
        ui::Label(ui::Fill(lock->gameObject(), "Label", {0, 0}, {1, 1}), "Locked", 28, engine::TextAnchor::MiddleCenter,
                  {0.95f, 0.5f, 0.4f, 1});
        // The whole object is switched off, not just its image, so the "Locked" label is hidden
        // along with the backdrop.
        lock->gameObject()->SetActive(false);
        item->_iconBlock = lock->gameObject()->GetComponent<engine::Image>();
    });
}

}  // namespace

game::BuilderCastleUI* BuildCastleBuilder(StartScreen* screen,
                                          const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    // Without a screen nothing is built and the caller gets null.
    if (!screen) return nullptr;
    GameObject* screenObject = screen->gameObject();
    engine::RectTransform* panelRect =
        ui::Place(screenObject, kCastleBuilderName, {0.5f, 0.5f}, {0.5f, 0.5f}, {1640, 720}, {0, -10});
    ui::Paint(panelRect, ui::kPanelBack);
    GameObject* panel = panelRect->gameObject();
    ui::Label(ui::Place(panel, "Title", {0.5f, 1}, {0.5f, 1}, {1560, 70}, {0, -20}), "Build your castle", 52,
              engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.4f, 1});

    auto* builder = screenObject->AddComponent<game::BuilderCastleUI>();
    builder->allCastleFeatures = catalogue;
    builder->button_Chassis = TabButton(panel, "Chassis", 40);
    builder->button_Captain = TabButton(panel, "Captain", 340);
    builder->button_Crew = TabButton(panel, "Crew", 640);
    builder->button_Module = TabButton(panel, "Module", 940);
    builder->button_Artifact = TabButton(panel, "Artifact", 1240);

    engine::RectTransform* grid = ui::Place(panel, "Items", {0, 1}, {0, 1}, {990, 480}, {40, -220});
    // The cell size has to match the root size set in GridButton. Four to a row take 4 x 230 + 3 x
    // 20 = 980, which fits the 990 of the grid's rect.
    builder->gridGroup = ui::ScrollGrid(grid, {230, 230}, 20, 4)->gameObject();
    builder->button_gridGroup = GridButton();

    builder->_name = ui::Label(ui::Place(panel, "Item Name", {1, 1}, {1, 1}, {560, 70}, {-40, -220}), "", 44,
                               engine::TextAnchor::UpperLeft, {1.0f, 0.85f, 0.4f, 1});
    builder->_description = ui::Label(ui::Place(panel, "Item Description", {1, 1}, {1, 1}, {560, 250}, {-40, -300}), "",
                                      32, engine::TextAnchor::UpperLeft);

    // The start screen's hint goes on the panel, beside the start button.
    if (engine::Transform* hint = screenObject->transform()->Find("Hint")) {
        hint->SetParent(panelRect->gameObject()->transform(), false);
        auto* rect = engine::RectTransform::Of(hint->gameObject());
        // The rect still carries its layout from the start screen, so anchors, pivot, size and
        // position are all set anew for the panel's bottom left corner.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({900, 100});
        rect->SetAnchoredPosition({40, 30});
        if (auto* text = hint->gameObject()->GetComponent<engine::Text>()) {
            text->fontSize = 34;
            text->alignment = engine::TextAnchor::MiddleLeft;
        }
    }
    // The start screen's own button starts the run with what is built.
    if (engine::Transform* play = screenObject->transform()->Find("Play")) {
        // The button keeps its size, caption and listeners; its anchors, pivot and position
        // change. If there is no "Play" child, startButton is left as it was.
        play->SetParent(panelRect->gameObject()->transform(), false);
        auto* rect = engine::RectTransform::Of(play->gameObject());
        rect->SetAnchors({1, 0}, {1, 0});
        rect->SetPivot({1, 0});
        rect->SetAnchoredPosition({-40, 30});
        builder->startButton = play->gameObject()->GetComponent<engine::Button>();
    }
    // The listener holds a Ref and tests it on each call, so a late event does nothing once the
    // screen is gone.
    const engine::Ref<StartScreen> ref(screen);
    builder->OnStartRun.AddListener([ref] {
        if (ref) ref->LetPlayerIn();
    });
    screen->builder = builder;
    return builder;
}

}  // namespace content
