/*
 * Turns the joystick and the keys into steering and throttle once per update. The stick is read
 * relative to the camera, and the signed angle between that direction and the castle's heading
 * becomes the steering. Keys are applied after the stick, so they pull on its steering and replace
 * its throttle. Without a body point the update stops and both values stay as they were.
 */
#include "game/castle/core/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/Input.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/control/JoysticInput.h"

namespace game {

namespace {

const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

engine::Vector3 Flat(engine::Vector3 v) {
    // Height is dropped before normalising, so a tilted camera or castle still gives a unit
    // direction on the ground.
    v.y = 0.0f;
    return engine::Normalize(v);
}

// A broken stick reading (NaN or infinite) counts as no input, so it never reaches the chassis.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void Input::Initialize(engine::GameObject* body) { castleBody = body; }

void Input::Update() {
    engine::GameObject* body = castleBody.Get();
    if (!body) return;
    const float dt = engine::Time::deltaTime();

    JoysticInput* joystick = JoysticInput::Instance;
    const float h = joystick ? Finite(joystick->horizontal()) : 0.0f;
    const float v = joystick ? Finite(joystick->vertical()) : 0.0f;

    // A push along one axis steers too: a stick held straight sideways should turn the castle.
    if (h != 0.0f || v != 0.0f) {
        engine::Vector3 direction = body->transform()->forward();
        if (MainCamera* camera = MainCamera::Instance) {
            const engine::Vector3 forward = Flat(camera->transform()->forward());
            const engine::Vector3 right = Flat(camera->transform()->right());
            direction = engine::Normalize(forward * v + right * h);
        }
        const engine::Vector3 heading = Flat(body->transform()->forward());
        const float angle = engine::SignedAngle(heading, direction, kUp);
        // With a strength of 2, being 22.5 degrees off course already gives full steering: 22.5 /
        // 45 * 2 = 1.
        steering = std::clamp(Finite(angle / 45.0f * steeringStrength), -1.0f, 1.0f);
    } else {
        // The clamp keeps a long frame from overshooting: at speed 3, a step of 0.5 s would give a
        // factor of 1.5 and swing past the centre.
        steering += (0.0f - steering) * engine::Mathf::Clamp01(dt * returnToCenterSpeed);
    }
    throttle = joystick ? Finite(joystick->magnitude()) : 0.0f;

    if (engine::Input::GetKey(key_Left)) steering += (-1.0f - steering) * engine::Mathf::Clamp01(dt * 20.0f);
    if (engine::Input::GetKey(key_Right)) steering += (1.0f - steering) * engine::Mathf::Clamp01(dt * 20.0f);
    if (engine::Input::GetKey(key_Front)) throttle = 1.0f;
    // Tested last, so holding both keys gives reverse.
    if (engine::Input::GetKey(key_Back)) throttle = -1.0f;
}

}  // namespace game
