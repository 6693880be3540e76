/*
 * Turns pointer events on a movable base into a stick vector and boost requests. A press sets
 * isDragging, moves the base under the finger and zeroes the stick; drags then recompute input and
 * inputBoost, from which the output getters and Boost derive their values on demand; Reset returns
 * everything to rest. Requests leave through OnBoost, and the chassis answers through UseBoost,
 * which switches the boost image that OnDrag checks before asking again.
 */
#include "game/core/control/JoysticInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/gamecore/GameManager.h"

namespace game {

ENGINE_STATIC_RESET(JoysticInput::Instance);

namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* target = image.Get()) target->SetEnabled(shown);
}

// A missing image counts as hidden, so without a boost image OnDrag repeats its request on every
// drag past the radius.
bool Shown(const engine::Ref<engine::Image>& image) {
    const engine::Image* target = image.Get();
    return target && target->enabled();
}

// The part of an axis outside the dead zone, doubled; the zone's edge counts as outside.
float AxisOutput(float value, float deadZone) { return std::abs(value) >= deadZone ? 2.0f * value : 0.0f; }

}  // namespace

// With the default dead zone of 0.35, an input.x of 0.3 gives 0 and 0.5 gives 1.0. The zone is not
// subtracted, so the output jumps from 0 to 0.7 at its edge.
float JoysticInput::horizontal() const { return AxisOutput(input.x, deadZoneRadius); }

float JoysticInput::vertical() const { return AxisOutput(input.y, deadZoneRadius); }

float JoysticInput::magnitude() const { return engine::Magnitude(input); }

// inputBoost is already divided by boostRadius, so a length of 1 means the finger is exactly on
// that radius.
bool JoysticInput::Boost() const { return engine::Magnitude(inputBoost) >= 1.0f; }

void JoysticInput::Awake() {
    Instance = this;
    if (engine::RectTransform* base = content.Get()) {
        // Taken in world space because PlaceContent writes a world position when Reset puts the
        // base back.
        const engine::Vector3 position = base->transform()->position();
        originalContentPosition = engine::Vector2(position.x, position.y);
    }
    // A base 200 units wide gives a radius of 100. Without an image the radius keeps its 0, and
    // OnDrag then holds the stick at the centre.
    if (engine::Image* baseImage = image.Get()) joystickRadius = baseImage->rectTransform()->rect().width * 0.5f;
}

void JoysticInput::Start() {
    PlayerCastle::ModuleUpdate.Add(this, &JoysticInput::ModuleUpdate);
    if (GameManager* manager = GameManager::Instance) {
        // Remembered so that OnDestroy unsubscribes from this same manager, even if
        // GameManager::Instance names another by then.
        runCycle = manager;
        manager->OnStartGame.Add(this, &JoysticInput::OnStartGame);
        manager->OnStopGame.Add(this, &JoysticInput::OnStopGame);
    }
}

void JoysticInput::Update() {
    // While a finger is down the drag alone decides about the boost, and the key is not looked at.
    if (isDragging) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) OnBoost.Invoke(true);
    if (engine::Input::GetKeyUp(engine::KeyCode::LeftShift)) OnBoost.Invoke(false);
}

void JoysticInput::OnDestroy() {
    PlayerCastle::ModuleUpdate.Remove(this, &JoysticInput::ModuleUpdate);
    if (ChassisBase* chassis = boostChassis.Get()) chassis->Boost.Remove(this, &JoysticInput::UseBoost);
    if (GameManager* manager = runCycle.Get()) {
        manager->OnStartGame.Remove(this, &JoysticInput::OnStartGame);
        manager->OnStopGame.Remove(this, &JoysticInput::OnStopGame);
    }
    if (Instance == this) Instance = nullptr;
}

void JoysticInput::ModuleUpdate() {
    PlayerCastle* castle = PlayerCastle::Instance;
    ChassisBase* chassis = castle ? castle->CurrentChassis() : nullptr;
    // Every assembly and part swap announces itself; the chassis is followed once, and the one
    // before is let go.
    if (ChassisBase* previous = boostChassis.Get()) previous->Boost.Remove(this, &JoysticInput::UseBoost);
    // Without a castle or chassis this stores null, so the next update has nothing to unsubscribe
    // from.
    boostChassis = chassis;
    if (chassis) chassis->Boost.Add(this, &JoysticInput::UseBoost);
}

