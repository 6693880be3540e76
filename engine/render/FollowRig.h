#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Camera;
class Transform;

// A follow-camera rig: keeps its own object `cameraDistance` behind the followed transform
// (looking along the rig's forward, which the designer tilts), eases towards that place with
// per-axis damping, and puts the camera there with the rig's field of view. Runs after the frame.
class FollowRig : public Component {
public:
    // What the rig frames; without one it stays where it is and only drives the camera.
    Ref<Transform> Follow;
    // Vertical field of view in degrees handed to the camera.
    float fieldOfView = 60.f;
    // How far behind the target, along the rig's forward, the camera sits.
    float cameraDistance = 10.f;
    // Per world axis, seconds to close about two thirds of the gap; 0 locks that axis.
    Vector3 damping{0.2f, 0.2f, 0.2f};
    // Added to the target's position before framing.
    Vector3 offset{0.f};
    // The camera driven; the main camera when unset.
    Ref<Camera> outputCamera;

    // Jumps straight to the framing place (no damping) on the next update.
    void SnapNextUpdate() { snap_ = true; }
    // Where the rig wants to be for the target's current position.
    Vector3 DesiredPosition() const;

protected:
    void LateUpdate() override;

private:
    bool snap_ = true;
};

}  // namespace engine
