/*
 * Projects the castle's stamina point from the world to the screen and puts the ring there. The
 * run's start event shows the ring and turns tracking on, LateUpdate repeats the placement while
 * it is on, and the stop event ends both.
 */
#include "game/ui/UIOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/gamecore/GameManager.h"

namespace game {

void UIOverlay::Start() {
    mainCamera = engine::Camera::main();
    if (GameManager* run = GameManager::Instance) {
        manager = run;
        run->OnStartGame.Add(this, &UIOverlay::OnStartGame);
        run->OnStopGame.Add(this, &UIOverlay::OnStopGame);
    }
}

void UIOverlay::OnDestroy() {
    if (GameManager* run = manager.Get()) {
        run->OnStartGame.Remove(this, &UIOverlay::OnStartGame);
        run->OnStopGame.Remove(this, &UIOverlay::OnStopGame);
    }
}

void UIOverlay::OnStartGame() {
    if (_stamina_UI) _stamina_UI->SetActive(true);
    tracking = true;
    // Places the ring at once instead of leaving it at its old spot until the next LateUpdate.
    Follow();
}

void UIOverlay::OnStopGame() {
    tracking = false;
    if (_stamina_UI) _stamina_UI->SetActive(false);
}

engine::Vector3 UIOverlay::OffsetFor(int level) const {
    if (_offset_Lv.empty()) return engine::Vector3(0.0f);
    const int last = static_cast<int>(_offset_Lv.size()) - 1;
    // With three entries, level 5 takes index 2 and a negative level takes index 0.
    return _offset_Lv[static_cast<size_t>(std::clamp(level, 0, last))];
}

void UIOverlay::LateUpdate() {
    if (tracking) Follow();
}

void UIOverlay::Follow() {
    engine::GameObject* widget = _stamina_UI.Get();
    PlayerCastle* castle = PlayerCastle::Instance;
    engine::GameObject* point = castle ? castle->Stamina_Point() : nullptr;
    // Looked up again whenever the reference is empty, so a camera that appears after Start is
    // still found.
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* camera = mainCamera.Get();
    if (!widget || !point || !camera) return;
    screenPos = camera->WorldToScreenPoint(point->transform()->position());
    engine::RectTransform* rect = engine::RectTransform::Of(widget);
    // Screen pixels to the canvas's own units: the ring is anchored at the canvas's lower left.
    const engine::Canvas* canvas = widget->GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 offset = OffsetFor(castle->CastleLevel());
    // The offset is added after the division, so it counts in canvas units: pixel 800 at scale 2
    // with offset 10 gives 410.
    rect->SetAnchoredPosition(engine::Vector2(screenPos.x / scale + offset.x, screenPos.y / scale + offset.y));
}

}  // namespace game
