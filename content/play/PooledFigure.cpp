/*
 * Drives a pooled object by its active flag: creation switches it off, spawning switches it on,
 * and disabling hands it back to the pool manager while one exists.
 */
#include "content/play/PooledFigure.h"

#include "engine/core/GameObject.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace content {

void PooledFigure::OnCreate() { gameObject()->SetActive(false); }

void PooledFigure::OnSpawn() { gameObject()->SetActive(true); }

void PooledFigure::OnDespawn() {
    if (game::ObjectPoolManager::Instance) game::ObjectPoolManager::Instance->Return(this);
}

void PooledFigure::OnDisable() { OnDespawn(); }

}  // namespace content
