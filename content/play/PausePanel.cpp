/*
 * Keeps one flag, open, in step with the panel's visibility and the game's pause: Open and Close
 * change the three together and do nothing when already in that state. The key and the on-screen
 * button go through Toggle, which may refuse; the panel's own button calls Close directly.
 * BuildPausePanel puts the component on the canvas and not on the panel, so Update keeps reading
 * the key while the panel is hidden.
 */
#include "content/play/PausePanel.h"

#include "content/play/StartScreen.h"
#include "content/play/UiBits.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/gamecore/GameCicle.h"

namespace content {

void PausePanel::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) Toggle();
}

void PausePanel::OnDestroy() {
    // A paused game must not outlive the panel that can resume it.
    if (open && game::GameCicle::Instance) game::GameCicle::Instance->StopPauseGame();
}

void PausePanel::Toggle() {
    // Checked before either branch, so neither the key nor the button changes anything while the
    // start screen is in the way; with no start screen set, the check passes.
    if (const StartScreen* start = startScreen.Get(); start && start->InTheWay()) return;
    // One pause switch for everything: a panel opened over another screen's pause would end it on closing.
    if (!open && game::GameCicle::Instance && game::GameCicle::Instance->pauseStatus) return;
    if (open)
        Close();
    else
        Open();
}

void PausePanel::Open() {
    if (open) return;
    open = true;
    if (panel) panel->SetActive(true);
    if (game::GameCicle::Instance) game::GameCicle::Instance->StartPauseGame();
}

void PausePanel::Close() {
    if (!open) return;
    open = false;
    if (panel) panel->SetActive(false);
    if (game::GameCicle::Instance) game::GameCicle::Instance->StopPauseGame();
}

PausePanel* BuildPausePanel(engine::GameObject* canvas) {
    auto* pause = canvas->AddComponent<PausePanel>();
    engine::Ref<PausePanel> ref(pause);
    engine::Button* open = ui::CaptionButton(ui::Place(canvas, "Pause Button", {0, 1}, {0, 1}, {200, 80}, {30, -200}),
                                             "Пауза", {0.9f, 0.9f, 0.95f, 0.9f});
    open->onClick.AddListener([ref] {
        if (ref) ref->Toggle();
    });

    engine::RectTransform* rect = ui::Fill(canvas, kPausePanelName, {0, 0}, {1, 1});
    engine::GameObject* panel = rect->gameObject();
    ui::Paint(rect, {0.05f, 0.05f, 0.1f, 0.7f});
    ui::Label(ui::Place(panel, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 140}, {0, 120}), "Пауза", 110,
              engine::TextAnchor::MiddleCenter);
    engine::Button* resume =
        ui::CaptionButton(ui::Place(panel, "Resume", {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 120}, {0, -60}), "Дальше (P)",
                          {0.85f, 0.7f, 0.25f, 1});
    resume->onClick.AddListener([ref] {
        if (ref) ref->Close();
    });
    // Hidden to match open, which starts false, so the first Toggle opens it.
    panel->SetActive(false);
    pause->panel = panel;
    return pause;
}

}  // namespace content
