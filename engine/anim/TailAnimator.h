#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Transform;

// Procedural motion of a tentacle or tail: the chain of first children below this object bends
// in a travelling wave and curls, blended over the rest pose by blendWeight, and its root turns
// the chain toward a reach target at full strength. The object's own transform is never moved, so
// callers may re-parent and scale it.
class TailAnimator : public Component {
public:
    // Transform the tip reaches for; none leaves the chain to wave freely.
    Ref<Transform> reachTarget;
    // 0..1: how much of the wave and curl is applied over the rest pose; the reach is not blended.
    float blendWeight = 1.f;
    // How much the wave grows towards the tip (0: the same bend on every segment).
    float slither = 0.5f;
    // Steady bend of the whole chain, 1 being a quarter turn spread along it.
    float curl = 0.f;
    // How quickly the chain follows its wanted pose (higher is stiffer).
    float spring = 0.5f;
    // Cycles of the wave per second.
    float wavingSpeed = 3.f;
    // Size of the wave, in the same units as curl.
    float wavingRange = 0.15f;

    // The segments driven, root first (gathered on the first update).
    const std::vector<Transform*>& segments() const { return segments_; }

protected:
    void LateUpdate() override;

private:
    void Gather();

    std::vector<Ref<Transform>> chain_;
    std::vector<Transform*> segments_;
    std::vector<Quaternion> rest_;
    std::vector<Quaternion> current_;
    Quaternion aim_{1.f, 0.f, 0.f, 0.f};
    float phase_ = 0.f;
    bool gathered_ = false;
};

}  // namespace engine
