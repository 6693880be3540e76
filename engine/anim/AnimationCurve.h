#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/anim/Keyframe.h"

namespace engine {

// A designer-authored float curve: cubic Hermite segments between keys sorted by time, held at
// the first and last key's value outside them. An infinite tangent makes a step. An empty curve
// reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // A curve through the keys (sorted by time here).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A smooth S between two keys (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value over a span.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at a time.
    float Evaluate(float time) const;

    // Inserts a key in time order with flat tangents; returns its index, or -1 when a key already
    // sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Removes a key; an index out of range is ignored.
    void RemoveKey(int index);
    // The keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[size_t(index)]; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
