/*
 * Draws a line from the player castle's chassis to a goal by sampling points and handing them to a
 * line renderer. Start fetches the renderer and fixes the upper point count, then Update redraws
 * each frame. A draw reads the positions of chassis and goal afresh, so the line follows both, and
 * it derives the point count from a distance before it fills allPoints.
 */
#include "game/castle/guidance/GuidanceLine_New.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

void GuidanceLine_New::SetEndPoint(engine::Transform* target) { endPoint = target; }

engine::Vector3 GuidanceLine_New::CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1,
                                             const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

int32_t GuidanceLine_New::FewestPoints() const { return std::max(minPointsPerSegment, kFewestPoints); }

int32_t GuidanceLine_New::PointsForDistance(float distance) const {
    const int32_t fewest = FewestPoints();
    // Until Start has run maxPointsPerSegment is 0 by default, so the upper bound is lifted to the
    // lower one; std::clamp needs its bounds in order.
    const int32_t most = std::max(maxPointsPerSegment, fewest);
    // With a maximum of 20 and a minimum of 10, 3 units want 12 points, 1 unit wants 4 and gets
    // 10, and 5 units or more get 20.
    const float wanted = std::floor(distance / 5.0f * float(maxPointsPerSegment));
    // A goal at an unreadable distance gets the densest line rather than an undefined count.
    if (!std::isfinite(wanted)) return most;
    return int32_t(std::clamp(wanted, float(fewest), float(most)));
}

void GuidanceLine_New::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->startWidth = lineWidth;
    segments.clear();
    if (pointsPerSegment < minPointsPerSegment) pointsPerSegment = minPointsPerSegment;
    maxPointsPerSegment = pointsPerSegment;
    activecheckPoint = !checkPoints.empty() ? checkPoints.front() : endPoint;
    Draw();
}

void GuidanceLine_New::Update() { Draw(); }

void GuidanceLine_New::Draw() {
    const PlayerCastle* player = PlayerCastle::Instance;
    const engine::GameObject* chassis = player ? player->Chassis() : nullptr;
    const engine::Transform* goal = endPoint.Get();
    engine::LineRenderer* line = lineRenderer.Get();
    // Nothing is sent on this path, so the renderer is left with the points it last got.
    if (!chassis || !goal || !line) return;

    const engine::Vector3 from = chassis->transform()->position();
    const engine::Transform* first = !checkPoints.empty() && checkPoints.front() ? checkPoints.front().Get() : goal;
    const int32_t count = PointsForDistance(engine::Distance(from, first->position()));

    const size_t room = (checkPoints.size() + 1) * size_t(std::max(pointsPerSegment - 1, 1)) + 1;
    allPoints.assign(room, engine::Vector3(0.0f));
    const engine::Vector3 a = from + engine::Vector3(0.0f, Y_Offset, 0.0f);
    const engine::Vector3 b = goal->position();

    // One segment, drawn over last frame's so its points keep their storage.
    segments.resize(1);
    std::vector<engine::Vector3>& segment = segments.front();
    segment.clear();
    segment.reserve(size_t(count));
    size_t appended = 0;
    for (int32_t k = 0; k < count; ++k) {
        // Doubling both end points makes the path straight, with samples closer together near the
        // ends: t = 0.25 lies about 0.2 of the way along. count is at least 2, so the divisor is
        // never zero.
        const engine::Vector3 point = CatmullRom(a, a, b, b, float(k) / float(count - 1));
        segment.push_back(point);
        if (appended < allPoints.size()) allPoints[appended++] = point;
    }
    line->SetPositions(allPoints.data(), int(appended));
}

}  // namespace game
