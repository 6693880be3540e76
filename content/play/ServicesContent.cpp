/*
 * Sets up the services object with its ad manager, analytics and social components, and a separate
 * canvas with the video offer. BuildServices makes the object, then hands the ad manager the
 * component that BuildOffer returns, which is the link between the two. The offer's component sits
 * on a holder that stays active, while the button below it starts switched off.
 */
#include "content/play/ServicesContent.h"

#include "content/play/UiBits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/CurrencyCost.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/adv/ButtonADVBonus.h"
#include "game/core/social/EventAnalyticsManager.h"
#include "game/core/social/SocialManager.h"

namespace content {

namespace {

using engine::GameObject;

// What watching the offer's video pays into the tank.
const game::CurrencyCost kOfferReward{25, 0, 0};

game::ButtonADVBonus* BuildOffer(engine::Engine& engine) {
    GameObject* canvasObject = engine.CreateGameObject("Offer Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // Over the HUD, under the game's screens, which cover it while they are open.
    canvas->sortingOrder = 5;

    // The offer hangs from the middle of the left edge, 30 units in and 40 up, measured on the
    // 1920 by 1080 reference screen.
    GameObject* holder = ui::Place(canvasObject, "ADV Offer", {0, 0.5f}, {0, 0.5f}, {400, 170}, {30, 40})->gameObject();
    auto* offer = holder->AddComponent<game::ButtonADVBonus>();
    offer->cost = kOfferReward;

    engine::RectTransform* buttonRect = ui::Fill(holder, kOfferButtonName, {0, 0}, {1, 1});
    GameObject* buttonObject = buttonRect->gameObject();
    ui::Paint(buttonRect, {0.16f, 0.45f, 0.85f, 0.95f});
    auto* button = buttonObject->AddComponent<engine::Button>();
    ui::Label(ui::Place(buttonObject, "Title", {0, 1}, {0, 1}, {300, 56}, {20, -12}), "Смотреть видео", 36,
              engine::TextAnchor::MiddleLeft);
    engine::Image* icon =
        ui::Paint(ui::Place(buttonObject, "Icon", {0, 0.5f}, {0, 0.5f}, {44, 44}, {24, -6}), {1.0f, 0.8f, 0.15f, 1});
    // Only the backdrop is meant to catch the pointer, so a press on the icon still lands on the
    // button. The icon ends at 24 + 44 = 68, which leaves 12 units before the amount at 80.
    icon->raycastTarget = false;
    engine::Text* amount = ui::Label(ui::Place(buttonObject, "Amount", {0, 0.5f}, {0, 0.5f}, {200, 56}, {80, -6}), "",
                                     44, engine::TextAnchor::MiddleLeft, {1.0f, 0.9f, 0.4f, 1});
    engine::Text* timer = ui::Label(ui::Place(buttonObject, "Timer", {1, 0.5f}, {1, 0.5f}, {90, 90}, {-16, 10}), "", 64,
                                    engine::TextAnchor::MiddleCenter);

    engine::RectTransform* bar = ui::Place(buttonObject, "Time Left", {0.5f, 0}, {0.5f, 0}, {360, 14}, {0, 14});
    ui::Paint(bar, {0.05f, 0.1f, 0.2f, 0.8f})->raycastTarget = false;
    engine::RectTransform* fill = ui::Fill(bar->gameObject(), "Fill", {0, 0}, {1, 1});
    ui::Paint(fill, {1.0f, 0.85f, 0.3f, 1})->raycastTarget = false;
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The slider only displays a value: the pointer cannot drag it, and neither the bar nor its
    // fill takes hits from the button beneath.
    slider->interactable = false;

    offer->_button = button;
    offer->_IconCost = icon;
    offer->_costText = amount;
    offer->_timer = timer;
    offer->timerSlider = slider;
    // Only the button is hidden, not the holder: switching off the holder would also stop the
    // offer component that lives on it.
    buttonObject->SetActive(false);
    return offer;
}

}  // namespace

void BuildServices(engine::Engine& engine) {
    GameObject* services = engine.CreateGameObject(kServicesName);
    auto* ads = services->AddComponent<game::ADS_Manager>();
    // The offer lives on its own canvas rather than under the services object, so the manager
    // reaches it through this pointer alone.
    ads->buttonADVBonus = BuildOffer(engine);
    services->AddComponent<game::EventAnalyticsManager>();
    services->AddComponent<game::SocialManager>();
    // The advertising algorithm is armed by the tutorial's end (or its skip), not here.
}

}  // namespace content
