#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon through a list of points (guidance lines, beams).
class LineRenderer : public Renderer {
public:
    // Points are world positions; when false they are local to the object's transform.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    // Width at the first and the last point, blended along the line.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Colour at the first and the last point, blended along the line and tinting the material's.
    Color startColor{1.f};
    Color endColor{1.f};

    // Number of points of the line.
    int positionCount() const { return int(positions_.size()); }
    // Grows with copies of the last point (or zeros), or drops points from the end.
    void SetPositionCount(int count);
    // Ignored for an index out of range.
    void SetPosition(int index, const Vector3& position);
    // Zero for an index out of range.
    Vector3 GetPosition(int index) const;
    // Replaces every point.
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    void SetPositions(const Vector3* points, int count);
    // The points as set (in the space useWorldSpace says).
    const std::vector<Vector3>& positions() const { return positions_; }
    // Both ends at once.
    void SetWidth(float width) { startWidth = endWidth = width; }
    // Both ends at once.
    void SetColor(const Color& c) { startColor = endColor = c; }

protected:
    void Collect(std::vector<DrawRecord>& out) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
