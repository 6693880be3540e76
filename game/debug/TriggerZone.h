#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Raises its events when anything enters or leaves its trigger volume; nothing is filtered.
class TrigerZone : public engine::Behaviour {
public:
    engine::EventList<> EnterZone;
    engine::EventList<> ExitZone;

    // Something entered and has not been seen leaving; the first one out clears it.
    bool IsTriggerEnter() const { return TriggerEnter; }

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool TriggerEnter = false;
};

}  // namespace game
