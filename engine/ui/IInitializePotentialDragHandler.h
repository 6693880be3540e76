#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when a drag may follow this press (clear useDragThreshold to drag at once).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
