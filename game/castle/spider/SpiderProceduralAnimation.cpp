/*
 * Keeps every foot planted at a remembered world position and lets one leg at a time swing to a
 * new one. Each physics step smooths the body's velocity, picks the leg that lags most, puts the
 * other feet back, advances the swing under way and only then may begin another. PerformStep
 * records the swing in stepping and AdvanceStep carries it on, while legMoving[0] blocks a second
 * one. The order matters: the put-back also covers the swinging foot, so AdvanceStep must write
 * its position afterwards.
 */
#include "game/castle/spider/SpiderProceduralAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"

namespace game {

int SpiderProceduralAnimation::Steps() const { return std::max(smoothness, 0); }

// Null for an index out of range, including the -1 of an idle step, so callers check the result.
engine::Transform* SpiderProceduralAnimation::Target(int index) const {
    if (index < 0 || size_t(index) >= legTargets.size()) return nullptr;
    return legTargets[size_t(index)].Get();
}

std::array<engine::Vector3, 2> SpiderProceduralAnimation::MatchToSurfaceFromAbove(const engine::Vector3& point,
                                                                                  float halfRange,
                                                                                  const engine::Vector3& up) const {
    const engine::Vector3 down = -engine::Normalize(up);
    engine::RaycastHit hit;
    // With unit up and halfRange 1.5, the ball starts 0.75 above the point and travels 3, ending
    // 2.25 below it.
    if (engine::Physics::SphereCast(point + up * halfRange * 0.5f, sphereCastRadius, down, hit, 2.0f * halfRange))
        return {hit.point, hit.normal};
    // The zero normal is the sign of a miss that FixedUpdate tests for.
    return {point, engine::Vector3(0.0f)};
}

void SpiderProceduralAnimation::Start() {
    lastBodyUp = transform()->up();
    nbLegs = int32_t(legTargets.size());
    defaultLegPositions.assign(size_t(nbLegs), engine::Vector3(0.0f));
    lastLegPositions.assign(size_t(nbLegs), transform()->position());
    // At least one entry even without legs, because FixedUpdate reads legMoving[0] regardless.
    legMoving.assign(std::max<size_t>(size_t(nbLegs), 1), false);
    feetHolder = engine::Engine::Current()->CreateGameObject(gameObject()->name + " Feet");
    for (int i = 0; i < nbLegs; ++i) {
        engine::Transform* target = Target(i);
        if (!target) continue;
        // Must be read before the re-parenting below, which changes what the position is local to.
        defaultLegPositions[size_t(i)] = target->localPosition();
        lastLegPositions[size_t(i)] = target->position();
        target->SetParent(feetHolder->transform(), true);
    }
    lastBodyPos = transform()->position();
}

void SpiderProceduralAnimation::FixedUpdate() {
    engine::Transform* body = transform();
    const float weight = float(Steps());
    const engine::Vector3 v = (body->position() - lastBodyPos + lastVelocity * weight) / (weight + 1.0f);
    if (engine::Magnitude(v) < 0.000025f) {
        velocity = lastVelocity;
    } else {
        velocity = v;
        lastVelocity = v;
    }

    const engine::Vector3 up = body->up();
    int toMove = -1;
    // Starting at stepSize makes it the threshold too: with 0.15, gaps of 0.1, 0.3 and 0.2 pick
    // leg 1. On a tie the lower index wins.
    float largest = stepSize;
    desired.resize(size_t(nbLegs));
    for (int i = 0; i < nbLegs; ++i) {
        desired[size_t(i)] = body->TransformPoint(defaultLegPositions[size_t(i)]);
        // The gap is measured in the body's plane, so a difference in height alone starts no step.
        const float gap = engine::Magnitude(engine::ProjectOnPlane(
            desired[size_t(i)] + velocity * velocityMultiplier - lastLegPositions[size_t(i)], up));
        if (gap > largest) {
            largest = gap;
            toMove = i;
        }
    }
    for (int i = 0; i < nbLegs; ++i)
        if (i != toMove)
            if (engine::Transform* target = Target(i)) target->SetPosition(lastLegPositions[size_t(i)]);

    // The step under way moves after the others were put back, as a routine resumed after the
    // physics scripts would.
    const bool wasMoving = legMoving[0];
    if (wasMoving) AdvanceStep();

    // wasMoving was read before the advance, so a swing that lands now still holds off the next
    // one until the following physics step.
    if (toMove >= 0 && !wasMoving && Target(toMove)) {
        const size_t k = size_t(toMove);
        const float speed = engine::Magnitude(velocity);
        // A speed of 0.05 with multiplier 15 gives 0.75; from 0.1 upward the cap of 1.5 holds.
        const float ahead = std::clamp(speed * velocityMultiplier, 0.0f, 1.5f);
        const engine::Vector3 aim =
            desired[k] + (desired[k] - Target(toMove)->position()) * ahead + velocity * velocityMultiplier * 2.0f;
        const engine::Transform* parent = body->parent();
        const engine::Vector3 parentUp = parent ? parent->up() : engine::Vector3(0.0f, 1.0f, 0.0f);
        // The first sweep starts behind the aim and slants forward; the second starts ahead,
        // slants back and reaches further with speed. The second counts only if the first misses,
        // and if both miss the foot goes to the aim itself.
        const auto a = MatchToSurfaceFromAbove(aim, raycastRange, engine::Normalize(parentUp - velocity * 100.0f));
        const auto b =
            MatchToSurfaceFromAbove(aim, raycastRange * (1.0f + speed), engine::Normalize(parentUp + velocity * 75.0f));
        PerformStep(toMove, engine::SqrMagnitude(a[1]) > 0.0f ? a[0] : b[0]);
    }

    lastBodyPos = body->position();
    if (nbLegs > 3 && bodyOrientation) lastBodyUp = body->up();
}

void SpiderProceduralAnimation::PerformStep(int index, const engine::Vector3& targetPoint) {
    // Set before AdvanceStep, which clears it at once when Steps() is 0 and the foot lands in the
    // same call.
    legMoving[0] = true;
    stepping = Step{index, 0, lastLegPositions[size_t(index)], targetPoint};
    AdvanceStep();
}

void SpiderProceduralAnimation::AdvanceStep() {
    engine::Transform* target = Target(stepping.leg);
    const int moves = Steps();
    if (!target) {
        stepping = Step{};
        legMoving[0] = false;
        return;
    }
    // With smoothness 8 the foot makes eight moves at t = 1/9 to 8/9, and the ninth call lands it
    // exactly on the target. The sine lifts it most near the middle and not at all at the ends.
    if (stepping.done < moves) {
        ++stepping.done;
        const float t = float(stepping.done) / float(moves + 1);
        target->SetPosition(engine::Lerp(stepping.from, stepping.to, t) +
                            transform()->up() * (std::sin(engine::Mathf::PI * t) * stepHeight));
        return;
    }
    target->SetPosition(stepping.to);
    // Updated only on landing, so until then the lag is still measured from the old foothold.
    lastLegPositions[size_t(stepping.leg)] = stepping.to;
    stepping = Step{};
    legMoving[0] = false;
    ++stepsTaken;
}

void SpiderProceduralAnimation::OnDestroy() {
    // The holder is not a child of the body, so it has to be destroyed here; it is null if Start
    // never ran.
    if (feetHolder) engine::Destroy(feetHolder.Get());
}

}  // namespace game
