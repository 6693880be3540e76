/*
 * Forwards returns to the manager, which keeps its header out of PooledBehaviour.h.
 */
#include "game/core/pool/PooledBehaviour.h"

#include "game/core/pool/ObjectPoolManager.h"

namespace game {

void ReturnToPool(IPoolable* poolable) {
    if (ObjectPoolManager::Instance) ObjectPoolManager::Instance->Return(poolable);
}

}  // namespace game
