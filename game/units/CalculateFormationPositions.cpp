/*
 * Computes world-space slots for a group, one shape function per formation type. The public layout
 * calls go through Layout, which replaces non-finite settings with 0 and dispatches on the type,
 * with the group's position and axes packed into a Frame. Calculate alone then shifts the result
 * by an offset. Slots come back in member order, and apart from the random scatter the same input
 * gives the same slots.
 */
#include "game/units/CalculateFormationPositions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace game {

using engine::Vector3;

namespace {

// Where a layout is anchored and which way it faces.
struct Frame {
    // The ring shapes and Scatter read only the centre; right and forward matter to VShape, Line
    // and Wedge.
    Vector3 centre;
    Vector3 right;
    Vector3 forward;
};

Frame FrameOf(const engine::Transform* transform) {
    if (transform == nullptr) return {engine::Vec3Zero, engine::Vec3Right, engine::Vec3Forward};
    // Slots are world positions, so the centre is the world position even for a group with a parent.
    return {transform->position(), transform->right(), transform->forward()};
}

// World forward turned about world up: (sin, 0, cos).
Vector3 Dir(float degrees) {
    // Angles run from world forward towards world right: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// floor() as an int that never overflows; NaN (spacing 0) counts as 0.
int FloorCount(float value) {
    // The negated comparison catches NaN as well as negatives. Any negative value becomes the
    // smallest int rather than its true floor, so callers must bound the result from below or
    // treat it as no slots.
    if (!(value >= 0.0f)) return std::isnan(value) ? 0 : std::numeric_limits<int>::min();
    // As a float this constant rounds up to 2147483648, the first value an int cannot hold, so the
    // cast below only sees values that fit.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(value));
}

std::vector<Vector3> VShape(int n, const Frame& f, float s, float depth) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    slots.reserve(static_cast<size_t>(n));
    slots.push_back(f.centre + f.forward * depth);
    for (int i = 1; i < n; ++i) {
        // k is the pair's rank: members 1 and 2 get k = 1, members 3 and 4 get k = 2, with odd
        // members on the right. With s = 2 and depth = 3, members 1 and 2 stand 2 to the right and
        // left and 2 ahead, one unit behind the leader.
        const int k = (i + 1) / 2;
        const float side = (i % 2 == 1) ? 1.0f : -1.0f;
        slots.push_back(f.centre + f.right * (side * s * static_cast<float>(k)) +
                        f.forward * (depth - 0.5f * s * static_cast<float>(k)));
    }
    return slots;
}

std::vector<Vector3> Line(int n, const Frame& f, float s) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    slots.reserve(static_cast<size_t>(n));
    // Subtracting half the line's total length centres it: 4 members with s = 2 stand at -3, -1, 1
    // and 3 along right, and a single member stands on the centre.
    for (int i = 0; i < n; ++i)
        slots.push_back(f.centre + f.right * (static_cast<float>(i) * s - static_cast<float>(n - 1) * s * 0.5f));
    return slots;
}

std::vector<Vector3> Circle(int n, const Frame& f, float s) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    slots.reserve(static_cast<size_t>(n));
    // Spacing sets the radius here, not the gap between neighbours. Eight members stand 45 degrees
    // apart, and a larger group shares the same ring at smaller angles.
    for (int i = 0; i < n; ++i)
        slots.push_back(f.centre + 2.0f * s * Dir(360.0f / static_cast<float>(n) * static_cast<float>(i)));
    return slots;
}

std::vector<Vector3> CircleFilled(int n, const Frame& f, float s) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    float r = 2.0f * s;
    int ring = 0;
    int left = n;
    while (left > 0) {
        // The ring holds as many slots as its circumference has spacings: 12 at radius 2s, then 6
        // at radius s. With spacing 0 the ratio is NaN and FloorCount gives 0, so the lower bound
        // of 1 is what lets the loop advance and end.
        const int m = std::max(1, FloorCount(r * 2.0f * engine::Mathf::PI / s));
        const int p = std::min(left, m);
        // The angle divides by p, the slots really placed, so a part-filled ring is still spread
        // evenly. Each further ring is turned by 15 degrees.
        for (int j = 0; j < p; ++j)
            slots.push_back(f.centre + r * Dir(static_cast<float>(ring) * 15.0f +
                                               360.0f / static_cast<float>(p) * static_cast<float>(j)));
        left -= p;
        r -= s;
        ++ring;
        if (r < s / 2.0f) break;
    }
    // Members left after the 12 and 6 ring slots go to the middle. For n = 20 two remain: one
    // takes the centre and one the inner ring at s / 2. Beyond 25 members the rest get no slot, so
    // callers must not assume one slot per member.
    if (left > 0) {
        slots.push_back(f.centre);
        const int q = std::min(left - 1, 6);
        for (int j = 0; j < q; ++j)
            slots.push_back(f.centre + (s / 2.0f) * Dir(360.0f / static_cast<float>(q) * static_cast<float>(j)));
    }
    return slots;
}

