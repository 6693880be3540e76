#include "game/core/quest/QuestZone.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "game/core/quest/QuestManager.h"

namespace game {

void QuestZone::OnTriggerEnter(engine::Collider* other) {
    // Contacts still reach a switched-off component; a closed zone must not count again.
    if (!enabled()) return;
    engine::Debug::Log("QuestZone: вошёл " + (other ? other->GetName() : std::string("?")));
    if (closeWhenTriggered) SetEnabled(false);
    QuestManager::ReportResource(resourceId, 1);
}

}  // namespace game
