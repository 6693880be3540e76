#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The timed offer: a button showing a currency reward and a countdown; a tap plays a rewarded video
// and a completed one pays the reward into the player castle's tank.
class ButtonADVBonus : public engine::Behaviour {
public:
    // The offer's button; shown while the offer runs.
    engine::Ref<engine::Button> _button;
    // Icon of the reward's currency.
    engine::Ref<engine::Image> _IconCost;
    // The reward's amount.
    engine::Ref<engine::Text> _costText;
    // The countdown's whole seconds.
    engine::Ref<engine::Text> _timer;
    // Runs down with the countdown.
    engine::Ref<engine::Slider> timerSlider;
    // Seconds the offer stays.
    float reversTimer = 8.0f;
    // The reward.
    CurrencyCost cost;
    // Runs the slider down and ends the offer.
    engine::TweenHandle countdownTween;
    // Ticks the shown seconds once a second.
    engine::TweenHandle countdownTween2;
    // Seconds shown.
    float timer = 0.0f;

    // Shows the offer with its reward and a fresh countdown.
    void OnButton();
    // True while the offer is on screen.
    bool IsOffering() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void EndOffer();
    void UpdateDisplay(float time);
};

}  // namespace game
