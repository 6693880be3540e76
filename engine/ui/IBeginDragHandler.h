#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when a pressed pointer started to drag the object.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
