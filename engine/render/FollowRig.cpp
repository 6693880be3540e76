/*
 * Moves the rig towards its place behind the followed transform, then copies the rig's pose and
 * field of view to the camera. The rig's own rotation is never changed here, so it alone sets the
 * viewing angle.
 */
#include "engine/render/FollowRig.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Exponential easing: with damping 0.2, a step of 0.2 s closes 1 - 1/e, about 63% of the gap. Two
// steps of 0.1 s close the same share, so for a still target the frame rate doesn't matter.
float Approach(float current, float target, float damping, float dt) {
    if (damping <= 0.f) return target;
    return current + (target - current) * (1.f - std::exp(-dt / damping));
}
}  // namespace

Vector3 FollowRig::DesiredPosition() const {
    if (!Follow) return transform()->position();
    return Follow->position() + offset - transform()->forward() * cameraDistance;
}

void FollowRig::LateUpdate() {
    Transform* self = transform();
    if (Follow) {
        const Vector3 desired = DesiredPosition();
        if (snap_) {
            self->SetPosition(desired);
            // Cleared only once a target was framed, so a snap asked for without one waits until
            // Follow is set.
            snap_ = false;
        } else {
            const float dt = Time::deltaTime();
            const Vector3 p = self->position();
            self->SetPosition({Approach(p.x, desired.x, damping.x, dt), Approach(p.y, desired.y, damping.y, dt),
                               Approach(p.z, desired.z, damping.z, dt)});
        }
    }
    Camera* camera = outputCamera ? outputCamera.Get() : Camera::main();
    if (!camera) return;
    if (camera->transform() != self) camera->transform()->SetPositionAndRotation(self->position(), self->rotation());
    camera->fieldOfView = fieldOfView;
}

}  // namespace engine
