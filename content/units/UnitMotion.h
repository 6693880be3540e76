#pragma once
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace content {

// The small procedural animation of a unit's primitive figure, driven only by its animator's
// parameters: "NormalizedSpeed" swings the legs and arms and bobs the body, "Eat" lowers the head
// to graze, "Death" tips the figure over, the "Attack" trigger draws the bow.
class UnitMotion : public engine::Behaviour {
public:
    // Whose parameters drive the figure.
    engine::Ref<engine::Animator> animator;
    // The figure's root, tipped over on death.
    engine::Ref<engine::Transform> figure;
    // Bobs with the stride (or hovers, for a figure without legs).
    engine::Ref<engine::Transform> body;
    // Dips while grazing.
    engine::Ref<engine::Transform> head;
    // Hips, swung in pairs: even entries forward while odd ones go back.
    std::vector<engine::Ref<engine::Transform>> legs;
    // Shoulders, swung against the legs.
    std::vector<engine::Ref<engine::Transform>> arms;
    // Raised to shoot.
    engine::Ref<engine::Transform> bowArm;
    // Leg swing at full stride, degrees.
    float stride = 35.0f;
    // Strides per second at the natural speed.
    float cadence = 2.2f;
    // Body lift at full stride.
    float bob = 0.06f;
    // A figure that hovers instead of walking.
    bool hovers = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 bodyRest{0.0f};
    engine::Quaternion headRest{1, 0, 0, 0};
    engine::Quaternion figureRest{1, 0, 0, 0};
    engine::Quaternion bowRest{1, 0, 0, 0};
    float phase = 0.0f;
    float speed = 0.0f;
    float graze = 0.0f;
    float fall = 0.0f;
    float draw = 0.0f;
    float drawLeft = 0.0f;
    float clock = 0.0f;
    bool atRest = false;
    // What each part was last set to; nothing yet, so the first frame writes them all.
    struct Written {
        float swing = NAN;
        float lift = NAN;
        float nibble = NAN;
        float lean = NAN;
        float fall = NAN;
        float draw = NAN;
    } written;
    bool hasSpeed = false;
    bool hasEat = false;
    bool hasDeath = false;
    bool hasAttack = false;
};

}  // namespace content
