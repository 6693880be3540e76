#pragma once
#include <functional>

#include "engine/core/Types.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// A straight move in x and z under `jumps` parabolic hops of height `power` on y, landing on the end.
class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
               int jumps);

    void Begin(bool relative) override;
    void Apply(float eased, int increments) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 given_, start_, end_;
    float power_;
    int jumps_;
};

}  // namespace engine
