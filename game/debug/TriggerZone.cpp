/*
 * Turns trigger callbacks into events, updating the flag only after the listeners have run.
 */
#include "game/debug/TriggerZone.h"

namespace game {

void TrigerZone::OnTriggerEnter(engine::Collider*) {
    EnterZone.Invoke();
    TriggerEnter = true;
}

void TrigerZone::OnTriggerExit(engine::Collider*) {
    ExitZone.Invoke();
    TriggerEnter = false;
}

}  // namespace game