std::vector<Vector3> Spiral(int n, const Frame& f, float s) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    // The limit radius grows with the square root of the group but stops at five spacings: 9
    // members give 3s, and 25 or more give 5s.
    const float rMax = std::min(std::sqrt(static_cast<float>(n)) * s, 5.0f * s);
    slots.push_back(f.centre);
    if (n == 1) return slots;
    float r = s;
    float turn = 0.0f;
    int i = 1;
    for (;;) {
        int m = std::min(FloorCount(r * 2.0f * engine::Mathf::PI / s), n - i);
        // At least one slot per ring keeps the step finite and i advancing. With spacing 0 the
        // radius never grows, so a count of 0 would keep this loop running forever.
        if (m < 2) m = 1;
        const float step = 360.0f / static_cast<float>(m);
        for (int j = 0; j < m && i < n; ++j, ++i)
            slots.push_back(f.centre + r * Dir(turn + step * static_cast<float>(j)));
        // Half a step of turn starts the next ring between two directions of this one. After a
        // full first ring of 6 the next begins at 30 degrees.
        turn += step / 2.0f;
        r += s;
        if (i >= n) return slots;
        if (!(r <= rMax)) break;
    }
    // Reached only when the rings up to rMax could not hold everyone. With spacing 1 they take 6,
    // 12, 18, 25 and 31 slots, 93 with the centre. This last ring packs tighter, at 0.7 of the
    // spacing, and adds at most 44, so larger groups get 137 slots.
    const int last = std::min(FloorCount(2.0f * engine::Mathf::PI * rMax / (0.7f * s)), n - i);
    for (int k = 0; k < last; ++k)
        slots.push_back(f.centre + rMax * Dir(turn + 360.0f / static_cast<float>(last) * static_cast<float>(k)));
    return slots;
}

std::vector<Vector3> Wedge(int n, const Frame& f, float s, float depth) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    slots.reserve(static_cast<size_t>(n));
    // The square root is taken in double so that square counts come out exact: 9 members give 3
    // columns, not 4.
    const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const float h = static_cast<float>(c - 1) * 0.5f;
    for (int i = 0; i < n; ++i) {
        // Rows fill from left to right, and a short last row is not centred again. For n = 7 there
        // are 3 columns, so member 6 is alone in row 2 at 0.7s to the left and 1.6s behind the
        // first row.
        const int row = i / c;
        const int col = i - c * row;
        slots.push_back(f.centre + f.right * ((static_cast<float>(col) - h) * 0.7f * s) +
                        f.forward * (depth - 0.8f * s * static_cast<float>(row)));
    }
    return slots;
}

std::vector<Vector3> Scatter(int n, const Frame& f, float spawnRadius) {
    std::vector<Vector3> slots;
    if (n <= 0) return slots;
    slots.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Dropping y flattens a point of the unit ball onto the ground, which keeps it inside the
        // radius. Each call draws new points, so callers that need stable slots must keep the
        // result.
        const Vector3 u = engine::Random::insideUnitSphere();
        slots.push_back(f.centre + Vector3(u.x * spawnRadius, 0.0f, u.z * spawnRadius));
    }
    return slots;
}

// A broken authored number would put NaN or infinite slots into navigation; it counts as 0, which
// gathers the slots it spaces on the centre.
float Authored(float value) { return std::isfinite(value) ? value : 0.0f; }

std::vector<Vector3> Layout(FormationType type, int n, float spawnRadius, const Frame& f, float s, float depth) {
    s = Authored(s);
    depth = Authored(depth);
    spawnRadius = Authored(spawnRadius);
    // A new FormationType needs its own case here; a value without one falls through to the empty
    // result.
    switch (type) {
        case FormationType::VShape: return VShape(n, f, s, depth);
        case FormationType::Line: return Line(n, f, s);
        case FormationType::Circle: return Circle(n, f, s);
        case FormationType::CircleFilled: return CircleFilled(n, f, s);
        case FormationType::Spiral: return Spiral(n, f, s);
        case FormationType::Wedge: return Wedge(n, f, s, depth);
        case FormationType::Random: return Scatter(n, f, spawnRadius);
    }
    return {};
}

}  // namespace

