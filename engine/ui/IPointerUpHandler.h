#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when the pointer that went down on the object was released (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
