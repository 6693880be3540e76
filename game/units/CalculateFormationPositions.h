#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "game/units/FormationType.h"

namespace engine {
class Transform;
}

namespace game {

// Turns a group's placement settings into slot positions (world space), one per member, in slot order.
// Line, VShape and Wedge turn with the group; the ring layouts and Random keep to world axes.
// A null transform stands for a group at the world origin facing world forward.
class CalculateFormationPositions {
public:
    // The layout for formationType with offset added (world axes) to every slot; empty for
    // groupSize <= 0 or an unknown type.
    static std::vector<engine::Vector3> Calculate(FormationType formationType, int groupSize, float spawnRadius,
                                                  const engine::Transform* transform, float formationSpacing,
                                                  float formationDepth, const engine::Vector3& offset);

    // The layout for formationType about an explicit centre and facing (right and forward are unit
    // vectors), without offset; for callers whose centre is not a transform.
    static std::vector<engine::Vector3> CalculateAround(FormationType formationType, int groupSize, float spawnRadius,
                                                        const engine::Vector3& centre, const engine::Vector3& right,
                                                        const engine::Vector3& forward, float formationSpacing,
                                                        float formationDepth);

    // Logs a layout as the designers' preview does: "Formation preview: type, Positions: count",
    // then one line per slot.
    static void LogPreview(FormationType formationType, const std::vector<engine::Vector3>& slots);

    // Leader ahead at formationDepth, then pairs fanning out right and left, each pair further back.
    static std::vector<engine::Vector3> CalculateVShapeFormation(int groupSize, float spawnRadius,
                                                                 const engine::Transform* transform,
                                                                 float formationSpacing, float formationDepth);
    // One line across the group's facing, centred on the group.
    static std::vector<engine::Vector3> CalculateLineFormation(int groupSize, float spawnRadius,
                                                               const engine::Transform* transform,
                                                               float formationSpacing, float formationDepth);
    // One ring of radius 2 * spacing, the first slot on world forward.
    static std::vector<engine::Vector3> CalculateCircleFormation(int groupSize, float spawnRadius,
                                                                 const engine::Transform* transform,
                                                                 float formationSpacing, float formationDepth);
    // Rings filled from the outside in, then the centre and a small inner ring: at most 25 slots.
    static std::vector<engine::Vector3> CalculateCircleFilledFormation(int groupSize, float spawnRadius,
                                                                       const engine::Transform* transform,
                                                                       float formationSpacing, float formationDepth);
    // The centre, then rings growing outwards up to a limit radius; may hold fewer slots than members.
    static std::vector<engine::Vector3> CalculateSpiralFormation(int groupSize, float spawnRadius,
                                                                 const engine::Transform* transform,
                                                                 float formationSpacing, float formationDepth);
    // Rows of ceil(sqrt(n)) slots, centred, each row further back.
    static std::vector<engine::Vector3> CalculateWedgeFormation(int groupSize, float spawnRadius,
                                                                const engine::Transform* transform,
                                                                float formationSpacing, float formationDepth);
    // Scattered within a disc of radius spawnRadius, denser towards the centre, at the group's height.
    static std::vector<engine::Vector3> CalculateRandomFormation(int groupSize, float spawnRadius,
                                                                 const engine::Transform* transform,
                                                                 float formationSpacing, float formationDepth);
};

}  // namespace game
