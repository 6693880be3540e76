/*
 * Stores the line's points and turns them into a line draw record. Collect fills a point list
 * taken from a per-thread pool, to which KeepPointList returns used lists, so their memory serves
 * again.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    // Growing {a, b} to 4 points gives {a, b, b, b}, so the added points lie on the old end and
    // don't change the line's path.
    const Vector3 fill = positions_.empty() ? Vector3(0.f) : positions_.back();
    positions_.resize(size_t(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return (index >= 0 && index < positionCount()) ? positions_[size_t(index)] : Vector3(0.f);
}

void LineRenderer::SetPositions(const Vector3* points, int count) {
    // A negative count clears the line, like 0.
    positions_.assign(points, points + std::max(0, count));
}

namespace detail {

namespace {
std::vector<std::vector<Vector3>>& SparePointLists() {
    // One pool per thread needs no lock, but a list is only reused on the thread that handed it
    // back.
    thread_local std::vector<std::vector<Vector3>> spare;
    return spare;
}
// More than a frame of lines ever needs; lists past it are freed.
constexpr size_t kMostSparePointLists = 64;
}  // namespace

std::vector<Vector3> TakePointList() {
    auto& spare = SparePointLists();
    if (spare.empty()) return {};
    std::vector<Vector3> points = std::move(spare.back());
    spare.pop_back();
    // Drops the old points but keeps the capacity, which is the point of the pool.
    points.clear();
    return points;
}

void KeepPointList(std::vector<Vector3>&& points) {
    auto& spare = SparePointLists();
    // A list without memory isn't worth pooling. When refused, the list isn't moved from and stays
    // with the caller.
    if (points.capacity() == 0 || spare.size() >= kMostSparePointLists) return;
    spare.push_back(std::move(points));
}

}  // namespace detail

void LineRenderer::Collect(std::vector<DrawRecord>& out) {
    // A single point has no segment to draw.
    if (positions_.size() < 2) return;
    DrawRecord r = MakeRecord(DrawKind::Lines);
    r.points = detail::TakePointList();
    r.points.assign(positions_.begin(), positions_.end());
    // Changes the record's copy only, so positions_ stays in local space and follows the object
    // next time.
    if (!useWorldSpace)
        for (Vector3& p : r.points) p = transform()->TransformPoint(p);
    r.startWidth = startWidth;
    r.endWidth = endWidth;
    // The line's own colours tint the material's.
    r.endColor = r.color * endColor;
    // Must come after the end colour, which needs the untinted value: a red start would otherwise
    // turn a blue end black.
    r.color = r.color * startColor;
    r.loop = loop;
    out.push_back(std::move(r));
}

}  // namespace engine
