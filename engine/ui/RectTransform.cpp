/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a transform
 * position, and back. The transform can also be moved directly, so the last position written is
 * remembered and any difference is taken into the anchored position before values are read or
 * changed. Sizes are computed on demand from the parent, while positions are stored in the
 * transform and can lag behind an ancestor's change. World and screen queries therefore refresh
 * the chain of parents first. A rectangle driven by a canvas takes its size and placement from
 * that canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

// Looks at the direct parent only and adds nothing to it; a parent without a RectTransform counts
// as none.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2(0.f);
}

// The rectangle is in local space with the pivot at the origin. In a 400 by 300 parent, anchors 0
// to 1 and a size delta of -20 give 380 by 280. Without a parent rectangle the size delta is the
// whole size.
Rect RectTransform::rect() const {
    const Vector2 size =
        drivingCanvas_ ? drivingCanvas_->RootSize() : ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 p = drivingCanvas_ ? Vector2(0.5f) : pivot_;
    return Rect(-p.x * size.x, -p.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0.f);
    const Rect pr = parent->rect();
    // The pivot picks a point between the two anchors. With both at (0, 1) in a centred 400 by 300
    // parent, the result is (-200, 150), its top-left corner.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.position() + pr.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    const Vector2 local(transform()->localPosition());
    // The first sync adopts wherever the transform stands; later ones add only what others have
    // moved it since the last write.
    if (!synced_) {
        synced_ = true;
        anchored_ = local - AnchorReference();
        written_ = local;
    } else if (local != written_) {
        anchored_ += local - written_;
        written_ = local;
    }
}

void RectTransform::Apply() const {
    if (drivingCanvas_) {
        drivingCanvas_->Refresh();
        return;
    }
    SyncFromTransform();
    const Vector2 target = AnchorReference() + anchored_;
    const Vector3 local = transform()->localPosition();
    // Writes only on a real change, and keeps z, which the layout does not control.
    if (Vector2(local) != target) transform()->SetLocalPosition(Vector3(target, local.z));
    written_ = target;
}

// Apply moves only this object's own transform, so a resized ancestor leaves descendants at their
// old positions. This brings them up to date from the top down, as far up as the unbroken run of
// RectTransforms reaches.
void RectTransform::RefreshChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* rt = this; rt; rt = rt->parentRect()) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
}

void RectTransform::OnTransformParentChanged() {
    const Vector2 local(transform()->localPosition());
    // Kept local position: the layout values stay and the rectangle follows its new parent.
    // Kept world position: the anchored position is read back from where it landed.
    if (synced_ && local != written_) {
        // Measured afresh, since the old offset belonged to the former parent. Updating written_
        // keeps the sync inside Apply from adding the same movement again.
        anchored_ = local - AnchorReference();
        written_ = local;
    }
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Outside moves are absorbed first; otherwise the sync inside Apply would add them to the new
    // value.
    SyncFromTransform();
    anchored_ = value;
    Apply();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    // Must precede the change: a first sync has to measure the anchored position from the old
    // anchors.
    SyncFromTransform();
    anchorMin_ = value;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    SyncFromTransform();
    anchorMax_ = value;
    Apply();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(const Vector2& value) {
    SyncFromTransform();
    pivot_ = value;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = int(axis);
    // Solves the size formula in rect() for the size delta. The object's own position does not
    // depend on its size, so no Apply is needed.
    sizeDelta_[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_); }

// Moves the lower-left edges and leaves the upper-right ones alone. On one axis with size delta
// 100, position 0 and pivot 0.5, going from -50 to -30 gives size 80 and position 10, so the far
// offset stays 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchoredPosition() + offset * (Vector2(1.f) - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchoredPosition() + offset * pivot_);
}

void RectTransform::Stretch() {
    SyncFromTransform();
    anchorMin_ = Vector2(0.f);
    anchorMax_ = Vector2(1.f);
    sizeDelta_ = Vector2(0.f);
    anchored_ = Vector2(0.f);
    Apply();
}

Vector2 RectTransform::localPosition() const {
    RefreshChain();
    return Vector2(transform()->localPosition());
}

Vector3 RectTransform::localScale() const { return transform()->localScale(); }

void RectTransform::SetLocalScale(const Vector3& value) { transform()->SetLocalScale(value); }

float RectTransform::localRotationZ() const {
    float z = transform()->localEulerAngles().z;
    // Maps angles above 180 to negative ones: 350 reads as -10.
    return z > 180.f ? z - 360.f : z;
}

void RectTransform::SetLocalRotationZ(float degrees) { transform()->SetLocalEulerAngles(Vector3(0.f, 0.f, degrees)); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    RefreshChain();
    const Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint(Vector3(r.xMin(), r.yMin(), 0.f)), t->TransformPoint(Vector3(r.xMin(), r.yMax(), 0.f)),
            t->TransformPoint(Vector3(r.xMax(), r.yMax(), 0.f)), t->TransformPoint(Vector3(r.xMax(), r.yMin(), 0.f))};
}

// Takes the bounds of all four corners, as a rotated rectangle's extremes can be at any of them.
// World x and y are used directly as screen coordinates.
Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Vector2 RectTransform::ScreenCenter() const {
    RefreshChain();
    return Vector2(transform()->TransformPoint(Vector3(rect().center(), 0.f)));
}

bool RectTransform::ScreenToLocal(const Vector2& screenPoint, Vector2& localPoint, bool refreshLayout) const {
    if (refreshLayout) RefreshChain();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // The rectangle's plane seen straight on: only the x/y part of the matrix matters.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    // Inverts the 2 by 2 part by its determinant. A rectangle scaled to nothing on an axis has no
    // inverse, so the call fails and leaves localPoint untouched.
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return false;
    const Vector2 rel = screenPoint - Vector2(m[3][0], m[3][1]);
    // With scale 2 and the origin at (100, 50), screen point (140, 70) is (40, 20) away and maps
    // to (20, 10).
    localPoint = Vector2((d * rel.x - b * rel.y) / det, (-c * rel.x + a * rel.y) / det);
    return true;
}

}  // namespace engine
