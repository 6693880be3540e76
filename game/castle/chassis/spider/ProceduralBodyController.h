#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class proceduralAnimation;

// Holds a walking body over the ground among its feet: after every frame it moves the body to the
// feet's mean (or keeps its own x and z) at a height over the ground raised by lifted feet, and,
// when asked, tilts it to the ground under the feet.
class ProceduralBodyController : public engine::Behaviour {
public:
    // The gait whose feet carry the body.
    engine::Ref<proceduralAnimation> _proceduralAnimation;
    // Shift of the goal, in the body's own frame.
    engine::Vector3 bodyOffset{0.0f};
    // How fast the body closes on its goal.
    float bodySpeed = 10.0f;
    // How much lifted feet raise the body.
    float legsImpact = 1.0f;
    // Height over the ground.
    float height = 1.0f;
    // Stand over the feet's mean rather than the body's own x and z.
    bool smartBodyPosition = true;
    // Tilt the body to the ground under the feet.
    bool bodyOrientation = false;
    // Tilt speed: degrees per second, and the up direction's units per second.
    float bodyRotationSpeed = 25.0f;
    // Editor probes only.
    bool showGizmos = true;
    // Radius of the ground probe.
    float sphereCastRadius = 2.0f;
    // Height above the body where the ground probe starts.
    float racastOffset = 2.0f;
    // Reach of the ground probe.
    float raycastRange = 6.0f;
    // Ground layers; the gait's when created.
    engine::LayerMask layerMask = ~0;
    // The gait's foot targets, taken on the first frame.
    std::vector<engine::Ref<engine::Transform>> legTargets;
    int32_t nbLegs = 0;
    // The body's up after the last tilt.
    engine::Vector3 lastBodyUp{0.0f, 1.0f, 0.0f};

    // Feet's lift over the ground times legsImpact.
    float legInpact() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Tilt(float dt);
};

}  // namespace game
