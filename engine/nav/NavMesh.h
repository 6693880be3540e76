#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/Path.h"

namespace engine {

// The walkable surface agents move on, voxelised from input geometry, and the queries over it.
// Queries share scratch buffers, so they are for the main thread only.
class NavMesh {
public:
    // Opaque id of one mesh polygon; valid until the mesh is rebuilt or cleared (see version()).
    using PolyId = uint64_t;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh with one built from the geometry. On failure the error is logged, the previous
    // mesh is kept and false is returned. Geometry with nothing walkable gives an empty mesh.
    bool Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});
    // The same mesh as Build gives, made by building again only the tiles whose geometry changed since
    // the last build (all of them when the settings or the world's bounds changed). The version
    // changes only when a tile did; failures are handled as in Build.
    bool Update(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});
    // Drops the mesh; every query then fails.
    void Clear();
    // Nothing walkable: every query fails.
    bool IsEmpty() const;
    // Changes whenever the mesh is built or cleared, so holders of PolyIds know to look again.
    uint64_t version() const;
    // Number of walkable polygons over all tiles.
    int polygonCount() const;
    // Number of tiles holding polygons.
    int tileCount() const;
    // Tiles the last Build or Update voxelised.
    int lastBuiltTileCount() const;
    // The settings of the last build.
    const NavMeshBuildSettings& settings() const;

    // Half size of the box searched around a point to find the mesh under it.
    Vector3 queryExtents{2.0f, 4.0f, 2.0f};

    // Nearest mesh point within maxDistance of point.
    bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
    // Shortest route between the mesh points nearest to from and to. Fills path (done, waypoints or the
    // error and its reason) and returns true when the route reaches the end.
    bool CalculatePath(const Vector3& from, const Vector3& to, Path& path) const;
    // The same route as bare corner points; false (and empty corners) when it does not reach the end.
    bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
    // A route search spread over several calls (to keep within a budget per frame); one at a time
    // per mesh, beside every other query. Its answer is the one CalculatePath gives.
    // Starts a search; false when it cannot start, the path then holding the error.
    bool BeginPathSearch(const Vector3& from, const Vector3& to, Path& path);
    // Runs the started search for at most maxSteps polygon expansions (`steps` tells how many it
    // took); true once it has finished.
    bool ContinuePathSearch(int maxSteps, int& steps);
    // Fills the path from a finished search as CalculatePath does, and the corridor with the
    // polygons it crosses, start first.
    bool FinishPathSearch(Path& path, std::vector<PolyId>* corridor);
    // Drops the search under way.
    void CancelPathSearch();
    // A search is under way.
    bool pathSearchActive() const;

    // The corners of the route from `from` (on the corridor's first polygon) through the corridor to
    // the point of its last polygon nearest to `to`; false when the corridor no longer fits the mesh.
    bool CornersAlong(const Vector3& from, const Vector3& to, const std::vector<PolyId>& corridor,
                      std::vector<Vector3>& corners) const;
    // Moves a corridor's end from `end` (on its last polygon) over the surface to `newEnd`, cutting
    // or lengthening it; false, the corridor untouched, when a border stops the walk more than
    // `tolerance` short.
    bool MoveCorridorEnd(std::vector<PolyId>& corridor, const Vector3& end, const Vector3& newEnd,
                         float tolerance) const;

    // Walks the mesh surface from from toward to; true when a border stops the walk first (hit holds it).
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const;

    // Nearest mesh point to point within the half extents, and its polygon.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& onMesh, PolyId& poly) const;
    // Slides from start (on poly) toward end along the surface, stopping at borders; result is on the mesh
    // at its surface height, resultPoly the polygon it ends on.
    bool MoveAlongSurface(PolyId poly, const Vector3& start, const Vector3& end, Vector3& result,
                          PolyId& resultPoly) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
