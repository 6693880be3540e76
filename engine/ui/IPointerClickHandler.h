#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when the pointer went down and up on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
