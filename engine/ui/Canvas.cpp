/*
 * Fits a canvas to the window: scaleFactor picks the ratio of pixels to units, and RootSize and
 * Refresh derive the size and the transform from it. OnEnable places a root canvas at once and
 * marks it as the driver of its RectTransform; OnDisable undoes that mark and the registration
 * with the UiSystem.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0.f ? constantScaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    // Blending the logarithms balances ratios instead of differences: a window twice the reference
    // width but half its height gives w = 1 and h = -1, so a match of 0.5 yields a factor of 1.
    const float w = std::log2(float(Screen::width()) / referenceResolution.x);
    const float h = std::log2(float(Screen::height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(w + (h - w) * match);
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Vector2 Canvas::RootSize() const { return Vector2(float(Screen::width()), float(Screen::height())) / scaleFactor(); }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::Refresh() const {
    const float s = scaleFactor();
    Transform* t = transform();
    t->SetPosition(Vector3(float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, 0.f));
    t->SetRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3(1.f);
    auto safe = [](float v) { return std::abs(v) > 1e-12f ? v : 1.f; };
    // Divides out the parent's scale so that the canvas ends up at s: with s = 3 under a parent
    // scaled by 2, the local scale is 1.5.
    t->SetLocalScale(Vector3(s / safe(parentScale.x), s / safe(parentScale.y), 1.f / safe(parentScale.z)));
}

void Canvas::OnEnable() {
    RectTransform* rt = rectTransform();
    if (isRootCanvas()) {
        rt->drivingCanvas_ = this;
        Refresh();
    }
    if (auto* ui = UiSystem::Of(gameObject())) ui->RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->drivingCanvas_ == this) rt->drivingCanvas_ = nullptr;
    if (auto* ui = UiSystem::Of(gameObject())) ui->UnregisterCanvas(this);
}

}  // namespace engine
