/*
 * Runs the defeat screen as one background fade whose end reveals the content and the restart
 * zone. Both entry points kill the earlier fade first, so its end callback cannot act on a later
 * state; without a background image the reveal happens at once.
 */
#include "game/ui/panel/UI_Lose_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void UI_Lose_Panel::Enable() {
    fade.Kill();
    gameObject()->SetActive(true);
    SetActive(_all, false);
    SetActive(_triggerZone, false);
    engine::Image* background = _bg.Get();
    if (!background) {
        SetActive(_all, true);
        SetActive(_triggerZone, true);
        return;
    }
    background->color.a = 0.0f;
    engine::Ref<engine::Image> bg(background);
    // The fade starts from the zero alpha set above. Its closures hold a checked reference, so a
    // step does nothing once the image is gone.
    fade = engine::Tween::Fade([bg] { return bg ? bg->color : engine::Color(0.0f); },
                               [bg](engine::Color c) {
                                   if (bg) bg->color = c;
                               },
                               0.95f, 0.6f)
               .SetLink(gameObject())
               .OnComplete([this] {
                   SetActive(_all, true);
                   SetActive(_triggerZone, true);
               });
}

void UI_Lose_Panel::Disable() {
    fade.Kill();
    gameObject()->SetActive(false);
    SetActive(_all, false);
    SetActive(_triggerZone, false);
}

}  // namespace game
