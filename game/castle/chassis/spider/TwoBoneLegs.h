#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Bends each leg of a walking body so that it reaches its foot target: a two-bone solve from the
// hip, the knee bending outwards and up, the two bone objects laid along thigh and shin. Solved at
// the end of every frame, after the body and the feet have moved.
class TwoBoneLegs : public engine::Behaviour {
public:
    struct Leg {
        // Where the leg joins the body.
        engine::Ref<engine::Transform> hip;
        // The point the foot follows.
        engine::Ref<engine::Transform> foot;
        // Laid from hip to knee and from knee to foot: their local y runs along the bone.
        engine::Ref<engine::Transform> upperBone;
        engine::Ref<engine::Transform> lowerBone;
        float upperLength = 1.0f;
        float lowerLength = 1.0f;
    };

    std::vector<Leg> legs;
    // How much the knees bend upwards besides outwards.
    float kneeLift = 1.0f;

    // Places every leg's bones for where its hip and foot are now.
    void Solve();

protected:
    void OnEnable() override;

private:
    engine::Routine SolveAtEndOfFrames();
};

}  // namespace game
