#pragma once

namespace engine {

// One key of an AnimationCurve: the value at a time and the slopes arriving and leaving.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    // A key at a time with a value and its slopes (flat by default).
    Keyframe(float t, float v, float in = 0.f, float out = 0.f) : time(t), value(v), inTangent(in), outTangent(out) {}
};

}  // namespace engine
