#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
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

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 1024;
constexpr int kMaxNodes = 8192;
constexpr int kMaxVisited = 16;
constexpr unsigned short kWalkFlag = 1;
// With 32-bit polygon ids, tile and polygon bits share 22 bits; the rest is the salt Detour needs.
constexpr int kIdBits = 22;

std::atomic<uint64_t> nextVersion{1};

float* Ptr(Vector3& v) { return &v.x; }
const float* Ptr(const Vector3& v) { return &v.x; }

// Recast's intermediate results, freed however the build of a tile ends.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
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

float Cross2(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

Footprint MakeFootprint(const NavMeshBuildInput::Box& box) {
    const Vector3 h = box.size * 0.5f;
    std::vector<Vector2> pts;
    Footprint f;
    f.minX = f.minY = f.minZ = FLT_MAX;
    f.maxX = f.maxY = f.maxZ = -FLT_MAX;
    for (int i = 0; i < 8; ++i) {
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
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    for (const Vector2& p : hull) {
        f.verts.push_back(p.x);
        f.verts.push_back(0.0f);
        f.verts.push_back(p.y);
    }
    return f;
}

int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    uint64_t version = 0;
    int polygons = 0;
    int tiles = 0;
    mutable std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    mutable std::vector<float> corners = std::vector<float>(kMaxCorners * 3);

    Impl() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Release(); }
    void Release() {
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
            const Vector3 ext(extents.x * g, extents.y * std::sqrt(g), extents.z * g);
            ref = 0;
            if (dtStatusSucceed(query->findNearestPoly(Ptr(p), Ptr(ext), &filter, &ref, Ptr(onMesh))) && ref)
                return true;
        }
        return false;
    }

    unsigned char* BuildTile(const NavMeshBuildInput& input, const std::vector<unsigned char>& areas,
                             const std::vector<Vector3>& triMin, const std::vector<Vector3>& triMax,
                             const std::vector<Footprint>& obstacles, const rcConfig& base, int tx, int ty,
                             const float* worldMin, const float* worldMax, int& dataSize, bool& failed) {
        rcContext ctx(false);
        rcConfig cfg = base;
        const float tileWorld = float(cfg.tileSize) * cfg.cs;
        cfg.bmin[0] = worldMin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
        cfg.bmin[1] = worldMin[1];
        cfg.bmin[2] = worldMin[2] + ty * tileWorld - cfg.borderSize * cfg.cs;
        cfg.bmax[0] = worldMin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
        cfg.bmax[1] = worldMax[1];
        cfg.bmax[2] = worldMin[2] + (ty + 1) * tileWorld + cfg.borderSize * cfg.cs;

        std::vector<int> tris;
        std::vector<unsigned char> triAreas;
        for (size_t t = 0; t < areas.size(); ++t) {
            if (triMax[t].x < cfg.bmin[0] || triMin[t].x > cfg.bmax[0] || triMax[t].z < cfg.bmin[2] ||
                triMin[t].z > cfg.bmax[2])
                continue;
            tris.insert(tris.end(), input.indices.begin() + long(t * 3), input.indices.begin() + long(t * 3 + 3));
            triAreas.push_back(areas[t]);
        }
        if (tris.empty()) return nullptr;

        TileScratch s;
        s.solid = rcAllocHeightfield();
        if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return failed = true, nullptr;
        if (!rcRasterizeTriangles(&ctx, Ptr(input.vertices[0]), int(input.vertices.size()), tris.data(),
                                  triAreas.data(), int(triAreas.size()), *s.solid, cfg.walkableClimb))
            return failed = true, nullptr;
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);

        s.compact = rcAllocCompactHeightfield();
        if (!s.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact))
            return failed = true, nullptr;
        // Obstacles are carved before erosion so agents keep their radius away from them as from walls.
        // A floor counts as blocked when the agent standing on it would reach into the box.
        for (const Footprint& f : obstacles) {
            if (f.maxX < cfg.bmin[0] || f.minX > cfg.bmax[0] || f.maxZ < cfg.bmin[2] || f.minZ > cfg.bmax[2]) continue;
            rcMarkConvexPolyArea(&ctx, f.verts.data(), int(f.verts.size() / 3), f.minY - settings.agentHeight, f.maxY,
                                 RC_NULL_AREA, *s.compact);
        }
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return failed = true, nullptr;
        if (!rcBuildDistanceField(&ctx, *s.compact)) return failed = true, nullptr;
        if (!rcBuildRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
            return failed = true, nullptr;

        s.contours = rcAllocContourSet();
        if (!s.contours || !rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours))
            return failed = true, nullptr;
        if (s.contours->nconts == 0) return nullptr;
        s.polys = rcAllocPolyMesh();
        if (!s.polys || !rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys))
            return failed = true, nullptr;
        s.detail = rcAllocPolyMeshDetail();
        if (!s.detail || !rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist,
                                                cfg.detailSampleMaxError, *s.detail))
            return failed = true, nullptr;
        if (s.polys->npolys == 0) return nullptr;
        if (s.polys->nverts >= 0xffff) {
            Debug::LogError("NavMesh: a tile has too many vertices; use a smaller tile size");
            return failed = true, nullptr;
        }
        for (int i = 0; i < s.polys->npolys; ++i)
            s.polys->flags[i] = s.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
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
        params.tileY = ty;
        params.tileLayer = 0;
        rcVcopy(params.bmin, s.polys->bmin);
        rcVcopy(params.bmax, s.polys->bmax);
        params.bmin[1] -= cfg.ch;
        params.bmax[1] -= cfg.ch;
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) return failed = true, nullptr;
        polygons += s.polys->npolys;
        return data;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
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
    auto next = std::make_unique<Impl>();
    next->settings = settings;
    next->version = nextVersion++;

    // Per-triangle area and bounds; only walkable triangles flat enough become floor.
    const size_t triCount = input.indices.size() / 3;
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    std::vector<Vector3> triMin(triCount), triMax(triCount);
    const float walkableCos = std::cos(settings.agentMaxSlope * 3.14159265f / 180.0f);
    Vector3 lo(FLT_MAX), hi(-FLT_MAX);
    bool anyWalkable = false;
    for (size_t t = 0; t < triCount; ++t) {
        const Vector3& a = input.vertices[size_t(input.indices[t * 3])];
        const Vector3& b = input.vertices[size_t(input.indices[t * 3 + 1])];
        const Vector3& c = input.vertices[size_t(input.indices[t * 3 + 2])];
        triMin[t] = glm::min(a, glm::min(b, c));
        triMax[t] = glm::max(a, glm::max(b, c));
        lo = glm::min(lo, triMin[t]);
        hi = glm::max(hi, triMax[t]);
        const bool flag = t < input.walkable.size() ? input.walkable[t] != 0 : true;
        if (flag && Normalize(Cross(b - a, c - a)).y > walkableCos) {
            areas[t] = RC_WALKABLE_AREA;
            anyWalkable = true;
        }
    }
    if (!anyWalkable) {
        impl_ = std::move(next);
        return true;
    }
    std::vector<Footprint> obstacles;
    for (const auto& box : input.obstacleBoxes) obstacles.push_back(MakeFootprint(box));

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(settings.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = settings.edgeMaxError;
    cfg.minRegionArea = int(settings.regionMinSize * settings.regionMinSize);
    cfg.mergeRegionArea = int(settings.regionMergeSize * settings.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = int(settings.tileSize / cfg.cs);
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;

    lo.y -= settings.agentHeight;
    hi.y += settings.agentHeight;
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const int tilesX = std::max(1, int(std::ceil((hi.x - lo.x) / tileWorld)));
    const int tilesZ = std::max(1, int(std::ceil((hi.z - lo.z) / tileWorld)));
    const int tileBits = BitsFor(tilesX * tilesZ);
    if (tileBits > 14) {
        Debug::LogError(Format("NavMesh: {0} x {1} tiles are too many; use a larger tile size", tilesX, tilesZ));
        return false;
    }

    dtNavMeshParams params{};
    rcVcopy(params.orig, Ptr(lo));
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kIdBits - tileBits);
    next->mesh = dtAllocNavMesh();
    if (!next->mesh || dtStatusFailed(next->mesh->init(&params))) {
        Debug::LogError("NavMesh: could not set up the mesh");
        return false;
    }
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            int size = 0;
            bool failed = false;
            unsigned char* data =
                next->BuildTile(input, areas, triMin, triMax, obstacles, cfg, tx, tz, Ptr(lo), Ptr(hi), size, failed);
            if (failed) {
                Debug::LogError(Format("NavMesh: building tile {0}, {1} failed", tx, tz));
                return false;
            }
            if (!data) continue;
            if (dtStatusFailed(next->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                Debug::LogError(Format("NavMesh: tile {0}, {1} could not be added", tx, tz));
                return false;
            }
            ++next->tiles;
        }
    }
    next->query = dtAllocNavMeshQuery();
    if (!next->query || dtStatusFailed(next->query->init(next->mesh, kMaxNodes))) {
        Debug::LogError("NavMesh: could not set up the query");
        return false;
    }
    impl_ = std::move(next);
    return true;
}

