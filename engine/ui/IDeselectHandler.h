#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when the object stopped being the selected one.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace engine
