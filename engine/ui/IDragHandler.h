#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when a pointer dragging the object moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
