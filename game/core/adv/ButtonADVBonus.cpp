/*
 * Runs a timed reward offer on one button, with two tweens doing the timing. OnButton shows the
 * button and starts both: one drains the slider and ends the offer when it finishes, the other
 * ticks the displayed seconds through UpdateDisplay. A tap and a timeout both pass through
 * EndOffer, which stops the tweens, hides the button and hands control back to the ads manager.
 * Only the tap goes on to request a video, and the reward is paid from that video's callback.
 */
#include "game/core/adv/ButtonADVBonus.h"

#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/KeyedAnalytics.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/ResourceType.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"

namespace game {

void ButtonADVBonus::Start() {
    engine::Button* button = _button.Get();
    if (!button) return;
    // Clearing first leaves OnClick as the sole listener, so one tap can't be handled twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &ButtonADVBonus::OnClick);
}

void ButtonADVBonus::OnDestroy() {
    countdownTween.Kill();
    countdownTween2.Kill();
}

bool ButtonADVBonus::IsOffering() const {
    const engine::Button* button = _button.Get();
    return button && button->gameObject()->activeSelf();
}

void ButtonADVBonus::OnClick() {
    // Ending the offer first hides the button and stops the countdown, so the timeout can't fire
    // while the video is requested.
    EndOffer();
    const std::map<std::string, std::string> parameters{{"OnClick", ""}};
    // Reporting is optional: with no analytics service the tap still goes on to the video.
    if (engine::KeyedAnalytics* analytics = engine::KeyedAnalytics::Current())
        analytics->ReportEvent("ADVOffer", nlohmann::json(parameters).dump());
    ADS_Manager* ads = ADS_Manager::Instance;
    if (!ads) return;
    // The callback may run long after this method returns, so it holds its own copy of the reward
    // and doesn't touch this component.
    const CurrencyCost reward = cost;
    ads->RewardedVideoShowing([reward](bool earned) {
        if (earned && PlayerCastle::Instance) PlayerCastle::Instance->AddResource(reward);
    });
}

void ButtonADVBonus::OnButton() {
    // A second call during a running offer restarts it; the old tweens must go first or they would
    // end the new offer early.
    countdownTween.Kill();
    countdownTween2.Kill();
    engine::Button* button = _button.Get();
    if (button) button->gameObject()->SetActive(true);
    engine::Slider* slider = timerSlider.Get();
    // The slider must be full before the tween below is made, because the tween starts from the
    // slider's current value.
    if (slider) slider->SetValue(slider->maxValue());

    // The first currency with a positive amount is the one shown.
    for (ResourceType type : {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds}) {
        // With 0 gold, 5 rubies and 2 diamonds the button shows 5 and the ruby icon, while a tap
        // still hands the whole cost to AddResource. With no positive amount the icon and text
        // stay as they were.
        const int amount = cost.GetCost(type);
        if (amount <= 0) continue;
        if (const ResourceData* data = ResourceManager::GetResourceData(type))
            if (engine::Image* icon = _IconCost.Get()) icon->sprite = data->icon;
        if (engine::Text* text = _costText.Get()) text->text = std::to_string(amount);
        break;
    }

    timer = reversTimer;
    // The callbacks capture Refs and test them before use, since a tween may outlive what it
    // drives.
    const engine::Ref<ButtonADVBonus> self(this);
    const engine::Ref<engine::Slider> sliderRef(slider);
    countdownTween = engine::Tween::To([sliderRef] { return sliderRef ? sliderRef->value() : 0.0f; },
                                       [sliderRef](float v) {
                                           if (sliderRef) sliderRef->SetValue(v);
                                       },
                                       0.0f, reversTimer)
                         .SetEase(engine::Ease::Linear)
                         .SetLink(gameObject())
                         .OnComplete([self] {
                             if (self) self->EndOffer();
                         });
    // This one-second call is created paused and kept after it fires, so UpdateDisplay can restart
    // the same tween for each further second.
    countdownTween2 = engine::Tween::DelayedCall(1.0f,
                                                 [self] {
                                                     if (!self) return;
                                                     self->timer -= 1.0f;
                                                     self->UpdateDisplay(self->timer);
                                                 })
                          .SetAutoKill(false)
                          .SetLink(gameObject())
                          .Pause();
    UpdateDisplay(timer);
}

void ButtonADVBonus::UpdateDisplay(float time) {
    // Rounding up keeps a started second on display: 7.5 shows 8.
    if (engine::Text* label = _timer.Get()) label->text = std::to_string(int(std::ceil(time)));
    if (engine::Button* button = _button.Get()) {
        engine::Transform* t = button->transform();
        // An unfinished punch is dropped and the scale reset, so each punch starts from size 1 and
        // leftovers don't add up.
        engine::Tween::Kill(static_cast<engine::Object*>(t));
        t->SetLocalScale(engine::Vector3(1.0f));
        engine::Tween::PunchScale(t, {0.1f, 0.1f, 0.0f}, 0.3f, 1, 0.5f);
    }
    // Re-arms the tick: the tick calls this method and this method restarts the tick, until
    // EndOffer kills it.
    countdownTween2.Restart();
}

void ButtonADVBonus::EndOffer() {
    engine::Button* button = _button.Get();
    // The punch has to stop before the scale is reset below, or it would go on writing its own
    // scale.
    if (button) engine::Tween::Kill(static_cast<engine::Object*>(button->transform()));
    countdownTween.Kill();
    countdownTween2.Kill();
    if (button) {
        button->transform()->SetLocalScale(engine::Vector3(1.0f));
        button->gameObject()->SetActive(false);
    }
    if (ADS_Manager* ads = ADS_Manager::Instance) ads->StartAdvertisingAlgorithm();
}

}  // namespace game