std::vector<Vector3> CalculateFormationPositions::Calculate(FormationType formationType, int groupSize,
                                                            float spawnRadius, const engine::Transform* transform,
                                                            float formationSpacing, float formationDepth,
                                                            const Vector3& offset) {
    std::vector<Vector3> slots =
        Layout(formationType, groupSize, spawnRadius, FrameOf(transform), formationSpacing, formationDepth);
    for (Vector3& slot : slots) slot += offset;
    return slots;
}

std::vector<Vector3> CalculateFormationPositions::CalculateAround(FormationType formationType, int groupSize,
                                                                  float spawnRadius, const Vector3& centre,
                                                                  const Vector3& right, const Vector3& forward,
                                                                  float formationSpacing, float formationDepth) {
    // The axes are used as given, without normalizing, so a longer right or forward would stretch
    // the layouts that use them.
    return Layout(formationType, groupSize, spawnRadius, Frame{centre, right, forward}, formationSpacing,
                  formationDepth);
}

void CalculateFormationPositions::LogPreview(FormationType formationType, const std::vector<Vector3>& slots) {
    engine::Debug::Log(engine::Format("Formation preview: {0}, Positions: {1}", formationType, int(slots.size())));
    for (size_t i = 0; i < slots.size(); ++i) {
        const Vector3& p = slots[i];
        const std::string at = engine::Format("({0}, {1}, {2})", p.x, p.y, p.z);
        engine::Debug::Log(engine::Format("  Archer {0}: {1}", int(i), at));
    }
}

std::vector<Vector3> CalculateFormationPositions::CalculateVShapeFormation(int groupSize, float,
                                                                           const engine::Transform* transform,
                                                                           float formationSpacing,
                                                                           float formationDepth) {
    // The unnamed parameter is one this shape does not use, and 0 goes to Layout in its place. The
    // wrappers below do the same, which lets all seven share one parameter list. None of them adds
    // an offset.
    return Layout(FormationType::VShape, groupSize, 0.0f, FrameOf(transform), formationSpacing, formationDepth);
}

std::vector<Vector3> CalculateFormationPositions::CalculateLineFormation(int groupSize, float,
                                                                         const engine::Transform* transform,
                                                                         float formationSpacing, float) {
    return Layout(FormationType::Line, groupSize, 0.0f, FrameOf(transform), formationSpacing, 0.0f);
}

std::vector<Vector3> CalculateFormationPositions::CalculateCircleFormation(int groupSize, float,
                                                                           const engine::Transform* transform,
                                                                           float formationSpacing, float) {
    return Layout(FormationType::Circle, groupSize, 0.0f, FrameOf(transform), formationSpacing, 0.0f);
}

std::vector<Vector3> CalculateFormationPositions::CalculateCircleFilledFormation(int groupSize, float,
                                                                                 const engine::Transform* transform,
                                                                                 float formationSpacing, float) {
    return Layout(FormationType::CircleFilled, groupSize, 0.0f, FrameOf(transform), formationSpacing, 0.0f);
}

std::vector<Vector3> CalculateFormationPositions::CalculateSpiralFormation(int groupSize, float,
                                                                           const engine::Transform* transform,
                                                                           float formationSpacing, float) {
    return Layout(FormationType::Spiral, groupSize, 0.0f, FrameOf(transform), formationSpacing, 0.0f);
}

std::vector<Vector3> CalculateFormationPositions::CalculateWedgeFormation(int groupSize, float,
                                                                          const engine::Transform* transform,
                                                                          float formationSpacing,
                                                                          float formationDepth) {
    return Layout(FormationType::Wedge, groupSize, 0.0f, FrameOf(transform), formationSpacing, formationDepth);
}

std::vector<Vector3> CalculateFormationPositions::CalculateRandomFormation(int groupSize, float spawnRadius,
                                                                           const engine::Transform* transform, float,
                                                                           float) {
    return Layout(FormationType::Random, groupSize, spawnRadius, FrameOf(transform), 0.0f, 0.0f);
}

}  // namespace game
