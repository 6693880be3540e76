#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// An animated on/off switch for a settings toggle: the knob slides between two marked ends and the
// matching label shows.
class Toggle_Switch : public engine::Behaviour {
public:
    // The toggle it follows.
    engine::Ref<engine::Toggle> toggle;
    // Label shown while off.
    engine::Ref<engine::Text> text_Off;
    // Label shown while on.
    engine::Ref<engine::Text> text_On;
    // Marks the knob's off end.
    engine::Ref<engine::RectTransform> rectOff;
    // Marks the knob's on end.
    engine::Ref<engine::RectTransform> rectOn;
    // The knob.
    engine::Ref<engine::RectTransform> recttoggle;
    // Seconds of one knob slide.
    float animTime = 0.2f;
    // Easing of the knob slide.
    engine::Ease animEase = engine::Ease::OutQuad;
    // The running knob slide.
    engine::TweenHandle move;

    // The toggle changed: the on or off animation.
    void OnValueChanged(bool state);
    // Shows the on label and slides the knob to the on end.
    void onAnimation();
    // Shows the off label and slides the knob to the off end.
    void OffAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideTo(const engine::RectTransform* end);
};

}  // namespace game
