#include "game/castle/chassis/spider/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VectorMath.h"

namespace game {

namespace {

constexpr float kTiny = 1e-5f;

// A unit direction square to `axis`, as near `hint` as may be.
engine::Vector3 SquareTo(const engine::Vector3& axis, const engine::Vector3& hint) {
    engine::Vector3 side = engine::ProjectOnPlane(hint, axis);
    if (engine::SqrMagnitude(side) < kTiny * kTiny) {
        // A hint along the line itself: any square direction will do, world up first.
        side = engine::ProjectOnPlane(engine::Vector3(0.0f, 1.0f, 0.0f), axis);
        if (engine::SqrMagnitude(side) < kTiny * kTiny) side = engine::ProjectOnPlane(engine::Vector3(1, 0, 0), axis);
    }
    return engine::Normalize(side);
}

}  // namespace

TwoBonePose SolveTwoBone(const engine::Vector3& root, const engine::Vector3& target, float upper, float lower,
                         const engine::Vector3& bendHint) {
    upper = std::max(upper, 0.0f);
    lower = std::max(lower, 0.0f);
    TwoBonePose pose;
    const engine::Vector3 toTarget = target - root;
    const float distance = engine::Magnitude(toTarget);
    // A target on the root gives no line: the limb folds along the hint's opposite.
    const engine::Vector3 axis = distance > kTiny ? toTarget / distance : -SquareTo(engine::Vector3(1, 0, 0), bendHint);
    const float longest = upper + lower;
    const float shortest = std::abs(upper - lower);
    const float reach = std::clamp(distance, shortest, longest);
    pose.reached = distance >= shortest - kTiny && distance <= longest + kTiny;
    pose.end = root + axis * reach;
    if (upper <= kTiny || reach <= kTiny) {
        pose.joint = root + axis * upper;
        return pose;
    }
    // Law of cosines at the root.
    const float cosine =
        std::clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f);
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    pose.joint = root + axis * (upper * cosine) + SquareTo(axis, bendHint) * (upper * sine);
    return pose;
}

}  // namespace game
