#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when the pointer went down on the object or a child.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
