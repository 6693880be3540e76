#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

// A thin line from the player castle to a goal, redrawn every frame as a curve whose point count grows
// with the distance. Whoever leads the player (the tutorial) switches its scene object on and off and
// sets the goal.
class GuidanceLine_New : public engine::Behaviour {
public:
    // Draw the sample points in the editor.
    bool ToggleGizmos = true;
    // Size of those editor spheres.
    float gizmoSphereRadius = 0.1f;
    // The goal the line leads to.
    engine::Ref<engine::Transform> endPoint;
    // Checkpoints in order; the first one sets the sampling density.
    std::vector<engine::Ref<engine::Transform>> checkPoints;
    // The line renderer on the same scene object, taken on start.
    engine::Ref<engine::LineRenderer> lineRenderer;
    // The line's start width.
    float lineWidth = 0.05f;
    // Most points per segment (raised to minPointsPerSegment on start when below).
    int32_t pointsPerSegment = 20;
    // Kept for the designers; nothing reads it.
    float checkpointDistanceThreshold = 1.0f;
    // Height added to the castle's position at the line's start.
    float Y_Offset = 0.0f;
    // The sampled segments of the last draw.
    std::vector<std::vector<engine::Vector3>> segments;
    // Fewest points per segment.
    int32_t minPointsPerSegment = 10;
    // pointsPerSegment as it was on start.
    int32_t maxPointsPerSegment = 0;
    // The first checkpoint, or the end point when there is none.
    engine::Ref<engine::Transform> activecheckPoint;
    // The points handed to the line renderer.
    std::vector<engine::Vector3> allPoints;
    // Counts finished lines.
    int32_t checkPointNumber = 0;

    // A curve never has fewer points than this: one point has no direction to sample along.
    static constexpr int32_t kFewestPoints = 2;

    // Leads the line to a new goal from the next draw on.
    void SetEndPoint(engine::Transform* target);
    // The Catmull-Rom point for control points p0..p3 at t in 0..1.
    static engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                      const engine::Vector3& p3, float t);
    // Points of the first segment for a distance to the first checkpoint (or goal): a fifth of
    // maxPointsPerSegment per unit, kept between the fewest and the most.
    int32_t PointsForDistance(float distance) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Draw();
    // The least number of points a segment may have, never below kFewestPoints.
    int32_t FewestPoints() const;
};

}  // namespace game
