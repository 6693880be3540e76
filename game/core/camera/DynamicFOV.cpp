/*
 * Turns the motion of the rig's follow target into extra field of view. Each Update derives a
 * velocity from the change in position, smooths it, splits it into an X and a Z share and eases
 * two boosts toward those shares. ApplyFOV then writes base plus boosts to the rig. The base is
 * read from the rig in Start, so it must hold the unboosted value by then.
 */
#include "game/core/camera/DynamicFOV.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FollowRig.h"

namespace game {

void DynamicFOV::SetFOVBoosts(float horizontal, float forwardBackward) {
    // Negative sizes become 0. The new sizes reach the view gradually, through the targets Update
    // computes.
    horizontalFOVBoost = std::max(0.0f, horizontal);
    forwardBackwardFOVBoost = std::max(0.0f, forwardBackward);
}

void DynamicFOV::SetBaseFOV(float value) {
    baseFOV = value;
    // The boosts are left out here; the next ApplyFOV adds them back on top of the new base.
    if (engine::FollowRig* rig = virtualCamera.Get()) rig->fieldOfView = value;
}

void DynamicFOV::ApplyFOV() {
    if (engine::FollowRig* rig = virtualCamera.Get())
        rig->fieldOfView = baseFOV + currentHorizontalBoost + currentForwardBackwardBoost;
}

void DynamicFOV::OnValidate() {
    horizontalFOVBoost = std::max(0.0f, horizontalFOVBoost);
    forwardBackwardFOVBoost = std::max(0.0f, forwardBackwardFOVBoost);
    // This value divides the speed in Update, so it is kept above 0.
    maxSpeedForBoost = std::max(0.1f, maxSpeedForBoost);
    minSpeedThreshold = std::max(0.0f, minSpeedThreshold);
    velocitySmoothing = std::max(0.1f, velocitySmoothing);
}

void DynamicFOV::Start() {
    engine::FollowRig* rig = virtualCamera.Get();
    // Without a target there is no velocity to measure, so the component switches itself off.
    if (!rig || !rig->Follow) {
        engine::Debug::LogWarning("Virtual Camera не имеет Follow target. Динамический FOV отключен.");
        SetEnabled(false);
        return;
    }
    Follow(rig->Follow.Get());
    smoothedVelocity = engine::Vector3(0.0f);
    baseFOV = rig->fieldOfView;
}

void DynamicFOV::OnEnable() {
    engine::FollowRig* rig = virtualCamera.Get();
    if (!rig) return;
    // A base of 0 means none has been recorded yet, so the rig keeps its own field of view for
    // Start to read.
    if (baseFOV != 0.0f) rig->fieldOfView = baseFOV;
    currentHorizontalBoost = 0.0f;
    currentForwardBackwardBoost = 0.0f;
    smoothedVelocity = engine::Vector3(0.0f);
}

void DynamicFOV::Update() {
    engine::FollowRig* rig = virtualCamera.Get();
    if (!rig) return;
    // The rig is handed a new target on every chassis fit and glide; measuring the old, destroyed
    // one would freeze the view, and measuring across the switch would read the jump as speed.
    if (rig->Follow && rig->Follow.Get() != playerTransform.Get()) Follow(rig->Follow.Get());
    engine::Transform* target = playerTransform.Get();
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    // A frame without time (a paused game) measures no motion; dividing by it would poison the view.
    if (!(dt > 0.0f)) return;

    const engine::Vector3 position = target->position();
    currentVelocity = (position - lastPosition) / dt;
    lastPosition = position;
    // At 0.02 s and a rate of 5 the smoothed value closes a tenth of the gap. The clamp stops a
    // long frame from overshooting.
    smoothedVelocity += (currentVelocity - smoothedVelocity) * engine::Mathf::Clamp01(dt * velocitySmoothing);

    const float vx = std::abs(smoothedVelocity.x);
    const float vz = std::abs(smoothedVelocity.z);
    // Vertical motion is left out, so rising or falling doesn't widen the view.
    currentTotalSpeed = std::sqrt(smoothedVelocity.x * smoothedVelocity.x + smoothedVelocity.z * smoothedVelocity.z);
    if (currentTotalSpeed > minSpeedThreshold) {
        const float full =
            maxSpeedForBoost > 0.0f ? engine::Mathf::Clamp01(currentTotalSpeed / maxSpeedForBoost) : 1.0f;
        // The small addend keeps the divisor above 0. For a smoothed velocity of 3 along X and 4
        // along Z with the default settings, speed is 5 and full is 0.5, giving targets of about
        // 4.3 and 2.9 degrees.
        const float sum = vx + vz + 0.001f;
        targetHorizontalBoost = vx / sum * horizontalFOVBoost * full;
        targetForwardBackwardBoost = vz / sum * forwardBackwardFOVBoost * full;
    } else {
        // Only the targets drop to 0; the current boosts ease out below.
        targetHorizontalBoost = 0.0f;
        targetForwardBackwardBoost = 0.0f;
    }
    currentHorizontalBoost +=
        (targetHorizontalBoost - currentHorizontalBoost) * engine::Mathf::Clamp01(dt * horizontalResponseSpeed);
    currentForwardBackwardBoost += (targetForwardBackwardBoost - currentForwardBackwardBoost) *
                                   engine::Mathf::Clamp01(dt * forwardBackwardResponseSpeed);
    ApplyFOV();
}

void DynamicFOV::Follow(engine::Transform* target) {
    playerTransform = target;
    // Starting from the target's present position makes the next measurement cover only its own
    // motion. The smoothed velocity is kept, so the view doesn't jump on a switch.
    lastPosition = target ? target->position() : engine::Vector3(0.0f);
}

}  // namespace game
