/*
 * Builds a tiled walkable mesh from triangles with Recast and answers nearest-point, path, raycast
 * and surface-move queries on it with Detour. Prepare classifies the triangles, MakeGrid lays out
 * tiles, GatherTile picks what reaches into a tile, BuildTile voxelises it and Place hands the
 * result to the mesh. Build does this for a fresh Impl and swaps it in at the end, while Update
 * redoes the tiles whose key changed. Paths are searched in one call or in steps, and both ways
 * end in Conclude. Const queries write to shared scratch buffers, so one NavMesh must not be
 * queried from two threads at once.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"

namespace engine {

namespace {

// Size of the shared pathPolys buffer; a longer route keeps its first 1024 polygons and is flagged
// DT_BUFFER_TOO_SMALL.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 1024;
constexpr int kMaxNodes = 8192;
constexpr int kMaxVisited = 16;
// Set on every polygon that may be walked; the query filter includes only polygons carrying it.
constexpr unsigned short kWalkFlag = 1;
// With 32-bit polygon ids, tile and polygon bits share 22 bits; the rest is the salt Detour needs.
constexpr int kIdBits = 22;

// Shared by all meshes, so a number handed out here stands for one state of one mesh. Version 0 is
// left for a mesh that was never built.
std::atomic<uint64_t> nextVersion{1};

// Recast and Detour take float[3], so this relies on x, y and z lying next to each other in
// Vector3.
float* Ptr(Vector3& v) { return &v.x; }
const float* Ptr(const Vector3& v) { return &v.x; }

// Recast's intermediate results, freed however the build of a tile ends.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Stages that were not reached leave null pointers, which Recast's free functions accept.
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Footprint (convex hull of the corners on the ground plane) and height range of an obstacle box.
struct Footprint {
    std::vector<float> verts;  // x, y, z per hull point; y is ignored by Recast
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero for points in
// line. For (0,0), (1,0), (1,1) it gives 1.
float Cross2(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Projects the eight rotated corners onto the ground plane and wraps them with a monotone chain:
// sorted points, then the lower hull from left to right and the upper hull back. In the Vector2
// points, y holds the world's z.
Footprint MakeFootprint(const NavMeshBuildInput::Box& box) {
    const Vector3 h = box.size * 0.5f;
    std::vector<Vector2> pts;
    Footprint f;
    f.minX = f.minY = f.minZ = FLT_MAX;
    f.maxX = f.maxY = f.maxZ = -FLT_MAX;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives (+h.x, -h.y, +h.z).
        const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const Vector3 p = box.center + Rotate(box.rotation, local);
        pts.emplace_back(p.x, p.z);
        f.minX = std::min(f.minX, p.x), f.maxX = std::max(f.maxX, p.x);
        f.minY = std::min(f.minY, p.y), f.maxY = std::max(f.maxY, p.y);
        f.minZ = std::min(f.minZ, p.z), f.maxZ = std::max(f.maxZ, p.z);
    }
    std::sort(pts.begin(), pts.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(pts.size() * 2);
    size_t k = 0;
    // The test for <= 0 drops equal points and points in line as well, so an unrotated box, whose
    // eight corners project onto four places, ends with a hull of four.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The limit t keeps the way back from popping points of the finished lower hull.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The way back ends on the point the hull began with, so that last entry is a duplicate.
    hull.resize(k > 1 ? k - 1 : k);
    for (const Vector2& p : hull) {
        f.verts.push_back(p.x);
        f.verts.push_back(0.0f);
        f.verts.push_back(p.y);
    }
    return f;
}

// The smallest number of bits that can tell `count` things apart: 5 gives 3 because 8 >= 5, and 1
// gives 0.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// Runs before any other work in Build and Update, because the later steps divide by the cell sizes
// and index the vertices without checking again.
bool CheckInput(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < settings.cellSize * 8) {
        Debug::LogError("NavMesh: cell sizes must be positive and a tile at least 8 cells wide");
        return false;
    }
    for (int index : input.indices) {
        if (index < 0 || size_t(index) >= input.vertices.size()) {
            Debug::LogError("NavMesh: a triangle refers to a vertex that does not exist");
            return false;
        }
    }
    return true;
}

// What the tiles of one build share: per-triangle area and bounds, obstacle footprints, world bounds.
struct PreparedInput {
    // One entry per triangle, as are triMin and triMax; triangle t uses indices t * 3 to t * 3 +
    // 2.
    std::vector<unsigned char> areas;
    std::vector<Vector3> triMin, triMax;
    std::vector<Footprint> obstacles;
    // Around all geometry, widened by the agent height up and down.
    Vector3 lo{FLT_MAX}, hi{-FLT_MAX};
    // When this stays false, Build installs an empty mesh and does not reach MakeGrid, which could
    // not use lo and hi in their inverted starting state.
    bool anyWalkable = false;
};

// Only walkable triangles flat enough become floor.
PreparedInput Prepare(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    PreparedInput p;
    // One or two indices left over at the end are ignored.
    const size_t triCount = input.indices.size() / 3;
    p.areas.assign(triCount, RC_NULL_AREA);
    p.triMin.resize(triCount);
    p.triMax.resize(triCount);
    // The y of a unit normal is the cosine of its tilt, so a limit of 45 degrees asks for y above
    // about 0.707.
    const float walkableCos = std::cos(settings.agentMaxSlope * 3.14159265f / 180.0f);
    for (size_t t = 0; t < triCount; ++t) {
        const Vector3& a = input.vertices[size_t(input.indices[t * 3])];
        const Vector3& b = input.vertices[size_t(input.indices[t * 3 + 1])];
        const Vector3& c = input.vertices[size_t(input.indices[t * 3 + 2])];
        p.triMin[t] = glm::min(a, glm::min(b, c));
        p.triMax[t] = glm::max(a, glm::max(b, c));
        p.lo = glm::min(p.lo, p.triMin[t]);
        p.hi = glm::max(p.hi, p.triMax[t]);
        // Triangles beyond the end of `walkable` count as walkable, so an empty list allows all of
        // them.
        const bool flag = t < input.walkable.size() ? input.walkable[t] != 0 : true;
        // Winding matters, as the normal must point up: (0,0,0), (0,0,1), (1,0,0) gives y = 1, and
        // the reverse order -1. Triangles that fail keep RC_NULL_AREA but are still rasterised, so
        // walls and ceilings take up space.
        if (flag && Normalize(Cross(b - a, c - a)).y > walkableCos) {
            p.areas[t] = RC_WALKABLE_AREA;
            p.anyWalkable = true;
        }
    }
    for (const auto& box : input.obstacleBoxes) p.obstacles.push_back(MakeFootprint(box));
    p.lo.y -= settings.agentHeight;
    p.hi.y += settings.agentHeight;
    return p;
}

// Turns world units into voxel counts. Height and radius round up and climb rounds down, so
// rounding goes against the agent: a radius of 0.5 with cells of 0.2 becomes 3 cells, and a climb
// of 0.45 with a cell height of 0.1 becomes 4.
rcConfig MakeConfig(const NavMeshBuildSettings& settings) {
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(settings.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = settings.edgeMaxError;
    // Recast wants areas in cells, so the side lengths are squared: 8 means 64 cells.
    cfg.minRegionArea = int(settings.regionMinSize * settings.regionMinSize);
    cfg.mergeRegionArea = int(settings.regionMergeSize * settings.regionMergeSize);
    // Detour's limit per polygon (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = int(settings.tileSize / cfg.cs);
    // A tile is voxelised with a margin, so erosion and regions at its edge see the geometry next
    // door. A radius of 3 cells gives a border of 6, and a tile of 64 cells is then built on 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Recast reads a distance of zero as no height sampling inside polygons.
    cfg.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;
    return cfg;
}

// Where the tiles lie: a grid from the world's low corner.
struct TileGrid {
    Vector3 lo{0.0f}, hi{0.0f};
    float tileWorld = 0.0f;
    int tilesX = 0, tilesZ = 0, tileBits = 0;

    // Compares the floats exactly, so even a small shift of the world's bounds counts as another
    // layout and makes Update rebuild everything.
    bool operator==(const TileGrid&) const = default;
};

bool MakeGrid(const PreparedInput& prepared, const rcConfig& cfg, TileGrid& grid) {
    grid.lo = prepared.lo;
    grid.hi = prepared.hi;
    // Taken from whole cells, not from the setting, so tiles meet without gaps: a size of 10 with
    // cells of 0.3 gives 33 cells and tiles 9.9 wide.
    grid.tileWorld = float(cfg.tileSize) * cfg.cs;
    // Geometry without any width along an axis still gets one tile there.
    grid.tilesX = std::max(1, int(std::ceil((grid.hi.x - grid.lo.x) / grid.tileWorld)));
    grid.tilesZ = std::max(1, int(std::ceil((grid.hi.z - grid.lo.z) / grid.tileWorld)));
    grid.tileBits = BitsFor(grid.tilesX * grid.tilesZ);
    // 14 tile bits leave 22 - 14 = 8 for polygons, or 256 in a tile; more tiles would leave fewer
    // still.
    if (grid.tileBits > 14) {
        Debug::LogError(
            Format("NavMesh: {0} x {1} tiles are too many; use a larger tile size", grid.tilesX, grid.tilesZ));
        return false;
    }
    return true;
}

// One tile's voxel bounds, its border included.
rcConfig TileConfig(const rcConfig& base, const TileGrid& grid, int tx, int tz) {
    // The border widens x and z, while y spans the whole world for every tile. With lo.x at 0,
    // tiles 16 wide and a border of 1.5, tile 1 covers x from 14.5 to 33.5.
    rcConfig cfg = base;
    const float border = float(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.lo.x + float(tx) * grid.tileWorld - border;
    cfg.bmin[1] = grid.lo.y;
    cfg.bmin[2] = grid.lo.z + float(tz) * grid.tileWorld - border;
    cfg.bmax[0] = grid.lo.x + float(tx + 1) * grid.tileWorld + border;
    cfg.bmax[1] = grid.hi.y;
    cfg.bmax[2] = grid.lo.z + float(tz + 1) * grid.tileWorld + border;
    return cfg;
}

// Bounds that merely touch count as overlapping.
bool Overlaps(const rcConfig& cfg, float minX, float maxX, float minZ, float maxZ) {
    return !(maxX < cfg.bmin[0] || minX > cfg.bmax[0] || maxZ < cfg.bmin[2] || minZ > cfg.bmax[2]);
}

// What one tile is built from, in build order: the triangles reaching into it and the obstacles over it.
struct TileInput {
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<const Footprint*> obstacles;
    // Every number the tile's voxels depend on, so an unchanged tile can be told from a changed one.
    std::vector<float> key;
};

// Geometry in a border is gathered by several tiles, so moving one triangle can change the keys of
// its neighbours too. Keys follow the input order: the same triangles listed differently make a
// different key. Settings and grid are missing from the key because Update falls back to Build
// when either changes.
void GatherTile(const NavMeshBuildInput& input, const PreparedInput& prepared, const rcConfig& cfg, TileInput& tile) {
    for (size_t t = 0; t < prepared.areas.size(); ++t) {
        if (!Overlaps(cfg, prepared.triMin[t].x, prepared.triMax[t].x, prepared.triMin[t].z, prepared.triMax[t].z))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            const int v = input.indices[t * 3 + k];
            tile.tris.push_back(v);
            const Vector3& p = input.vertices[size_t(v)];
            tile.key.insert(tile.key.end(), {p.x, p.y, p.z});
        }
        tile.areas.push_back(prepared.areas[t]);
        tile.key.push_back(float(prepared.areas[t]));
    }
    for (const Footprint& f : prepared.obstacles) {
        if (!Overlaps(cfg, f.minX, f.maxX, f.minZ, f.maxZ)) continue;
        tile.obstacles.push_back(&f);
        tile.key.insert(tile.key.end(), f.verts.begin(), f.verts.end());
        tile.key.insert(tile.key.end(), {f.minY, f.maxY});
    }
}

// One tile's finished data for Detour, or nothing when it holds no floor.
struct BuiltTile {
    // Allocated by Detour and owned by this struct's holder until Place hands it to the mesh or
    // frees it.
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    // Tells an error from an empty tile, as both have null data.
    bool failed = false;
};

bool Rasterize(rcContext& ctx, const rcConfig& cfg, const NavMeshBuildInput& input, const TileInput& tile,
               TileScratch& s) {
    s.solid = rcAllocHeightfield();
    if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    if (!rcRasterizeTriangles(&ctx, Ptr(input.vertices[0]), int(input.vertices.size()), tile.tris.data(),
                              tile.areas.data(), int(tile.areas.size()), *s.solid, cfg.walkableClimb))
        return false;
    // The first filter adds floor on top of low obstacles that can be stepped onto; the other two
    // take away ledges and places without headroom. The adding has to come first, so that its new
    // floor is checked as well.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
    return true;
}

// Obstacles are carved before erosion so agents keep their radius away from them as from walls. A
// floor counts as blocked when the agent standing on it would reach into the box.
bool CompactAndCarve(rcContext& ctx, const rcConfig& cfg, const NavMeshBuildSettings& settings, const TileInput& tile,
                     TileScratch& s) {
    s.compact = rcAllocCompactHeightfield();
    if (!s.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact))
        return false;
    // A box from y 1 to 3 with an agent 2 high clears floors between -1 and 3; a floor at -1.5
    // stays, since the agent's head ends at 0.5.
    for (const Footprint* f : tile.obstacles)
        rcMarkConvexPolyArea(&ctx, f->verts.data(), int(f->verts.size() / 3), f->minY - settings.agentHeight, f->maxY,
                             RC_NULL_AREA, *s.compact);
    return rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact);
}

bool BuildRegions(rcContext& ctx, const rcConfig& cfg, TileScratch& s) {
    // The regions grow from the distance field, so it has to be built first; && keeps that order
    // and stops at the first failure.
    return rcBuildDistanceField(&ctx, *s.compact) &&
           rcBuildRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
}

// Contours, polygons and their height detail; false with `empty` set when the tile holds no floor.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, TileScratch& s, bool& empty) {
    empty = false;
    s.contours = rcAllocContourSet();
    if (!s.contours || !rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours))
        return false;
    // Returns the assigned value, so an empty tile is a success with `empty` set: BuildTile then
    // skips PackTile and does not mark the tile as failed.
    if (s.contours->nconts == 0) return empty = true;
    s.polys = rcAllocPolyMesh();
    if (!s.polys || !rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys)) return false;
    s.detail = rcAllocPolyMeshDetail();
    if (!s.detail ||
        !rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail))
        return false;
    if (s.polys->npolys == 0) return empty = true;
    // Detour refers to a tile's vertices by 16-bit numbers and refuses a count of 0xffff or more.
    if (s.polys->nverts >= 0xffff) {
        Debug::LogError("NavMesh: a tile has too many vertices; use a smaller tile size");
        return false;
    }
    return true;
}

bool PackTile(const rcConfig& cfg, const NavMeshBuildSettings& settings, int tx, int tz, TileScratch& s,
              BuiltTile& out) {
    // Queries filter by flags and not by areas, so a polygon left at 0 cannot be found or crossed.
    for (int i = 0; i < s.polys->npolys; ++i) s.polys->flags[i] = s.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    // A voxel column ends one cell above a flat floor, and the detail heights sit one cell above
    // that again; both are taken back, so a flat floor's mesh lies on the floor itself.
    for (int i = 0; i < s.detail->nverts; ++i) s.detail->verts[i * 3 + 1] -= 2.0f * cfg.ch;

    dtNavMeshCreateParams params{};
    params.verts = s.polys->verts;
    params.vertCount = s.polys->nverts;
    params.polys = s.polys->polys;
    params.polyAreas = s.polys->areas;
    params.polyFlags = s.polys->flags;
    params.polyCount = s.polys->npolys;
    params.nvp = s.polys->nvp;
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    rcVcopy(params.bmin, s.polys->bmin);
    rcVcopy(params.bmax, s.polys->bmax);
    // Polygon vertices are stored in cells counted from bmin, so lowering the bounds by one cell
    // lowers them all. The detail vertices are in world units and were shifted on their own above.
    params.bmin[1] -= cfg.ch;
    params.bmax[1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // Copies all the arrays into one block, so the scratch data may be freed afterwards.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return false;
    out.polygons = s.polys->npolys;
    return true;
}

// Voxelises one tile from what reaches into it: rasterise, carve, regions, polygons, Detour data.
BuiltTile BuildTile(const rcConfig& cfg, const NavMeshBuildSettings& settings, const NavMeshBuildInput& input,
                    const TileInput& tile, int tx, int tz) {
    BuiltTile out;
    // A tile nothing reaches into is no failure; its null data makes Place leave the cell empty.
    if (tile.tris.empty()) return out;
    // Passing false turns off Recast's own logging and timers; the one message comes from below.
    rcContext ctx(false);
    TileScratch s;
    bool empty = false;
    // Each stage reads what the one before it left in `s`, and || stops at the first failure.
    out.failed = !Rasterize(ctx, cfg, input, tile, s) || !CompactAndCarve(ctx, cfg, settings, tile, s) ||
                 !BuildRegions(ctx, cfg, s) || !BuildPolygons(ctx, cfg, s, empty) ||
                 (!empty && !PackTile(cfg, settings, tx, tz, s, out));
    if (out.failed) Debug::LogError(Format("NavMesh: building tile {0}, {1} failed", tx, tz));
    return out;
}

}  // namespace

// The A* search of dtNavMeshQuery::findPath taken step by step: the same node pool, open list, costs
// and order of expansion, so the route it ends with is the one findPath gives (Detour's own sliced
// search expands differently and so may pick other routes). Off-mesh links are not used by this mesh.
class ResumableFindPath {
public:
    // The node pool finds its nodes through a hash table whose size must be a power of two: 8192 /
    // 4 gives 2048 buckets.
    ResumableFindPath() : pool_(kMaxNodes, dtNextPow2(kMaxNodes / 4)), open_(kMaxNodes) {}

    void Start(const dtNavMesh* nav, const dtQueryFilter* filter, dtPolyRef startRef, dtPolyRef endRef,
               const float* startPos, const float* endPos) {
        nav_ = nav;
        filter_ = filter;
        endRef_ = endRef;
        dtVcopy(endPos_, endPos);
        outOfNodes_ = false;
        // Invalidates every node pointer of the previous search, lastBest_ included, which is set
        // anew below.
        pool_.clear();
        open_.clear();
        dtNode* start = pool_.getNode(startRef);
        dtVcopy(start->pos, startPos);
        // Node indices begin at 1, so 0 means no parent and ends the walk back in Path.
        start->pidx = 0;
        start->cost = 0;
        start->total = dtVdist(startPos, endPos) * kHeuristicScale;
        start->id = startRef;
        start->flags = DT_NODE_OPEN;
        open_.push(start);
        lastBest_ = start;
        lastBestCost_ = start->total;
        // With both ends in one polygon there is nothing to expand, and Path returns just that
        // polygon.
        done_ = startRef == endRef;
    }

    // Expands at most maxSteps polygons; true once the search is over. `steps` counts what it took.
    bool Step(int maxSteps, int& steps) {
        steps = 0;
        while (!done_ && steps < maxSteps) {
            // Nothing is left to expand without the end having been reached; lastBest_ then holds
            // the polygon nearest to it.
            if (open_.empty()) {
                done_ = true;
                break;
            }
            ++steps;
            Expand(open_.pop());
        }
        return done_;
    }

    // The polygons from start to the end, or to the node nearest it; the status as findPath's.
    dtStatus Path(dtPolyRef* path, int& count, int maxPath) const {
        // Parent links run from the end back to the start, so the first walk counts the nodes, the
        // second skips the tail that does not fit and the third fills the array backwards. Five
        // nodes with room for three skip two and write path[2], path[1] and path[0].
        int length = 0;
        for (const dtNode* n = lastBest_; n; n = pool_.getNodeAtIdx(n->pidx)) ++length;
        const dtNode* n = lastBest_;
        int write = length;
        for (; write > maxPath; --write) n = pool_.getNodeAtIdx(n->pidx);
        for (int i = write - 1; i >= 0; --i, n = pool_.getNodeAtIdx(n->pidx)) path[i] = n->id;
        count = std::min(length, maxPath);
        dtStatus status = DT_SUCCESS;
        if (length > maxPath) status |= DT_BUFFER_TOO_SMALL;
        if (lastBest_->id != endRef_) status |= DT_PARTIAL_RESULT;
        if (outOfNodes_) status |= DT_OUT_OF_NODES;
        return status;
    }

private:
    // The same factor as in findPath; another value would change the order of expansion and with
    // it the routes.
    static constexpr float kHeuristicScale = 0.999f;

    // The default filter's rules, which Detour keeps inline in its own source.
    bool Passes(const dtPoly* poly) const {
        return (poly->flags & filter_->getIncludeFlags()) != 0 && (poly->flags & filter_->getExcludeFlags()) == 0;
    }
    float Cost(const float* a, const float* b, const dtPoly* on) const {
        return dtVdist(a, b) * filter_->getAreaCost(on->getArea());
    }

    void Expand(dtNode* best) {
        best->flags &= ~DT_NODE_OPEN;
        best->flags |= DT_NODE_CLOSED;
        // The end counts as reached when it comes off the queue, not when it is first seen,
        // because a cheaper way to it may still turn up.
        if (best->id == endRef_) {
            lastBest_ = best;
            done_ = true;
            return;
        }
        const dtPolyRef bestRef = best->id;
        const dtMeshTile* bestTile = nullptr;
        const dtPoly* bestPoly = nullptr;
        nav_->getTileAndPolyByRefUnsafe(bestRef, &bestTile, &bestPoly);
        // Links lead both ways, so the parent is remembered to avoid stepping straight back.
        const dtPolyRef parentRef = best->pidx ? pool_.getNodeAtIdx(best->pidx)->id : 0;

        for (unsigned int i = bestPoly->firstLink; i != DT_NULL_LINK; i = bestTile->links[i].next) {
            const dtPolyRef neighbourRef = bestTile->links[i].ref;
            if (!neighbourRef || neighbourRef == parentRef) continue;
            const dtMeshTile* neighbourTile = nullptr;
            const dtPoly* neighbourPoly = nullptr;
            nav_->getTileAndPolyByRefUnsafe(neighbourRef, &neighbourTile, &neighbourPoly);
            if (!Passes(neighbourPoly)) continue;
            // Crossing a tile border is told apart, as the same polygon may be reached over two portals.
            const unsigned char crossSide =
                bestTile->links[i].side != 0xff ? (unsigned char)(bestTile->links[i].side >> 1) : 0;
            // Yields the existing node for this polygon and side, a fresh one, or null when the
            // pool is used up.
            dtNode* neighbour = pool_.getNode(neighbourRef, crossSide);
            if (!neighbour) {
                // The search goes on with the nodes it has. The flag keeps Conclude from calling
                // the end unreachable when the pool was merely too small.
                outOfNodes_ = true;
                continue;
            }
            // Flags of 0 mark a fresh node. Its position is fixed by the first portal that reaches
            // it and stays, even if a cheaper way comes in elsewhere.
            if (neighbour->flags == 0) EdgeMidPoint(bestRef, bestPoly, bestTile, neighbourRef, neighbour->pos);

            float cost = best->cost + Cost(best->pos, neighbour->pos, bestPoly);
            float heuristic = 0.0f;
            // For the end polygon the real last leg is added to the cost and no estimate remains.
            if (neighbourRef == endRef_)
                cost += Cost(neighbour->pos, endPos_, neighbourPoly);
            else
                heuristic = dtVdist(neighbour->pos, endPos_) * kHeuristicScale;
            const float total = cost + heuristic;
            // A known node keeps its route unless the new one is strictly cheaper. A closed node
            // that gets a cheaper route is opened again below.
            if ((neighbour->flags & DT_NODE_OPEN) && total >= neighbour->total) continue;
            if ((neighbour->flags & DT_NODE_CLOSED) && total >= neighbour->total) continue;
            neighbour->pidx = pool_.getNodeIdx(best);
            neighbour->id = neighbourRef;
            neighbour->flags = (neighbour->flags & ~DT_NODE_CLOSED);
            neighbour->cost = cost;
            neighbour->total = total;
            // A queued node is moved to its new place; pushing it again would put it in the queue
            // twice.
            if (neighbour->flags & DT_NODE_OPEN) {
                open_.modify(neighbour);
            } else {
                neighbour->flags |= DT_NODE_OPEN;
                open_.push(neighbour);
            }
            // Remembers the node nearest the end by estimate, so a search that cannot arrive still
            // has a route to offer.
            if (heuristic < lastBestCost_) {
                lastBestCost_ = heuristic;
                lastBest_ = neighbour;
            }
        }
    }

    // The middle of the portal from one polygon to the next, narrowed where a tile border cuts it.
    static void EdgeMidPoint(dtPolyRef, const dtPoly* fromPoly, const dtMeshTile* fromTile, dtPolyRef to, float* mid) {
        const dtLink* link = nullptr;
        for (unsigned int i = fromPoly->firstLink; i != DT_NULL_LINK; i = fromTile->links[i].next)
            if (fromTile->links[i].ref == to) {
                link = &fromTile->links[i];
                break;
            }
        if (!link) return;
        const float* v0 = &fromTile->verts[fromPoly->verts[link->edge] * 3];
        // The modulo closes the polygon: edge 3 of a quad runs from vertex 3 to vertex 0.
        const float* v1 = &fromTile->verts[fromPoly->verts[(link->edge + 1) % int(fromPoly->vertCount)] * 3];
        float left[3], right[3];
        dtVcopy(left, v0);
        dtVcopy(right, v1);
        // A link over a tile border may cover just a part of the edge, given in 255ths: 0 to 127
        // is about the first half, which puts the middle near a quarter of the edge.
        if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
            const float scale = 1.0f / 255.0f;
            dtVlerp(left, v0, v1, float(link->bmin) * scale);
            dtVlerp(right, v0, v1, float(link->bmax) * scale);
        }
        mid[0] = (left[0] + right[0]) * 0.5f;
        mid[1] = (left[1] + right[1]) * 0.5f;
        mid[2] = (left[2] + right[2]) * 0.5f;
    }

    dtNodePool pool_;
    dtNodeQueue open_;
    const dtNavMesh* nav_ = nullptr;
    const dtQueryFilter* filter_ = nullptr;
    dtPolyRef endRef_ = 0;
    float endPos_[3] = {0, 0, 0};
    // Points into pool_, so it holds until the next Start clears the pool.
    dtNode* lastBest_ = nullptr;
    float lastBestCost_ = 0.0f;
    bool outOfNodes_ = false;
    // True before the first Start, so Step returns at once without touching a mesh.
    bool done_ = true;
};

// A route search under way: its ends as asked and as found on the mesh.
struct RouteSearch {
    Vector3 start{0.0f}, end{0.0f};
    dtPolyRef startRef = 0, endRef = 0;
    bool active = false;
};

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // The search spread over frames, with a node pool of its own.
    std::unique_ptr<ResumableFindPath> finder = std::make_unique<ResumableFindPath>();
    RouteSearch sliced;
    // The finder keeps plain pointers to this filter and to the mesh. Build and Clear install a
    // new Impl, which drops a stepped search under way along with the old one.
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    uint64_t version = 0;
    int polygons = 0;
    int tiles = 0;
    int lastBuilt = 0;
    // The tile layout, and per tile (row by row) what it was built from and its polygon count.
    TileGrid grid;
    std::vector<std::vector<float>> tileKeys;
    std::vector<int> tilePolygons;
    // Scratch space for the const queries. The contents last until the next query, so a result has
    // to be copied out before another one runs.
    mutable std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    mutable std::vector<float> corners = std::vector<float>(kMaxCorners * 3);

    Impl() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Release(); }
    void Release() {
        // The query goes first because it refers to the mesh.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polygons = tiles = 0;
    }
    bool empty() const { return !mesh || polygons == 0; }

    // Nearest polygon around p; the search box grows a few times so a point well inside an obstacle or
    // just beyond the world's edge still finds the closest floor.
    bool Snap(const Vector3& p, const Vector3& extents, dtPolyRef& ref, Vector3& onMesh) const {
        static const float kGrowth[] = {1.0f, 4.0f, 16.0f};
        for (float g : kGrowth) {
            // Height grows by the square root only, so a wide search is less likely to land on
            // another storey: the factor 16 makes the box 16 times as wide but 4 times as high.
            const Vector3 ext(extents.x * g, extents.y * std::sqrt(g), extents.z * g);
            ref = 0;
            // Detour also reports success when the box holds no polygon and leaves ref at 0, so
            // both are tested.
            if (dtStatusSucceed(query->findNearestPoly(Ptr(p), Ptr(ext), &filter, &ref, Ptr(onMesh))) && ref)
                return true;
        }
        return false;
    }

    bool Init(const TileGrid& layout) {
        grid = layout;
        tileKeys.assign(size_t(grid.tilesX * grid.tilesZ), {});
        tilePolygons.assign(tileKeys.size(), 0);
        dtNavMeshParams params{};
        rcVcopy(params.orig, Ptr(grid.lo));
        params.tileWidth = grid.tileWorld;
        params.tileHeight = grid.tileWorld;
        // A polygon id is split between tile and polygon: 9 tiles need 4 bits, which gives room
        // for 16 tiles and 1 << 18 = 262144 polygons in each.
        params.maxTiles = 1 << grid.tileBits;
        params.maxPolys = 1 << (kIdBits - grid.tileBits);
        mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(&params))) {
            Debug::LogError("NavMesh: could not set up the mesh");
            return false;
        }
        query = dtAllocNavMeshQuery();
        if (!query || dtStatusFailed(query->init(mesh, kMaxNodes))) {
            Debug::LogError("NavMesh: could not set up the query");
            return false;
        }
        return true;
    }

    // Snaps both ends of a route onto the mesh; false (the path holding why) when one is too far.
    bool SnapEnds(RouteSearch& search, const Vector3& from, const Vector3& to, const Vector3& extents,
                  Path& path) const {
        // Cleared first, so a failed start leaves no earlier search to be continued. The path is
        // reset as well, since callers may pass one that was used before.
        search.active = false;
        path.startPoint = from;
        path.endPoint = to;
        path.vectorPath.clear();
        path.error = false;
        path.errorLog.clear();
        path.done = true;
        if (empty()) return Fail(path, "No navmesh has been built");
        if (!Snap(from, extents, search.startRef, search.start))
            return Fail(path, "The start point is too far from the navmesh");
        if (!Snap(to, extents, search.endRef, search.end))
            return Fail(path, "The end point is too far from the navmesh");
        return true;
    }

    // The waypoints of a search that found `polyCount` polygons (in pathPolys), and those polygons
    // when asked for.
    bool Conclude(dtStatus status, int polyCount, const RouteSearch& search, Path& path,
                  std::vector<PolyId>* polys) const {
        if (dtStatusFailed(status) || polyCount == 0) return Fail(path, "The path search failed");
        const bool partial = pathPolys[size_t(polyCount - 1)] != search.endRef;
        Vector3 last = search.end;
        // The corners must end inside the last polygon found, so for a partial route the end is
        // pulled onto that polygon.
        if (partial) query->closestPointOnPoly(pathPolys[size_t(polyCount - 1)], Ptr(search.end), Ptr(last), nullptr);
        // The waypoints are written before reachability is judged, so a path that fails below
        // still leads to the nearest point the search found.
        if (!Straighten(search.start, last, polyCount, path.vectorPath)) return Fail(path, "The path search failed");
        // A search cut short by its own limits may still lead there; only a finished search that ends
        // elsewhere proves the end unreachable.
        if (partial && !dtStatusDetail(status, DT_OUT_OF_NODES) && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
            return Fail(path, "The end point cannot be reached from the start point");
        if (polys) polys->assign(pathPolys.begin(), pathPolys.begin() + polyCount);
        return true;
    }

    // Corners from start to end through the first `count` polygons of pathPolys.
    bool Straighten(const Vector3& start, const Vector3& end, int count, std::vector<Vector3>& out) const {
        // Stays 0 when Detour fails, which leaves `out` empty and makes the result false. More
        // than kMaxCorners corners are cut off.
        int cornerCount = 0;
        query->findStraightPath(Ptr(start), Ptr(end), pathPolys.data(), count, corners.data(), nullptr, nullptr,
                                &cornerCount, kMaxCorners, 0);
        out.clear();
        out.reserve(size_t(cornerCount));
        for (int i = 0; i < cornerCount; ++i)
            out.emplace_back(corners[size_t(i * 3)], corners[size_t(i * 3 + 1)], corners[size_t(i * 3 + 2)]);
        return !out.empty();
    }

    static bool Fail(Path& path, const char* why) {
        path.error = true;
        path.errorLog = why;
        return false;
    }

    // Puts a built tile in place of whatever the grid cell held; the tile's data is the mesh's after.
    bool Place(int tx, int tz, BuiltTile& built, std::vector<float> key) {
        // Cells are numbered row by row: tile 2, 1 in a grid 5 wide is cell 7.
        const size_t cell = size_t(tz * grid.tilesX + tx);
        // Detour refuses a tile in a place already taken, so the old one has to go first. Its
        // polygon count is subtracted from the total, which IsEmpty relies on.
        if (const dtTileRef old = mesh->getTileRefAt(tx, tz, 0)) {
            mesh->removeTile(old, nullptr, nullptr);
            --tiles;
            polygons -= tilePolygons[cell];
            tilePolygons[cell] = 0;
        }
        // Stored for an empty tile too, so the next Update can tell that nothing changed there.
        tileKeys[cell] = std::move(key);
        if (!built.data) return true;
        // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; after a failure it
        // is still held here and is freed below.
        if (dtStatusFailed(mesh->addTile(built.data, built.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(built.data);
            built.data = nullptr;
            Debug::LogError(Format("NavMesh: tile {0}, {1} could not be added", tx, tz));
            return false;
        }
        built.data = nullptr;
        ++tiles;
        polygons += built.polygons;
        tilePolygons[cell] = built.polygons;
        return true;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    if (!CheckInput(input, settings)) return false;
    // All work goes into a separate Impl, so a return of false leaves the previous mesh and its
    // version in place.
    auto next = std::make_unique<Impl>();
    next->settings = settings;
    next->version = nextVersion++;
    const PreparedInput prepared = Prepare(input, settings);
    // Input without floor is a valid, empty mesh. It has no Detour mesh inside, so a later Update
    // goes through Build.
    if (!prepared.anyWalkable) {
        impl_ = std::move(next);
        return true;
    }
    const rcConfig base = MakeConfig(settings);
    TileGrid grid;
    if (!MakeGrid(prepared, base, grid) || !next->Init(grid)) return false;
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const rcConfig cfg = TileConfig(base, grid, tx, tz);
            TileInput tile;
            GatherTile(input, prepared, cfg, tile);
            BuiltTile built = BuildTile(cfg, settings, input, tile, tx, tz);
            if (built.failed || !next->Place(tx, tz, built, std::move(tile.key))) return false;
            // Counts the tiles that had triangles to work on, even if no floor came out of them.
            if (!tile.tris.empty()) ++next->lastBuilt;
        }
    }
    impl_ = std::move(next);
    return true;
}

bool NavMesh::Update(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    if (!CheckInput(input, settings)) return false;
    Impl& m = *impl_;
    // Settings shape every tile but are not part of the keys, so a change of settings needs a full
    // build.
    if (!m.mesh || !(settings == m.settings)) return Build(input, settings);
    const PreparedInput prepared = Prepare(input, settings);
    const rcConfig base = MakeConfig(settings);
    TileGrid grid;
    // Stored keys belong to cells of the old grid and mean nothing in another layout.
    if (!prepared.anyWalkable || !MakeGrid(prepared, base, grid) || !(grid == m.grid)) return Build(input, settings);

    // The changed tiles are all built before any goes in, so a failure leaves the mesh as it was.
    struct Changed {
        int tx, tz;
        BuiltTile built;
        std::vector<float> key;
    };
    std::vector<Changed> changed;
    auto discard = [&changed] {
        // The data still belongs to this list, as no tile has been placed yet; empty tiles hold
        // null, which dtFree accepts.
        for (Changed& c : changed) dtFree(c.built.data);
    };
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const rcConfig cfg = TileConfig(base, grid, tx, tz);
            TileInput tile;
            GatherTile(input, prepared, cfg, tile);
            if (tile.key == m.tileKeys[size_t(tz * grid.tilesX + tx)]) continue;
            BuiltTile built = BuildTile(cfg, settings, input, tile, tx, tz);
            if (built.failed) {
                discard();
                return false;
            }
            // A tile that lost its last floor is listed too, with null data, so that Place removes
            // the old one.
            changed.push_back({tx, tz, built, std::move(tile.key)});
        }
    }
    m.lastBuilt = int(changed.size());
    // The version stays the same here, so whoever compares versions sees no change.
    if (changed.empty()) return true;
    bool ok = true;
    // Place stands before && so that the remaining tiles still go in after one has failed.
    for (Changed& c : changed) ok = m.Place(c.tx, c.tz, c.built, std::move(c.key)) && ok;
    m.version = nextVersion++;
    return ok;
}

void NavMesh::Clear() {
    auto next = std::make_unique<Impl>();
    next->settings = impl_->settings;
    // A new number even for an empty mesh, so results kept under the old one can be recognised as
    // outdated.
    next->version = nextVersion++;
    impl_ = std::move(next);
}

bool NavMesh::IsEmpty() const { return impl_->empty(); }
uint64_t NavMesh::version() const { return impl_->version; }
int NavMesh::polygonCount() const { return impl_->polygons; }
int NavMesh::tileCount() const { return impl_->tiles; }
int NavMesh::lastBuiltTileCount() const { return impl_->lastBuilt; }
const NavMeshBuildSettings& NavMesh::settings() const { return impl_->settings; }

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Written as a negation so that a NaN distance is turned away too.
    if (impl_->empty() || !(maxDistance > 0.0f)) return false;
    const Vector3 ext(maxDistance);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (dtStatusFailed(impl_->query->findNearestPoly(Ptr(point), Ptr(ext), &impl_->filter, &ref, Ptr(nearest))) || !ref)
        return false;
    const float d = Distance(point, nearest);
    // The search box is a cube whose corners lie farther away than maxDistance: a point off by (3,
    // 3, 0) is inside the box for 4, but at a distance of 4.24 it is rejected.
    if (d > maxDistance) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = d;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, Path& path) const {
    const Impl& m = *impl_;
    RouteSearch search;
    if (!m.SnapEnds(search, from, to, queryExtents, path)) return false;
    int polyCount = 0;
    // Uses the query's own node pool, so it does not disturb a stepped search under way.
    const dtStatus status = m.query->findPath(search.startRef, search.endRef, Ptr(search.start), Ptr(search.end),
                                              &m.filter, m.pathPolys.data(), &polyCount, kMaxPathPolys);
    return m.Conclude(status, polyCount, search, path, nullptr);
}

bool NavMesh::BeginPathSearch(const Vector3& from, const Vector3& to, Path& path) {
    Impl& m = *impl_;
    // Replaces any search still under way; when an end cannot be snapped, none is active
    // afterwards.
    if (!m.SnapEnds(m.sliced, from, to, queryExtents, path)) return false;
    m.finder->Start(m.mesh, &m.filter, m.sliced.startRef, m.sliced.endRef, Ptr(m.sliced.start), Ptr(m.sliced.end));
    m.sliced.active = true;
    return true;
}

bool NavMesh::ContinuePathSearch(int maxSteps, int& steps) {
    steps = 0;
    Impl& m = *impl_;
    // Without an active search this reports the end at once, so a caller's loop stops. At least
    // one step is allowed, so a budget of 0 still makes progress.
    return !m.sliced.active || m.finder->Step(std::max(1, maxSteps), steps);
}

bool NavMesh::FinishPathSearch(Path& path, std::vector<PolyId>* corridor) {
    Impl& m = *impl_;
    // Meant to follow a ContinuePathSearch that returned true. Before that, the best polygon so
    // far is taken for the final one, and the end may be reported as unreachable.
    if (!m.sliced.active) return Impl::Fail(path, "The path search failed");
    m.sliced.active = false;
    int polyCount = 0;
    const dtStatus status = m.finder->Path(m.pathPolys.data(), polyCount, kMaxPathPolys);
    return m.Conclude(status, polyCount, m.sliced, path, corridor);
}

void NavMesh::CancelPathSearch() { impl_->sliced.active = false; }

bool NavMesh::pathSearchActive() const { return impl_->sliced.active; }

bool NavMesh::CornersAlong(const Vector3& from, const Vector3& to, const std::vector<PolyId>& corridor,
                           std::vector<Vector3>& corners) const {
    corners.clear();
    const Impl& m = *impl_;
    if (m.empty() || corridor.empty() || corridor.size() > size_t(kMaxPathPolys)) return false;
    for (size_t i = 0; i < corridor.size(); ++i) {
        // A polygon id goes stale when its tile is replaced. The result is then false and the
        // route has to be searched again.
        if (!m.mesh->isValidPolyRef(dtPolyRef(corridor[i]))) return false;
        m.pathPolys[i] = dtPolyRef(corridor[i]);
    }
    Vector3 end = to;
    // Straighten needs an end inside the corridor, so the target is moved to the nearest point of
    // the last polygon.
    if (dtStatusFailed(m.query->closestPointOnPoly(m.pathPolys[corridor.size() - 1], Ptr(to), Ptr(end), nullptr)))
        return false;
    return m.Straighten(from, end, int(corridor.size()), corners);
}

bool NavMesh::MoveCorridorEnd(std::vector<PolyId>& corridor, const Vector3& end, const Vector3& newEnd,
                              float tolerance) const {
    const Impl& m = *impl_;
    if (m.empty() || corridor.empty() || !m.mesh->isValidPolyRef(dtPolyRef(corridor.back()))) return false;
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    Vector3 reached;
    // Walks from the old end to the new one over the mesh, stopping at walls, and lists the
    // polygons crossed.
    if (dtStatusFailed(m.query->moveAlongSurface(dtPolyRef(corridor.back()), Ptr(end), Ptr(newEnd), &m.filter,
                                                 Ptr(reached), visited, &visitedCount, kMaxVisited)) ||
        visitedCount == 0)
        return false;
    const float dx = reached.x - newEnd.x, dz = reached.z - newEnd.z;
    // Compares on the ground plane only. With a tolerance of 0.5, a miss of 0.3 on both axes
    // passes, as 0.18 <= 0.25.
    if (dx * dx + dz * dz > tolerance * tolerance) return false;
    // The corridor is cut at its first polygon the walk crossed and goes on along the walk from there,
    // so a walk back along the corridor shortens it and one away from it lengthens it.
    size_t keep = 0;
    int from = 0;
    // For a corridor A B C D and a walk D C E, the first shared polygon is C: keep becomes 3, from
    // becomes 2, and the result is A B C E.
    for (size_t c = 0; c < corridor.size() && keep == 0; ++c) {
        for (int v = 0; v < visitedCount; ++v) {
            if (corridor[c] != visited[v]) continue;
            keep = c + 1;
            from = v + 1;
            break;
        }
    }
    if (keep == 0) return false;
    corridor.resize(keep);
    corridor.insert(corridor.end(), visited + from, visited + visitedCount);
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    Path path;
    const bool ok = CalculatePath(from, to, path);
    // Corners stay empty after a failure, unlike the overload with a Path, which may keep a
    // partial route.
    corners.clear();
    if (ok) corners = std::move(path.vectorPath);
    return ok;
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    const Impl& m = *impl_;
    if (m.empty()) return false;
    dtPolyRef startRef = 0;
    Vector3 start;
    if (dtStatusFailed(m.query->findNearestPoly(Ptr(from), Ptr(queryExtents), &m.filter, &startRef, Ptr(start))) ||
        !startRef)
        return false;
    float t = 0.0f;
    Vector3 normal;
    int visited = 0;
    if (dtStatusFailed(m.query->raycast(startRef, Ptr(start), Ptr(to), &m.filter, &t, Ptr(normal), m.pathPolys.data(),
                                        &visited, kMaxPathPolys)))
        return false;
    // Detour sets t to FLT_MAX when the ray reaches its end without meeting a wall. The result is
    // false, but position and distance are filled with the target.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = Distance(start, to);
        return false;
    }
    hit.hit = true;
    // Here t is the fraction of the way from start to `to`: 0.25 on a ray 8 long is a hit after 2.
    hit.position = start + (to - start) * t;
    // The ray is cast on the ground plane, so the height along the straight line is replaced by
    // that of the last polygon crossed.
    if (visited > 0) m.query->getPolyHeight(m.pathPolys[size_t(visited - 1)], Ptr(hit.position), &hit.position.y);
    hit.distance = Distance(start, hit.position);
    hit.normal = normal;
    return true;
}

bool NavMesh::FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& onMesh, PolyId& poly) const {
    // Stays 0 on failure, the value Detour uses for no polygon. The box is searched as given and
    // does not grow as in Snap.
    poly = 0;
    if (impl_->empty()) return false;
    dtPolyRef ref = 0;
    if (dtStatusFailed(
            impl_->query->findNearestPoly(Ptr(point), Ptr(halfExtents), &impl_->filter, &ref, Ptr(onMesh))) ||
        !ref)
        return false;
    poly = ref;
    return true;
}

bool NavMesh::MoveAlongSurface(PolyId poly, const Vector3& start, const Vector3& end, Vector3& result,
                               PolyId& resultPoly) const {
    const Impl& m = *impl_;
    // An id from before a tile was replaced is turned away here, and the caller has to find its
    // polygon anew.
    if (m.empty() || !m.mesh->isValidPolyRef(dtPolyRef(poly))) return false;
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    if (dtStatusFailed(m.query->moveAlongSurface(dtPolyRef(poly), Ptr(start), Ptr(end), &m.filter, Ptr(result), visited,
                                                 &visitedCount, kMaxVisited)) ||
        visitedCount == 0)
        return false;
    // The walk ends in the last polygon visited, so that is the one to pass in for the next move.
    resultPoly = visited[visitedCount - 1];
    // moveAlongSurface does not fit the height to the surface, so it is looked up separately; if
    // that fails, the y it returned is kept.
    float h = result.y;
    if (dtStatusSucceed(m.query->getPolyHeight(visited[visitedCount - 1], Ptr(result), &h))) result.y = h;
    return true;
}

}  // namespace engine
