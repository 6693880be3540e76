#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Told by the event system when the object became the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& eventData) = 0;
};

}  // namespace engine
