#pragma once
#include "engine/core/Types.h"

namespace engine {

class Camera;
class RectTransform;

// Screen-point helpers for rectangles. Screen points are pixels, origin bottom-left; the camera
// is for camera-space canvases and is ignored (null) on overlay canvases.
class RectTransformUtility {
public:
    // The point in the rectangle's local space (relative to its pivot); false for a missing or
    // collapsed rectangle, leaving localPoint untouched.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
