#pragma once
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button. A player's click reaches onClick only while the button is active, enabled and
// interactable; onClick.Invoke() from code always runs.
class Button : public Selectable, public IPointerClickHandler {
public:
    EventList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A press as the player would make it (from a key, say): refused under the same rules as a click.
    bool Press();
};

}  // namespace engine
