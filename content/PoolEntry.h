#pragma once
#include <utility>

#include "engine/core/Prefab.h"
#include "game/core/pool/PoolConfig.h"
#include "game/core/pool/PoolableType.h"

namespace content {

// One pool of the default scene: its kind, template and sizes; the other settings keep their defaults.
inline game::PoolConfig PoolEntry(game::PoolableType type, engine::Prefab prefab, int initialSize, int maxSize) {
    game::PoolConfig config;
    config.type = type;
    config.prefab = std::move(prefab);
    config.initialSize = initialSize;
    config.maxSize = maxSize;
    return config;
}

}  // namespace content
