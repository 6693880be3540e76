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

    // A fresh list for the current type about the marker's position and facing; the ring fills
    // and the spiral give none.
    std::vector<engine::Vector3> CalculateFormationPositions() const;
    std::vector<engine::Vector3> CalculateVShapeFormation() const;
    std::vector<engine::Vector3> CalculateLineFormation() const;
    std::vector<engine::Vector3> CalculateCircleFormation() const;
    std::vector<engine::Vector3> CalculateWedgeFormation() const;
    std::vector<engine::Vector3> CalculateRandomFormation() const;

    // Set the type only; the list computed on the first frame stays.
    void ChangeFormation(FormationType newFormation) { formationType = newFormation; }
    void SwitchToLine() { ChangeFormation(FormationType::Line); }
    void SwitchToVShape() { ChangeFormation(FormationType::VShape); }
    void SwitchToCircle() { ChangeFormation(FormationType::Circle); }
    // Logs a freshly computed list: the type and count, then every position.
    void PreviewFormation() const;

protected:
    // Lays out the positions once.
    void Start() override;

private:
    std::vector<engine::Vector3> Layout(FormationType type) const;
};

}  // namespace game
