#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A trigger volume that reports its id to the quests once per entry.
class QuestZone : public engine::Behaviour {
public:
    // The id it reports.
    std::string resourceId;
    // Switches the zone off at its first entry, so it reports only once.
    bool closeWhenTriggered = false;

protected:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
