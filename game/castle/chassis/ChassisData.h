#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Types.h"
#include "game/core/ChassisType.h"
#include "game/core/ScriptableData.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace game {

// Catalogue item of a chassis: its drive kind, texts, looks and one template per castle level.
class ChassisData : public ScriptableData {
public:
    // The drive kind.
    ChassisType chassisType = ChassisType::Wheels;
    // Title of the chassis' special ability.
    std::string specialAbilityName = "Special";
    // Text of the chassis' special ability.
    std::string specialAbilityDescription = "Does something special";
    // Material of the chassis model.
    std::shared_ptr<engine::Material> chassisMaterial;
    // Trail left behind.
    engine::Prefab trailEffect;
    // Sound of the chassis moving.
    std::shared_ptr<engine::AudioClip> movementSound;
    // The chassis template for each castle level.
    std::vector<engine::Prefab> Chassis_Level;

    // Speed factor of the drive kind for a steering input.
    float GetSpeedMultiplier(engine::Vector2 inputDirection) const;
};

}  // namespace game
