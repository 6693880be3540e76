#pragma once
#include <functional>
#include <vector>

#include "engine/core/Types.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Shakes and punches: a chain of offsets from the start value, passed through in equal steps and
// ending back on the start. Offsets are drawn from engine::Random when the tween starts.
class KeyframePlugin final : public TweenPlugin {
public:
    // What the offsets look like.
    enum class Pattern {
        Shake,  // random directions within `randomness` degrees of the reversed last one
        Punch,  // along the punch, back by `elasticity`, and so on, dying away
    };
    // How an offset meets the start value.
    enum class Combine {
        Add,          // positions and scales
        EulerRotate,  // rotations: start * Euler(offset)
    };

    struct Settings {
        Pattern pattern = Pattern::Shake;
        Combine combine = Combine::Add;
        Vector3 strength{1.f};  // shake strength per axis, or the punch vector
        int vibrato = 10;       // oscillations per second
        float randomness = 90.f;
        float elasticity = 1.f;
        bool fadeOut = true;
        float duration = 1.f;
    };

    KeyframePlugin(std::function<Vector3()> getPosition, std::function<void(Vector3)> setPosition, Settings settings);
    KeyframePlugin(std::function<Quaternion()> getRotation, std::function<void(Quaternion)> setRotation,
                   Settings settings);

    void Begin(bool relative) override;
    void Apply(float eased, int increments) override;

private:
    void MakeOffsets();

    std::function<Vector3()> getVector_;
    std::function<void(Vector3)> setVector_;
    std::function<Quaternion()> getRotation_;
    std::function<void(Quaternion)> setRotation_;
    Settings settings_;
    Vector3 startVector_{0.f};
    Quaternion startRotation_;
    std::vector<Vector3> offsets_;  // offsets_[0] is zero (the start), the last is zero (the end)
};

}  // namespace engine
