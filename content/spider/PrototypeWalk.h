#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"

namespace content {

// Walks its object round a circle at a steady speed, facing the way it goes, at a height over the
// ground below it: the spider prototype walks on its own with it.
class PrototypeWalk : public engine::Behaviour {
public:
    engine::Vector3 centre{0.0f};
    float radius = 8.0f;
    // Along the circle, per second.
    float speed = 2.0f;
    // Over the ground below.
    float height = 0.9f;
    engine::LayerMask ground = ~0;
    // Distance walked so far.
    float walked = 0.0f;

    // Puts the object where its walk has got to.
    void Place();

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace content
