/*
 * Keeps a knob and two labels in step with a UI toggle. While enabled, it listens for value
 * changes; both the listener and OnEnable go through the same on and off animations, which swap
 * the labels before SlideTo moves the knob.
 */
#include "game/core/handlers/Toggle_Switch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* text = label.Get()) text->gameObject()->SetActive(shown);
}

}  // namespace

void Toggle_Switch::OnEnable() {
    engine::Toggle* target = toggle.Get();
    // Without a toggle there is nothing to follow, so labels and knob stay as they are.
    if (!target) return;
    target->onValueChanged.AddListener(this, &Toggle_Switch::OnValueChanged);
    // Applied at once because the toggle may have changed while this component was disabled and
    // not listening.
    if (target->isOn())
        onAnimation();
    else
        OffAnimation();
}

void Toggle_Switch::OnDisable() {
    if (engine::Toggle* target = toggle.Get())
        target->onValueChanged.RemoveListener(this, &Toggle_Switch::OnValueChanged);
}

void Toggle_Switch::OnValueChanged(bool state) {
    if (state)
        onAnimation();
    else
        OffAnimation();
}

void Toggle_Switch::onAnimation() {
    Show(text_Off, false);
    Show(text_On, true);
    SlideTo(rectOn.Get());
}

void Toggle_Switch::OffAnimation() {
    Show(text_Off, true);
    Show(text_On, false);
    SlideTo(rectOff.Get());
}

void Toggle_Switch::SlideTo(const engine::RectTransform* end) {
    // The slide before ends where it was going, so the new one starts from a resting knob.
    move.Kill(true);
    engine::RectTransform* knob = recttoggle.Get();
    if (!knob || !end) return;
    // The target is a local position, so knob and end markers line up only under matching parent
    // spaces.
    move = engine::Tween::LocalMove(knob->transform(), end->transform()->localPosition(), animTime).SetEase(animEase);
}

}  // namespace game
