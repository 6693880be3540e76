/*
 * Keeps a UI button over a world point with a coroutine that repositions it at the end of each
 * frame. The show calls start the coroutine, the close call stops it, and the tracking handle is
 * the one record of whether it runs.
 */
#include "game/ui/quest/ZoneQuestButton.h"

#include "engine/async/WaitForEndOfFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void ZoneQuestButton::Start() { mainCamera = engine::Camera::main(); }

void ZoneQuestButton::ShowButtonInGame(engine::GameObject* _target) {
    if (IsFollowing()) return;
    target = _target;
    ShowButtonInGame();
}

void ZoneQuestButton::ShowButtonInGame() {
    if (IsFollowing() || !isActiveAndEnabled()) return;
    tracking = engine::StartCoroutine(this, Follow());
}

void ZoneQuestButton::CloseButtonInGame() {
    if (!IsFollowing()) return;
    engine::StopCoroutine(tracking);
    tracking = {};
    if (engine::GameObject* button = _button_UI.Get()) button->SetActive(false);
}

engine::Routine ZoneQuestButton::Follow() {
    for (;;) {
        // Waiting until the frame ends lets movement made during the frame settle before the point
        // is projected.
        co_yield engine::WaitForEndOfFrame();
        Place();
    }
}

void ZoneQuestButton::Place() {
    engine::GameObject* button = _button_UI.Get();
    engine::GameObject* point = target.Get();
    // Looked up again whenever the reference is empty, so a main camera that appears after Start
    // is still picked up.
    if (!mainCamera) mainCamera = engine::Camera::main();
    const engine::Camera* camera = mainCamera.Get();
    if (!button || !point || !camera) return;
    screenPos = camera->WorldToScreenPoint(point->transform()->position());
    // Behind the camera the projection comes out mirrored; there is nothing on screen to hang over.
    if (screenPos.z <= 0.0f) {
        if (button->activeSelf()) button->SetActive(false);
        return;
    }
    // The offset is added after projection, so it is in screen units: a point at (400, 200) with
    // the default offset puts the button at (400, 500).
    button->transform()->SetPosition(screenPos + _offset);
    if (!button->activeInHierarchy()) button->SetActive(true);
}

}  // namespace game