void NavMesh::Clear() {
    auto next = std::make_unique<Impl>();
    next->settings = impl_->settings;
    next->version = nextVersion++;
    impl_ = std::move(next);
}

bool NavMesh::IsEmpty() const { return impl_->empty(); }
uint64_t NavMesh::version() const { return impl_->version; }
int NavMesh::polygonCount() const { return impl_->polygons; }
int NavMesh::tileCount() const { return impl_->tiles; }
const NavMeshBuildSettings& NavMesh::settings() const { return impl_->settings; }

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (impl_->empty() || !(maxDistance > 0.0f)) return false;
    const Vector3 ext(maxDistance);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (dtStatusFailed(impl_->query->findNearestPoly(Ptr(point), Ptr(ext), &impl_->filter, &ref, Ptr(nearest))) || !ref)
        return false;
    const float d = Distance(point, nearest);
    if (d > maxDistance) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = d;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, Path& path) const {
    path.startPoint = from;
    path.endPoint = to;
    path.vectorPath.clear();
    path.error = false;
    path.errorLog.clear();
    path.done = true;
    auto fail = [&path](const char* why) {
        path.error = true;
        path.errorLog = why;
        return false;
    };
    const Impl& m = *impl_;
    if (m.empty()) return fail("No navmesh has been built");
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!m.Snap(from, queryExtents, startRef, start)) return fail("The start point is too far from the navmesh");
    if (!m.Snap(to, queryExtents, endRef, end)) return fail("The end point is too far from the navmesh");
    int polyCount = 0;
    const dtStatus status = m.query->findPath(startRef, endRef, Ptr(start), Ptr(end), &m.filter, m.pathPolys.data(),
                                              &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return fail("The path search failed");
    const bool partial = m.pathPolys[size_t(polyCount - 1)] != endRef;
    Vector3 last = end;
    if (partial) m.query->closestPointOnPoly(m.pathPolys[size_t(polyCount - 1)], Ptr(end), Ptr(last), nullptr);
    int cornerCount = 0;
    m.query->findStraightPath(Ptr(start), Ptr(last), m.pathPolys.data(), polyCount, m.corners.data(), nullptr, nullptr,
                              &cornerCount, kMaxCorners, 0);
    path.vectorPath.reserve(size_t(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.vectorPath.emplace_back(m.corners[size_t(i * 3)], m.corners[size_t(i * 3 + 1)],
                                     m.corners[size_t(i * 3 + 2)]);
    if (path.vectorPath.empty()) return fail("The path search failed");
    // A search cut short by its own limits may still lead there; only a finished search that ends
    // elsewhere proves the end unreachable.
    if (partial && !dtStatusDetail(status, DT_OUT_OF_NODES) && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
        return fail("The end point cannot be reached from the start point");
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    Path path;
    const bool ok = CalculatePath(from, to, path);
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
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = Distance(start, to);
        return false;
    }
    hit.hit = true;
    hit.position = start + (to - start) * t;
    if (visited > 0) m.query->getPolyHeight(m.pathPolys[size_t(visited - 1)], Ptr(hit.position), &hit.position.y);
    hit.distance = Distance(start, hit.position);
    hit.normal = normal;
    return true;
}

bool NavMesh::FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& onMesh, PolyId& poly) const {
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
    if (m.empty() || !m.mesh->isValidPolyRef(dtPolyRef(poly))) return false;
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    if (dtStatusFailed(m.query->moveAlongSurface(dtPolyRef(poly), Ptr(start), Ptr(end), &m.filter, Ptr(result), visited,
                                                 &visitedCount, kMaxVisited)) ||
        visitedCount == 0)
        return false;
    resultPoly = visited[visitedCount - 1];
    float h = result.y;
    if (dtStatusSucceed(m.query->getPolyHeight(visited[visitedCount - 1], Ptr(result), &h))) result.y = h;
    return true;
}

}  // namespace engine
