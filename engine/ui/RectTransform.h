#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, stored beside its Transform. Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of this one; anchoredPosition is the pivot's offset
// from the anchor point; sizeDelta is the size beyond the anchors' span. The Transform carries the
// result (its local position follows, scale and z rotation are its own), so under an overlay
// canvas world positions are screen pixels, origin bottom-left, y up. Moving the Transform
// directly moves the anchored position by the same amount.
class RectTransform final : public Component {
public:
    // Which side SetSizeWithCurrentAnchors changes.
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rectangle, added with default values (100 x 100 about a centred anchor) if missing.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    // Changing anchors or pivot keeps anchoredPosition and sizeDelta, so the rectangle moves.
    void SetAnchorMin(const Vector2& value);
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) { sizeDelta_ = value; }
    // Sets the size along one axis whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    // Fills the parent exactly (anchors 0..1, no offsets).
    void Stretch();

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // The pivot's position in the parent rectangle's space (the Transform's local position).
    Vector2 localPosition() const;

    Vector3 localScale() const;
    void SetLocalScale(const Vector3& value);
    // Rotation about the screen's normal, degrees counter-clockwise.
    float localRotationZ() const;
    void SetLocalRotationZ(float degrees);

    // Corners in world space (screen pixels under an overlay canvas): bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned screen bounds of the corners (origin bottom-left).
    Rect ScreenRect() const;
    // The centre of the rectangle on screen.
    Vector2 ScreenCenter() const;
    // Screen point (origin bottom-left) in this rectangle's local space; false when the
    // rectangle is collapsed to nothing (zero scale) and the point has no local position.
    // refreshLayout=false skips bringing the chain up to date (the UI has just laid out).
    bool ScreenToLocal(const Vector2& screenPoint, Vector2& localPoint, bool refreshLayout = true) const;
    // The parent's rectangle, or null.
    RectTransform* parentRect() const;

    // Brings the Transform in line with the anchored position (after the parent changed size).
    void Apply() const;

protected:
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    void SyncFromTransform() const;
    // Applies every rectangle from the root down to this one, so world queries see fresh layout.
    void RefreshChain() const;

    Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vector2 sizeDelta_{100.f};
    mutable Vector2 anchored_{0.f};
    mutable Vector2 written_{0.f};
    mutable bool synced_ = false;
    // Set while a root canvas sizes and places this rectangle.
    Canvas* drivingCanvas_ = nullptr;
};

}  // namespace engine
