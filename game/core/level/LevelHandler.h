#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Holds the level number the front ram compares against; designer-set, never written by code.
class LevelHandler : public engine::Behaviour {
public:
    // The handler of the scene; a later one overwrites it.
    inline static LevelHandler* Instance = nullptr;

    // The level number.
    int32_t level = 1;

    // The level number.
    int32_t PlayerLevel() const { return level; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
