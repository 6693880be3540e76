#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when a pointer dragging the object was released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
