#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace game {

// An unfinished level loader: its operations are not implemented and nothing calls them.
class LevelManager : public engine::Behaviour {
public:
    // The loader of the scene; a later one overwrites it.
    inline static LevelManager* Instance = nullptr;

    // Not implemented: throws std::logic_error.
    engine::Vector3 GetPlayerStartPosition();
    // Not implemented: throws std::logic_error.
    void LoadLevel(const std::any& level);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
