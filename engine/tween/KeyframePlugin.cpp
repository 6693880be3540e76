/*
 * Begin reads the start value through whichever getter the constructor was given and has
 * MakeOffsets fill the offset table. Apply then finds its place in that table from the eased
 * progress, blends the two neighbouring offsets and writes the start value combined with the
 * result.
 */
#include "engine/tween/KeyframePlugin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/VectorMath.h"

namespace engine {

KeyframePlugin::KeyframePlugin(std::function<Vector3()> getPosition, std::function<void(Vector3)> setPosition,
                               Settings settings)
    : getVector_(std::move(getPosition)), setVector_(std::move(setPosition)), settings_(std::move(settings)) {}

KeyframePlugin::KeyframePlugin(std::function<Quaternion()> getRotation, std::function<void(Quaternion)> setRotation,
                               Settings settings)
    : getRotation_(std::move(getRotation)), setRotation_(std::move(setRotation)), settings_(std::move(settings)) {}

void KeyframePlugin::Begin(bool) {
    if (getVector_) startVector_ = getVector_();
    if (getRotation_) startRotation_ = getRotation_();
    MakeOffsets();
}

void KeyframePlugin::MakeOffsets() {
    // A vibrato of 10 over 0.5 seconds makes 5 steps and so 6 offsets. The minimum of 2 leaves one
    // push between the zero ends and keeps the divisor steps - 1 above zero.
    const int steps = std::max(2, int(float(settings_.vibrato) * settings_.duration));
    offsets_.assign(size_t(steps) + 1, Vector3(0.f));
    const Vector3 strength = settings_.strength;
    if (settings_.pattern == Pattern::Punch) {
        for (int k = 0; k < steps - 1; ++k) {
            const float decay = 1.f - float(k) / float(steps - 1);
            // With 5 steps and an elasticity of 0.5 the pushes are 1, -0.375, 0.5 and -0.125 times
            // the strength.
            const float side = (k % 2 == 0) ? 1.f : -settings_.elasticity;
            offsets_[size_t(k) + 1] = strength * decay * side;
        }
        return;
    }
    Vector3 direction = Random::onUnitSphere();
    for (int k = 0; k < steps - 1; ++k) {
        if (k > 0) {
            // Each new push goes roughly back the way the last one came, turned by up to `randomness`.
            Vector3 axis = Cross(direction, Random::onUnitSphere());
            // The cross product vanishes when the random vector is parallel to the direction. Up
            // is tried next, then the x axis in case the direction is itself vertical.
            if (SqrMagnitude(axis) < 1e-6f) axis = Cross(direction, Vector3(0.f, 1.f, 0.f));
            if (SqrMagnitude(axis) < 1e-6f) axis = Vector3(1.f, 0.f, 0.f);
            const float turn = Random::Range(-settings_.randomness, settings_.randomness);
            direction = Rotate(AngleAxis(turn, axis), -direction);
        }
        const float decay = settings_.fadeOut ? 1.f - float(k) / float(steps - 1) : 1.f;
        offsets_[size_t(k) + 1] = Scale(direction, strength) * decay;
    }
}

void KeyframePlugin::Apply(float eased, int) {
    if (offsets_.empty()) return;
    const int last = int(offsets_.size()) - 1;
    const float x = std::clamp(eased, 0.f, 1.f) * float(last);
    // At full progress x equals last, so the index is held one lower to keep i + 1 inside the
    // table; the blend factor is then 1.
    const int i = std::min(last - 1, int(x));
    const Vector3 offset = offsets_[size_t(i)] + (offsets_[size_t(i) + 1] - offsets_[size_t(i)]) * (x - float(i));
    if (settings_.combine == Combine::Add) {
        if (setVector_) setVector_(startVector_ + offset);
    } else if (setRotation_) {
        setRotation_(startRotation_ * Euler(offset));
    }
}

}  // namespace engine
