#include "engine/services/AdPlacementEvents.h"

namespace engine {

void AdPlacementEvents::RemoveAll(const Object* owner) {
    Loaded.RemoveAll(owner);
    LoadFailed.RemoveAll(owner);
    Displayed.RemoveAll(owner);
    DisplayFailed.RemoveAll(owner);
    Clicked.RemoveAll(owner);
    Hidden.RemoveAll(owner);
    RewardReceived.RemoveAll(owner);
    RevenuePaid.RemoveAll(owner);
}

}  // namespace engine
