#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Types.h"

namespace engine {

class RenderSystem;

// A perspective view from its transform: looks along forward, up is the transform's up.
// Screen points are pixels with the origin at the bottom-left and z the depth along forward.
class Camera : public Component {
public:
    // Tag that marks the main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView = 60.f;
    // Nearest and farthest drawn distances along forward.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    // Colour the frame is cleared to.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    // Layers this camera draws (bit per layer).
    uint32_t cullingMask = ~0u;

    // The first enabled camera tagged "MainCamera" in the current engine, or null.
    static Camera* main();

    // Size of the view in pixels: the whole screen.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;

    // World to camera space (left-handed, the camera looks along +z).
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to clip space (perspective, depth -1..1).
    Matrix4x4 projectionMatrix() const;

    // (x, y) in pixels from the bottom-left, z the distance in front of the camera along its
    // forward axis; a point behind the camera has a negative z (and mirrored x, y).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // As WorldToScreenPoint with x and y in 0..1 across the view.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at depth z in front of the screen point (x, y).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // As ScreenToWorldPoint with x and y in 0..1 across the view.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    // As ScreenPointToRay with x and y in 0..1 across the view.
    Ray ViewportPointToRay(const Vector3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
