#include "engine/tween/PathPlugin.h"

#include <algorithm>
#include <utility>

#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"

namespace engine {

namespace {
// Samples per segment for the length table; enough for even speed on game-sized curves.
constexpr int kResolution = 10;
}  // namespace

PathPlugin::PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints)
    : getter_(std::move(getter)), setter_(std::move(setter)), given_(std::move(waypoints)) {}

void PathPlugin::SetLookAhead(float lookAhead, std::function<void(Quaternion)> orient) {
    lookAhead_ = std::clamp(lookAhead, 0.0001f, 1.f);
    orient_ = std::move(orient);
}

void PathPlugin::Begin(bool relative) {
    const Vector3 start = getter_();
    points_.clear();
    points_.push_back(start);
    for (const Vector3& w : given_) points_.push_back(relative ? start + w : w);
    samples_.clear();
    samples_.push_back({0, 0.f, 0.f});
    float length = 0.f;
    const int segments = int(points_.size()) - 1;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = SegmentPoint(s, 0.f);
        for (int k = 1; k <= kResolution; ++k) {
            const float t = float(k) / kResolution;
            const Vector3 p = SegmentPoint(s, t);
            length += Distance(previous, p);
            previous = p;
            samples_.push_back({s, t, length});
        }
    }
}

Vector3 PathPlugin::SegmentPoint(int segment, float t) const {
    const int last = int(points_.size()) - 1;
    const Vector3& p1 = points_[size_t(segment)];
    const Vector3& p2 = points_[size_t(std::min(segment + 1, last))];
    // The ends are mirrored so the curve leaves the first point and reaches the last one head-on.
    const Vector3 p0 = segment > 0 ? points_[size_t(segment - 1)] : p1 * 2.f - p2;
    const Vector3 p3 = segment + 2 <= last ? points_[size_t(segment + 2)] : p2 * 2.f - p1;
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

Vector3 PathPlugin::PointAt(float fraction) const {
    if (points_.size() < 2) return points_.empty() ? Vector3(0.f) : points_.front();
    const float total = samples_.back().length;
    if (total <= 0.f || fraction >= 1.f) return points_.back();
    if (fraction <= 0.f) return points_.front();
    const float d = fraction * total;
    auto it =
        std::lower_bound(samples_.begin(), samples_.end(), d, [](const Sample& s, float v) { return s.length < v; });
    if (it == samples_.begin()) return points_.front();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.length - a.length;
    const float k = span > 0.f ? (d - a.length) / span : 1.f;
    // A sample ending a segment has t = 1 of that segment, the next starts at t = 0 of the next.
    const float ta = a.segment == b.segment ? a.t : 0.f;
    return SegmentPoint(b.segment, ta + (b.t - ta) * k);
}

void PathPlugin::Apply(float eased, int increments) {
    if (points_.empty()) return;
    const Vector3 offset = (points_.back() - points_.front()) * float(increments);
    const Vector3 here = PointAt(eased);
    setter_(here + offset);
    if (!orient_) return;
    const Vector3 ahead = PointAt(std::min(1.f, eased + lookAhead_));
    Vector3 direction = Normalize(ahead - here);
    // Near the end there is nothing left ahead, so the last heading is kept.
    if (direction == Vector3(0.f)) direction = lastDirection_;
    lastDirection_ = direction;
    orient_(LookRotation(direction));
}

}  // namespace engine
