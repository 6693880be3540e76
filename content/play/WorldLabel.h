#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

namespace content {

// Keeps a screen label (the rectangle it sits on, anchored at the bottom-left of its canvas) over a
// point of the world; while the point is behind the camera the label is moved off screen.
class WorldLabel : public engine::Behaviour {
public:
    // The point followed.
    engine::Ref<engine::Transform> target;
    // Added to the target's position.
    engine::Vector3 offset{0.0f};

protected:
    void LateUpdate() override;
};

}  // namespace content
