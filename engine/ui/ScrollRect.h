#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A window onto a larger content rectangle that the pointer drags about. The content (its own
// rectangle and its children's together) is held so it covers the viewport wherever it can and
// starts at the viewport's top-left when it is smaller. A RectMask2D on the viewport hides what lies
// outside; the scroll's own object needs a raycast-target graphic to be dragged where no child is.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    // What moves.
    Ref<RectTransform> content;
    // The visible window; the scroll's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Raised with the normalized position whenever the content moved.
    EventList<Vector2> onValueChanged;

    // 0 with the content's bottom at the viewport's bottom, 1 with its top at the top; 1 when it fits.
    float verticalNormalizedPosition() const;
    // Moves a vertical scroll's content there; nothing when it fits.
    void SetVerticalNormalizedPosition(float value);
    // 0 with the content's left edge at the viewport's left, 1 with its right edge at the right; 0 when it fits.
    float horizontalNormalizedPosition() const;
    // Moves a horizontal scroll's content there; nothing when it fits.
    void SetHorizontalNormalizedPosition(float value);
    // Moves the content by screen pixels along the enabled axes, held within range.
    void ScrollBy(Vector2 delta);
    // True while the pointer drags the content.
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    // Content that grew, shrank or was laid out anew is brought back within range before it is drawn.
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's own rectangle and its active children's, on screen (origin bottom-left).
    Rect ContentBounds() const;
    // Moves the content by a screen offset, then holds it within range; raises the change when it moved.
    void MoveContent(Vector2 delta);

    bool dragging_ = false;
};

}  // namespace engine
