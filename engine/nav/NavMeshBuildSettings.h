#pragma once

namespace engine {

// How a navmesh is voxelised and which agent it is cut for; sizes in world units, angles in degrees.
struct NavMeshBuildSettings {
    // Horizontal voxel size: smaller follows walls more closely and costs more to build.
    float cellSize = 0.3f;
    // Vertical voxel size.
    float cellHeight = 0.2f;
    // Clearance the agent needs above the floor.
    float agentHeight = 2.0f;
    // Distance kept from walls and obstacles.
    float agentRadius = 0.5f;
    // Tallest ledge the agent steps up.
    float agentMaxClimb = 0.9f;
    // Steepest slope still walkable.
    float agentMaxSlope = 45.0f;
    // Islands smaller than this many cells squared are dropped.
    float regionMinSize = 8.0f;
    // Regions smaller than this many cells squared are merged into neighbours.
    float regionMergeSize = 20.0f;
    // Longest polygon edge along a border.
    float edgeMaxLength = 12.0f;
    // How far a simplified border may stray from the voxel outline, in cells.
    float edgeMaxError = 1.3f;
    // Height detail sampling distance, in cells; 0 keeps only the polygon corners.
    float detailSampleDistance = 6.0f;
    // Largest height error of the detail mesh, in cell heights.
    float detailSampleMaxError = 1.0f;
    // Side of one square tile; large worlds are built tile by tile so each tile stays small.
    float tileSize = 32.0f;

    bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace engine
