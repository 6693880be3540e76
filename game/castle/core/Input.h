#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Turns the on-screen joystick and the A/D/W/S keys into the player castle's steering and throttle.
class Input : public engine::Behaviour {
public:
    // Steering per 45 degrees off course.
    float steeringStrength = 2.0f;
    // How fast the steering eases back to centre without a joystick direction, per second.
    float returnToCenterSpeed = 3.0f;
    // The chassis's body point: the reference direction; nothing runs while it is unset.
    engine::Ref<engine::GameObject> castleBody;
    // -1 .. 1, positive turns right.
    float steering = 0.0f;
    // -1 .. 1, positive forward.
    float throttle = 0.0f;
    // Steers left while held.
    engine::KeyCode key_Left = engine::KeyCode::A;
    // Steers right while held.
    engine::KeyCode key_Right = engine::KeyCode::D;
    // Full throttle while held.
    engine::KeyCode key_Front = engine::KeyCode::W;
    // Full reverse while held.
    engine::KeyCode key_Back = engine::KeyCode::S;

    float Steering() const { return steering; }
    float Throttle() const { return throttle; }

    // Sets the reference body point.
    void Initialize(engine::GameObject* body);

protected:
    void Update() override;
};

}  // namespace game
