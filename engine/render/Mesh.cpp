/*
 * Generates the built-in shapes and maintains the derived data of a mesh. Each generator feeds
 * vertices and faces to a Builder, which settles the winding, and Primitive wraps the finished
 * meshes in shared pointers that it keeps for the whole process. The editing methods on Mesh raise
 * version_ after changing an array, which is how a cached copy can be recognised as stale. Normals
 * and bounds are computed only when asked for, so replacing vertices does not refresh the normals.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/VectorMath.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Collects vertices with their normals and fixes each triangle's winding from those normals,
// so the generators below never have to think about it.
struct Builder {
    Mesh mesh;

    // Keeps the three arrays the same length and returns the index of the new vertex, which the
    // face calls below take.
    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uv.push_back(t);
        return uint32_t(mesh.vertices.size() - 1);
    }
    // All three vertices must already be added, since their normals decide the order. In MakeQuad
    // the first triangle has the cross product (0, 0, 1) while its normals sum to (0, 0, -3); the
    // dot product is -3, so b and c are swapped and the face turns towards -z.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3& pa = mesh.vertices[a];
        const Vector3 face = glm::cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
        const Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, n) < 0.f) std::swap(b, c);
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    }
    // Corners must follow the outline in either direction, because the quad is split along the a-c
    // diagonal.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

Mesh MakeCube() {
    Builder b;
    const std::array<Vector3, 6> normals{Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                         Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
    // Each face gets four vertices of its own, 24 in all, because a corner shared between faces
    // could hold only one normal and the edges would shade as if rounded.
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // For n = (1, 0, 0), u is (0, 1, 0) and v becomes (0, 0, 1), so the first corner lies at
        // (0.5, -0.5, -0.5).
        const Vector3 v = glm::cross(n, u);
        const Vector3 c = n * 0.5f;
        const uint32_t i0 = b.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t i1 = b.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t i2 = b.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t i3 = b.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.QuadFace(i0, i1, i2, i3);
    }
    return b.mesh;
}

// A latitude-longitude sphere of the given radius whose upper and lower halves are pushed apart
// by `halfGap` (zero for a sphere; a capsule's straight part otherwise).
Mesh MakeRoundBody(float radius, float halfGap, int segments, int rings) {
    Builder b;
    // An even ring count puts a row of vertices on the equator, duplicated for the gap.
    std::vector<std::vector<uint32_t>> rows;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * float(r) / float(rings);  // 0 at the top
        const float y = std::cos(phi);
        const float ring = std::sin(phi);
        const int copies = (halfGap > 0.f && r == rings / 2) ? 2 : 1;
        // The upper copy has to be added first: rows are joined in the order they are pushed, and
        // the band between the two copies becomes the straight side.
        for (int copy = 0; copy < copies; ++copy) {
            const float shift =
                (halfGap > 0.f) ? ((r < rings / 2 || (r == rings / 2 && copy == 0)) ? halfGap : -halfGap) : 0.f;
            std::vector<uint32_t> row;
            // The last column repeats the position of the first but has u = 1 instead of 0.
            // Without it the final strip would run the texture backwards from 0.95 to 0 at 20
            // segments.
            for (int s = 0; s <= segments; ++s) {
                const float theta = 2.f * kPi * float(s) / float(segments);
                const Vector3 n(ring * std::cos(theta), y, ring * std::sin(theta));
                row.push_back(b.Add(n * radius + Vector3(0, shift, 0), n,
                                    {float(s) / float(segments), 1.f - float(r) / float(rings)}));
            }
            rows.push_back(std::move(row));
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = rows[r][size_t(s)], c = rows[r][size_t(s + 1)];
            const uint32_t d = rows[r + 1][size_t(s)], e = rows[r + 1][size_t(s + 1)];
            // All vertices of a pole row coincide, so the first and last bands need one triangle
            // per segment; the second half of a quad there would have no area.
            if (r == 0) {
                b.Triangle(a, d, e);
            } else if (r + 2 == rows.size()) {
                b.Triangle(a, c, d);
            } else {
                b.QuadFace(a, c, e, d);
            }
        }
    return b.mesh;
}

// The side and the caps use separate vertices because their normals differ at the rim. With 20
// segments that makes 80 for the side and 41 for each cap.
Mesh MakeCylinder(int segments) {
    Builder b;
    const float radius = 0.5f, half = 1.f;
    for (int s = 0; s < segments; ++s) {
        const float t0 = 2.f * kPi * float(s) / float(segments), t1 = 2.f * kPi * float(s + 1) / float(segments);
        const Vector3 n0(std::cos(t0), 0, std::sin(t0)), n1(std::cos(t1), 0, std::sin(t1));
        const float u0 = float(s) / float(segments), u1 = float(s + 1) / float(segments);
        const uint32_t a = b.Add(n0 * radius + Vector3(0, -half, 0), n0, {u0, 0});
        const uint32_t c = b.Add(n1 * radius + Vector3(0, -half, 0), n1, {u1, 0});
        const uint32_t d = b.Add(n1 * radius + Vector3(0, half, 0), n1, {u1, 1});
        const uint32_t e = b.Add(n0 * radius + Vector3(0, half, 0), n0, {u0, 1});
        b.QuadFace(a, c, d, e);
    }
    for (float side : {1.f, -1.f}) {
        const Vector3 n(0, side, 0);
        const uint32_t centre = b.Add(Vector3(0, half * side, 0), n, {0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            const float t0 = 2.f * kPi * float(s) / float(segments), t1 = 2.f * kPi * float(s + 1) / float(segments);
            const Vector3 p0(std::cos(t0) * radius, half * side, std::sin(t0) * radius);
            const Vector3 p1(std::cos(t1) * radius, half * side, std::sin(t1) * radius);
            // Maps the rim onto the circle that just fits the texture square, with the centre at
            // (0.5, 0.5).
            const uint32_t i0 = b.Add(p0, n, {0.5f + std::cos(t0) * 0.5f, 0.5f + std::sin(t0) * 0.5f});
            const uint32_t i1 = b.Add(p1, n, {0.5f + std::cos(t1) * 0.5f, 0.5f + std::sin(t1) * 0.5f});
            b.Triangle(centre, i0, i1);
        }
    }
    return b.mesh;
}

// A flat grid on the x-z plane facing up, `size` across, with `cells` squares per side.
Mesh MakePlane(float size, int cells) {
    Builder b;
    const Vector3 n(0, 1, 0);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float u = float(x) / float(cells), v = float(z) / float(cells);
            b.Add(Vector3((u - 0.5f) * size, 0, (v - 0.5f) * size), n, {u, v});
        }
    // Must match the order of the loops above, where x runs fastest. With 10 cells a row holds 11
    // vertices, so at(0, 1) is 11.
    const auto at = [cells](int x, int z) { return uint32_t(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) b.QuadFace(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
    return b.mesh;
}

// One unit square on the x-y plane, facing -z (towards a camera that looks along +z).
Mesh MakeQuad() {
    Builder b;
    const Vector3 n(0, 0, -1);
    const uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.QuadFace(a, c, d, e);
    return b.mesh;
}

std::shared_ptr<Mesh> Named(Mesh m, const char* name) {
    m.name = name;
    return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

// The first call builds all six shapes, whichever one is asked for. The enum value is used
// directly as the index, so the array order must follow the numbering of PrimitiveType, and a new
// shape needs an entry here.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built once per process: meshes are plain data and never tied to an engine.
    static const std::array<std::shared_ptr<Mesh>, 6> shapes{
        Named(MakeRoundBody(0.5f, 0.f, 20, 12), "Sphere"),
        Named(MakeRoundBody(0.5f, 0.5f, 20, 12), "Capsule"),
        Named(MakeCylinder(20), "Cylinder"),
        Named(MakeCube(), "Cube"),
        Named(MakePlane(10.f, 10), "Plane"),
        Named(MakeQuad(), "Quad"),
    };
    return shapes[size_t(type)];
}

// Normals, colours and texture coordinates keep their old contents and length, so a caller that
// changes the vertex count must update them too.
void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices = std::move(v);
    ++version_;
}

// Indices are stored unchecked, which lets triangles be set before the vertices they refer to.
void Mesh::SetTriangles(std::vector<uint32_t> t) {
    triangles = std::move(t);
    ++version_;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.f));
    // One or two indices left over at the end form no triangle and are ignored, as are triangles
    // that point past the vertex array.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger faces more weight: a triangle with area 2 adds a vector of length 4, one with
        // area 0.5 a vector of length 1. Only faces sharing an index are blended, so duplicated
        // vertices keep a hard edge.
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = Normalize(n);
    ++version_;
}

void Mesh::Bounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) {
        min = max = Vector3(0.f);
        return;
    }
    // Starts from a real vertex rather than zero, which would pull the origin into the box: a
    // single vertex at (5, 5, 5) must give 5 for both corners.
    min = max = vertices.front();
    for (const Vector3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

}  // namespace engine
