#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ChassisBase;
class GameManager;

// The floating on-screen joystick: the base jumps to the finger, the stick follows it within the
// base's radius, and pulling past the boost radius asks the chassis to boost. Left Shift asks too.
class JoysticInput : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerUpHandler {
public:
    // The joystick of the scene; set on creation.
    inline static JoysticInput* Instance = nullptr;

    // Finger distance (in the base's local units) from which a boost is requested.
    float boostRadius = 0.5f;
    // Per-axis dead zone of horizontal and vertical, in stick units 0..1.
    float deadZoneRadius = 0.35f;
    // Kept for the designers; nothing reads it.
    float sensitivity = 1.6f;
    // The base; half its width is the stick radius.
    engine::Ref<engine::Image> image;
    // The stick.
    engine::Ref<engine::Image> stickImage;
    // Shown while the chassis boosts.
    engine::Ref<engine::Image> boostImage;
    // Shown while a boost can be requested.
    engine::Ref<engine::Image> boostZone;
    // The movable base.
    engine::Ref<engine::RectTransform> content;
    // Whether drags may request a boost.
    bool useBoost = false;
    // Boost request (true) and release (false); listeners combine into it directly.
    engine::Event<bool> OnBoost;
    // Invoked on a tap.
    engine::EventList<> PointerClick;
    // Stick offset over the stick radius, length 0..1.
    engine::Vector2 input{0.0f};
    // Same value as input.
    engine::Vector2 handlePos{0.0f};
    // Unclamped finger offset over boostRadius.
    engine::Vector2 inputBoost{0.0f};
    // Base position at creation.
    engine::Vector2 originalContentPosition{0.0f};
    // A finger is on the joystick.
    bool isDragging = false;
    // Half the width of image, taken at creation.
    float joystickRadius = 0.0f;

    // Sideways output, -2..2, 0 inside the dead zone.
    float horizontal() const;
    // Forward output, -2..2, 0 inside the dead zone.
    float vertical() const;
    // Stick deflection 0..1, no dead zone.
    float magnitude() const;
    // The finger is past the boost radius.
    bool Boost() const;

    // Follows the boost state of the player's current chassis.
    void ModuleUpdate();
    // The chassis' boost state: the boost image while boosting, the boost zone otherwise.
    void UseBoost(bool state);

    // A finger lands: the base jumps under it.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The finger moves: the stick follows, a pull past the boost radius asks for a boost.
    void OnDrag(engine::PointerEventData& eventData) override;
    // A tap with the stick near the centre.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The finger lifts: everything goes back to rest.
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void OnStartGame();
    void OnStopGame();
    void HideBoostImages();
    void PlaceStick(const engine::Vector2& localPoint);
    void PlaceContent(const engine::Vector2& worldPoint);

    // The chassis whose Boost event UseBoost is added to.
    engine::Ref<ChassisBase> boostChassis;
    // The run cycle whose start and stop hide the boost images.
    engine::Ref<GameManager> runCycle;
};

}  // namespace game
