#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace game {

// Spins a decoration at a constant rate, a fixed amount every physics step.
class WNDRotator : public engine::Behaviour {
public:
    // Degrees per physics step about the object's own axes.
    engine::Vector3 rotationSpeed{0.0f};

protected:
    void FixedUpdate() override;
};

}  // namespace game
