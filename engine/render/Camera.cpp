/*
 * Converts between world, viewport and screen points for a perspective view taken from the
 * object's transform and the screen size. Going to the view uses the two matrices; coming back
 * uses the field of view and the transform's rotation directly. The screen versions rescale by the
 * pixel size and leave the rest to the viewport versions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main() {
    if (RenderSystem* rs = RenderSystem::Current()) {
        // Cameras register in OnEnable and leave in OnDisable, so this loop needs no enabled()
        // test, unlike the scene search below.
        for (Camera* c : rs->cameras())
            if (c->gameObject()->CompareTag(kMainCameraTag)) return c;
        return nullptr;
    }
    // An engine without a render system still has cameras in its scene.
    if (Engine* e = Engine::Current())
        for (Camera* c : e->FindObjectsOfType<Camera>())
            if (c->enabled() && c->gameObject()->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

// At least 1, so a screen of zero size cannot make aspect() divide by zero.
int Camera::pixelWidth() const { return std::max(1, Screen::width()); }
int Camera::pixelHeight() const { return std::max(1, Screen::height()); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Vector3 eye = t->position();
    return glm::lookAtLH(eye, eye + t->forward(), t->up());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(1e-4f, nearClipPlane);
    // Keeps the far plane beyond the near one, as equal planes would divide by zero in the
    // projection: near 0.3 with far 0.1 gives 0.3003.
    const float farPlane = std::max(nearPlane * 1.001f, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.f)), aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 clip = projectionMatrix() * worldToCameraMatrix() * Vector4(world, 1.f);
    // With this projection clip.w is the view depth; keep its sign so points behind mirror.
    float w = clip.w;
    // A point level with the camera has w near 0; the smallest size of 1e-7 avoids dividing by
    // zero.
    if (std::abs(w) < 1e-7f) w = w < 0.f ? -1e-7f : 1e-7f;
    const float depth = glm::dot(world - transform()->position(), transform()->forward());
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, depth};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Half the view's height at depth z is tanHalf * z. At 60 degrees, 16:9 and depth 10, viewport
    // (1, 0.5) becomes local (10.26, 0, 10).
    const Vector3 local((viewport.x * 2.f - 1.f) * tanHalf * aspect() * viewport.z,
                        (viewport.y * 2.f - 1.f) * tanHalf * viewport.z, viewport.z);
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay({screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), 0.f});
}

void Camera::OnEnable() {
    // Remembered so that OnDisable unregisters from this same system, even if another is current
    // by then.
    system_ = RenderSystem::Current();
    if (system_) system_->Register(this);
}

void Camera::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

}  // namespace engine
