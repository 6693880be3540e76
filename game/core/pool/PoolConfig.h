#pragma once
#include <cstdint>

#include "engine/core/Prefab.h"
#include "game/core/pool/PoolableType.h"

namespace game {

// Designer settings of one pool, set in the scene.
struct PoolConfig {
    // The pool this configures.
    PoolableType type = PoolableType::Gold;
    // What is instantiated; must carry an IPoolable component.
    engine::Prefab prefab;
    // Objects created at start-up.
    int32_t initialSize = 5;
    // Most objects this pool holds at once.
    int32_t maxSize = 100;
    // May create on demand while the pool holds fewer than maxSize objects.
    bool expandable = true;
    // May create on demand when the first rule refuses, provided an object is in use.
    bool autoExpand = true;
    // Objects created per frame during start-up.
    int32_t batchSize = 10;
};

}  // namespace game
