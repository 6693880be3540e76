#pragma once
#include <functional>
#include <vector>

#include "engine/core/Types.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Moves along a Catmull-Rom curve from the start position through every waypoint at even speed,
// optionally turning to face a point a little further along the curve.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints);

    // Faces the point `lookAhead` (fraction of the whole path, 0..1) ahead through this setter.
    void SetLookAhead(float lookAhead, std::function<void(Quaternion)> orient);

    void Begin(bool relative) override;
    void Apply(float eased, int increments) override;

    // Point at a fraction of the path's length (after Begin).
    Vector3 PointAt(float fraction) const;

private:
    Vector3 SegmentPoint(int segment, float t) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::function<void(Quaternion)> orient_;
    std::vector<Vector3> given_;
    std::vector<Vector3> points_;  // start, then the waypoints
    struct Sample {
        int segment;
        float t;
        float length;  // along the curve from the start
    };
    std::vector<Sample> samples_;
    float lookAhead_ = 0.f;
    Vector3 lastDirection_{0.f, 0.f, 1.f};
};

}  // namespace engine
