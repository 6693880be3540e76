/*
 * Logs when a collider tagged Player enters or leaves, provided groupController is set, either
 * beforehand or by the parent search in Start.
 */
#include "game/units/GroupActivationTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/units/ArcherGroupController.h"

namespace game {

void GroupActivationTrigger::Start() {
    if (!autoFindGroup || groupController) return;
    // Begins at the parent, so a squad on this same object is not found; without one further up,
    // groupController stays null and nothing is logged.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<ArcherGroupController>()) {
            groupController = group;
            return;
        }
}

void GroupActivationTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Player") && groupController) engine::Debug::Log("Player entered archer zone");
}

void GroupActivationTrigger::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("Player") && groupController) engine::Debug::Log("Player exited archer zone");
}

}  // namespace game
