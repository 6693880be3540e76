/*
 * Keeps a content rectangle positioned over a view, working in screen coordinates throughout.
 * Dragging, ScrollBy, the normalized setters and the per-frame LateUpdate all go through
 * MoveContent, which measures the content, corrects the requested offset with Hold, moves the
 * Transform and raises the event. ContentBounds runs the content's layout before measuring, so
 * even the normalized getters can trigger layout work.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The shift along one axis that brings [lo, hi] over [viewLo, viewHi] where it is longer, and its
// start (the top or the left edge, `fromHigh` saying which) onto the view's where it is shorter.
float Hold(float lo, float hi, float viewLo, float viewHi, bool fromHigh) {
    // Content no longer than the view is aligned to its start: [10, 50] in a view [0, 100] shifts
    // by 50 from the high end, or by -10 from the low end.
    if (hi - lo <= viewHi - viewLo) return fromHigh ? viewHi - hi : viewLo - lo;
    // Longer content can leave a gap at one end at most. Over a view [0, 100], [20, 320] shifts by
    // -20, [-250, 50] by 50, and [-50, 250] stays put.
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0.f;
}

// Where the view sits along the content's spare length, 0..1 from the low end.
float Normalized(float lo, float hi, float viewLo, float viewHi, float whenFits) {
    const float spare = (hi - lo) - (viewHi - viewLo);
    // Without spare length there is no position to speak of, and the division below would be by
    // zero or a negative number.
    if (spare <= 0.f) return whenFits;
    return std::clamp((viewLo - lo) / spare, 0.f, 1.f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return Rect();
    // Laid out first, so rows added this frame count where they will be drawn.
    c->gameObject()->ForEachComponent<LayoutGroup>([](LayoutGroup* g) {
        // Layout can move and resize the rectangles measured below, so it has to run before the
        // first ScreenRect call.
        if (g->enabled()) g->SetLayout();
    });
    Rect bounds = c->ScreenRect();
    for (Transform* child : c->transform()->children()) {
        GameObject* go = child->gameObject();
        // Hidden or destroyed children must not extend the scroll range.
        if (!go->IsAlive() || !go->activeSelf()) continue;
        if (auto* rect = go->GetComponent<RectTransform>()) bounds = Union(bounds, rect->ScreenRect());
    }
    return bounds;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = View()->ScreenRect();
    Rect bounds = ContentBounds();
    // The bounds are moved to where the content would land, so Hold corrects the outcome of the
    // move, not the present position.
    bounds.x += delta.x;
    bounds.y += delta.y;
    Vector2 shift = delta;
    if (horizontal) shift.x += Hold(bounds.xMin(), bounds.xMax(), view.xMin(), view.xMax(), false);
    if (vertical) shift.y += Hold(bounds.yMin(), bounds.yMax(), view.yMin(), view.yMax(), true);
    // A disabled axis drops the requested delta as well, so a diagonal drag moves the content
    // along the enabled axes alone.
    if (!horizontal) shift.x = 0.f;
    if (!vertical) shift.y = 0.f;
    // LateUpdate comes through here every frame; content already in place ends here without
    // raising the event.
    if (shift.x == 0.f && shift.y == 0.f) return;
    Transform* t = c->transform();
    t->SetPosition(t->position() + Vector3(shift.x, shift.y, 0.f));
    // Both positions are measured again after the move, so listeners get the held result rather
    // than the requested one.
    onValueChanged.Invoke(Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()));
}

void ScrollRect::ScrollBy(Vector2 delta) { MoveContent(delta); }

void ScrollRect::LateUpdate() { MoveContent(Vector2(0.f)); }

float ScrollRect::verticalNormalizedPosition() const {
    const Rect view = View()->ScreenRect();
    const Rect bounds = ContentBounds();
    return Normalized(bounds.yMin(), bounds.yMax(), view.yMin(), view.yMax(), 1.f);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Rect view = View()->ScreenRect();
    const Rect bounds = ContentBounds();
    return Normalized(bounds.xMin(), bounds.xMax(), view.xMin(), view.xMax(), 0.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const Rect view = View()->ScreenRect();
    const Rect bounds = ContentBounds();
    const float spare = bounds.height - view.height;
    if (spare <= 0.f) return;
    // The higher the value, the lower the content's bottom edge. With a view from 0 to 100 and
    // content 300 high, spare is 200: value 1 puts the bottom at -200 and the top at 100, level
    // with the view's top.
    const float wantedLo = view.yMin() - std::clamp(value, 0.f, 1.f) * spare;
    MoveContent(Vector2(0.f, wantedLo - bounds.yMin()));
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const Rect view = View()->ScreenRect();
    const Rect bounds = ContentBounds();
    const float spare = bounds.width - view.width;
    if (spare <= 0.f) return;
    const float wantedLo = view.xMin() - std::clamp(value, 0.f, 1.f) * spare;
    MoveContent(Vector2(wantedLo - bounds.xMin(), 0.f));
}

// Keeps the drag threshold on, so a press with slight movement need not start a scroll.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = true; }

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) { MoveContent(eventData.delta); }

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
