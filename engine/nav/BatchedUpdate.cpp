/*
 * Forwards to the navigation system; without one, Add drops the step and Remove does nothing.
 */
#include "engine/nav/BatchedUpdate.h"

#include "engine/nav/NavMeshSystem.h"

namespace engine {

void BatchedUpdate::Add(Component* owner, std::function<void()> step) {
    if (auto* system = NavMeshSystem::Get()) system->AddBatched(owner, std::move(step));
}

void BatchedUpdate::Remove(Component* owner) {
    if (auto* system = NavMeshSystem::Get()) system->RemoveBatched(owner);
}

}  // namespace engine
