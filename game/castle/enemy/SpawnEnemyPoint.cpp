/*
 * Computes a group's spawn positions from the marker's transform and settings. Start stores one
 * list; the other calls work out fresh ones and leave the stored list alone, so moving the marker
 * or changing its type later does not alter it.
 */
#include "game/castle/enemy/SpawnEnemyPoint.h"

#include "engine/core/Transform.h"
#include "game/units/CalculateFormationPositions.h"

namespace game {

void SpawnEnemyPoint::Start() { formationPositions = CalculateFormationPositions(); }

std::vector<engine::Vector3> SpawnEnemyPoint::Layout(FormationType type) const {
    const engine::Transform* t = transform();
    // The game:: prefix is needed, because inside this class the bare name means the member
    // function.
    return game::CalculateFormationPositions::CalculateAround(type, groupSize, spawnRadius, t->position(), t->right(),
                                                              t->forward(), formationSpacing, formationDepth);
}

std::vector<engine::Vector3> SpawnEnemyPoint::CalculateFormationPositions() const {
    switch (formationType) {
        case FormationType::VShape:
        case FormationType::Line:
        case FormationType::Circle:
        case FormationType::Wedge:
        case FormationType::Random: return Layout(formationType);
        // Named instead of left to a default, so a compiler can warn when a new type is not
        // handled; both end in the empty list.
        case FormationType::CircleFilled:
        case FormationType::Spiral: break;
    }
    return {};
}

// Like the four below, uses its own fixed layout whatever formationType says.
std::vector<engine::Vector3> SpawnEnemyPoint::CalculateVShapeFormation() const { return Layout(FormationType::VShape); }

std::vector<engine::Vector3> SpawnEnemyPoint::CalculateLineFormation() const { return Layout(FormationType::Line); }

std::vector<engine::Vector3> SpawnEnemyPoint::CalculateCircleFormation() const { return Layout(FormationType::Circle); }

std::vector<engine::Vector3> SpawnEnemyPoint::CalculateWedgeFormation() const { return Layout(FormationType::Wedge); }

std::vector<engine::Vector3> SpawnEnemyPoint::CalculateRandomFormation() const { return Layout(FormationType::Random); }

void SpawnEnemyPoint::PreviewFormation() const {
    game::CalculateFormationPositions::LogPreview(formationType, CalculateFormationPositions());
}

}  // namespace game