void JoysticInput::UseBoost(bool state) {
    Show(boostImage, state);
    Show(boostZone, !state);
}

void JoysticInput::OnPointerDown(engine::PointerEventData& eventData) {
    isDragging = true;
    const engine::Canvas* canvas = image ? image->canvas() : nullptr;
    // Used when there is no base image or the image reports no canvas.
    if (!canvas) canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    engine::Vector2 localPoint{0.0f};
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, eventData.position,
                                                                         eventData.pressEventCamera, localPoint)) {
        // The hit is in the canvas's local space while PlaceContent expects world coordinates, so
        // it is converted first.
        const engine::Vector3 world =
            canvasRect->transform()->TransformPoint(engine::Vector3(localPoint.x, localPoint.y, 0.0f));
        PlaceContent(engine::Vector2(world.x, world.y));
        PlaceStick(engine::Vector2(0.0f));
    }
    input = handlePos = engine::Vector2(0.0f);
    Show(image, true);
    Show(stickImage, true);
    Show(boostZone, true);
    inputBoost = engine::Vector2(0.0f);
    Show(boostImage, false);
    // A new press starts unboosted, which also withdraws a request made with Left Shift before it.
    OnBoost.Invoke(false);
}

void JoysticInput::OnDrag(engine::PointerEventData& eventData) {
    if (!isDragging) return;
    engine::Vector2 point{0.0f};
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content.Get(), eventData.position,
                                                                         eventData.pressEventCamera, point)) {
        // Without a boost radius no distance is far enough; without a base there is no stick travel.
        inputBoost = boostRadius > 0.0f ? point / boostRadius : engine::Vector2(0.0f);
        if (joystickRadius > 0.0f) {
            const float length = engine::Magnitude(point);
            // With a radius of 100, a point at (150, 200) has length 250 and is scaled by 0.4 to
            // (60, 80), which makes input (0.6, 0.8). Scaling both axes together keeps the
            // direction.
            const engine::Vector2 clamped = length > joystickRadius ? point * (joystickRadius / length) : point;
            PlaceStick(clamped);
            input = handlePos = clamped / joystickRadius;
        } else {
            PlaceStick(engine::Vector2(0.0f));
            input = handlePos = engine::Vector2(0.0f);
        }
    }
    // inputBoost is updated even when requests are off, so Boost() can be true without OnBoost
    // being raised.
    if (!useBoost) return;
    // The boost image follows the chassis' answer, so a refused request is asked again next drag.
    if (Boost() && !Shown(boostImage))
        OnBoost.Invoke(true);
    else if (!Boost() && Shown(boostImage))
        OnBoost.Invoke(false);
}

void JoysticInput::OnPointerClick(engine::PointerEventData&) {
    if (!isDragging) return;
    // Must be tested before Reset, which zeroes input. With a radius of 100, a stick 9 units from
    // the centre counts as a tap and one 10 units away does not.
    if (engine::Magnitude(input) < 0.1f) PointerClick.Invoke();
    Reset();
}

void JoysticInput::OnPointerUp(engine::PointerEventData&) {
    if (!isDragging) return;
    Reset();
}

void JoysticInput::Reset() {
    isDragging = false;
    input = handlePos = engine::Vector2(0.0f);
    PlaceStick(engine::Vector2(0.0f));
    PlaceContent(originalContentPosition);
    inputBoost = engine::Vector2(0.0f);
    Show(boostImage, false);
    OnBoost.Invoke(false);
    // Hidden after the release is sent: if the chassis answers with UseBoost(false), that call
    // shows the zone, and this line must have the last word.
    Show(boostZone, false);
}

void JoysticInput::OnStartGame() { HideBoostImages(); }

void JoysticInput::OnStopGame() { HideBoostImages(); }

void JoysticInput::HideBoostImages() {
    Show(boostImage, false);
    Show(boostZone, false);
}

void JoysticInput::PlaceStick(const engine::Vector2& localPoint) {
    if (engine::Image* stick = stickImage.Get()) stick->rectTransform()->SetAnchoredPosition(localPoint);
}

void JoysticInput::PlaceContent(const engine::Vector2& worldPoint) {
    engine::RectTransform* base = content.Get();
    if (!base) return;
    const engine::Vector3 current = base->transform()->position();
    // The current z is kept, so moving the base does not change its depth.
    base->transform()->SetPosition(engine::Vector3(worldPoint.x, worldPoint.y, current.z));
}

}  // namespace game
