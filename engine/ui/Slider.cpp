/*
 * Maps a value to fill and handle anchors, and pointer positions back to a value. Value and bound
 * changes meet in Set, which clamps, stores, redraws and then notifies. Direction is reduced to an
 * axis index and a reversed flag, which drawing and pointer input both apply, so the two stay
 * mirror images.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace engine {

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = minValue_;
    // std::clamp requires low <= high, so the bounds are ordered here; minValue may be the greater
    // one.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == value_) {
        // An unchanged value can still need redrawing: 5 goes from half to a quarter when the
        // range 0..10 becomes 0..20.
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (std::abs(maxValue_ - minValue_) < 1e-12f) return 0.f;
    // Swapped bounds work too: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) {
    // NaN would pass through std::clamp unchanged, so it is replaced first.
    const float t = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 min(0.f), max(1.f);
            if (reversed())
                min[a] = 1.f - n;
            else
                max[a] = n;
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min(0.f), max(1.f);
        // Equal anchors on the slider's axis move the handle without stretching it; 0..1 on the
        // other axis spans the parent.
        min[a] = max[a] = reversed() ? 1.f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
    RectTransform* area = nullptr;
    // Handle and fill anchors are fractions of their parent, so the pointer is measured against
    // that same rectangle.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    Vector2 local;
    if (!area->ScreenToLocal(screenPoint, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float extent = r.size()[a];
    if (extent <= 0.f) return;
    // Local coordinates start at the pivot: with a centred pivot and a width of 200, the left edge
    // is -100, and a local x of 50 gives 150 / 200 = 0.75.
    const float t = std::clamp((local[a] - r.position()[a]) / extent, 0.f, 1.f);
    SetNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
