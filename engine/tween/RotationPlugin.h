#pragma once
#include <functional>

#include "engine/core/Types.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Turns an orientation along the shortest arc. The end is worked out from the start when the
// tween starts (a look-at aims from where the object is then). Incremental loops restart.
class RotationPlugin final : public TweenPlugin {
public:
    // Gives the end orientation for a start orientation; `relative` asks for an offset from it.
    using EndFunction = std::function<Quaternion(const Quaternion& start, bool relative)>;

    RotationPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, EndFunction end);

    void Begin(bool relative) override;
    void MakeFrom(bool relative) override;
    void Apply(float eased, int increments) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    EndFunction endFunction_;
    Quaternion start_, end_;
    bool fromSet_ = false;
};

}  // namespace engine
