#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "game/units/FormationType.h"

namespace game {

// A scene marker laying out a group of enemy-castle spawn positions in a formation; the enemy
// spawner builds one castle on each listed position.
class SpawnEnemyPoint : public engine::Behaviour {
public:
    // Members of the group.
    int32_t groupSize = 5;
    // Layout of the positions.
    FormationType formationType = FormationType::VShape;
    // Distance between neighbouring positions.
    float formationSpacing = 2.0f;
    // How far ahead the layout starts.
    float formationDepth = 3.0f;
    // Radius of the editor preview sphere.
    float activationRange = 30.0f;
    // Kept for the designers; nothing reads it.
    float checkInterval = 1.0f;
    // Radius of the random layout.
    float spawnRadius = 5.0f;
    // Editor preview on or off.
    bool showFormationPreview = true;
    // Editor preview colour.
    engine::Color formationPreviewColor{0.0f, 1.0f, 0.0f, 1.0f};
    // The spawn positions in world space.
    std::vector<engine::Vector3> formationPositions;

    // The spawn positions in world space.
    const std::vector<engine::Vector3>& FormationPositions() const { return formationPositions; }
};

}  // namespace game
