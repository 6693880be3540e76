/*
 * Drives a stepping gait in two rhythms. FixedUpdate samples the rigid body, pins the feet to the
 * ground and advances a clock per leg; a clock that runs out makes SetUp choose a landing point
 * and start a flight. Update then carries the running flights through the air and lands them,
 * which makes the landing point the new planted position. The per-leg vectors share one index and
 * are sized in Start, so the leg count must not change afterwards. Footprints are borrowed from a
 * fixed pool and come back through End_StepEffects.
 */
#include "game/castle/chassis/spider/proceduralAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/chassis/spider/StepEffects.h"
#include "game/castle/chassis/spider/TargetPoint.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
// A landing point this near the world origin is a probe that found nothing.
constexpr float kOriginTolerance = 0.00001f;
// Angular speed above which the gait hurries.
constexpr float kFastTurn = 2.0f;
// A foot that moved no further from its rest position lands silently and stomps nothing.
constexpr float kRealStep = 0.5f;

}  // namespace

engine::AnimationCurve proceduralAnimation::DefaultArc() {
    return engine::AnimationCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 2.5f), engine::Keyframe(0.5f, 1.0f),
                                  engine::Keyframe(1.0f, 0.0f, -2.5f, 0.0f)};
}

float proceduralAnimation::Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh) {
    // The clamp keeps the result inside the new range: 15 mapped from 10..20 to 0..100 gives 50,
    // and 25 gives 100 rather than 150.
    const float fraction = oldLow == oldHigh ? 0.0f : engine::Mathf::Clamp01((input - oldLow) / (oldHigh - oldLow));
    return newLow + (newHigh - newLow) * fraction;
}

bool proceduralAnimation::IsLegMoving(int index) const {
    return index >= 0 && size_t(index) < isLegMoving.size() && isLegMoving[size_t(index)];
}

float proceduralAnimation::GetDistanceToGround(int index) const {
    const engine::Transform* target = Target(index);
    if (!target) return 0.0f;
    constexpr float kAbove = 0.1f;
    engine::RaycastHit hit;
    // The ray starts 0.1 above the foot so that a foot resting exactly on the surface still hits
    // it. That lead is taken off again: a hit at 0.1 means height 0, and a foot slightly sunk in
    // gives a small negative height.
    if (!engine::Physics::Raycast(target->position() + kUp * kAbove, -kUp, hit, legRayoffset + legRayLength, layerMask))
        return 0.0f;
    return hit.distance - kAbove;
}

float proceduralAnimation::GetAverageLegHeight() const {
    if (nbLegs <= 0) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < nbLegs; ++i) sum += GetDistanceToGround(i);
    return sum / float(nbLegs);
}

float proceduralAnimation::GetDistanceToTarget(int index) const {
    const engine::Transform* target = Target(index);
    if (!target || size_t(index) >= targetStepPosition.size()) return 0.0f;
    return engine::Distance(target->position(), targetStepPosition[size_t(index)]);
}

void proceduralAnimation::End_StepEffects(int index) {
    // A footprint may report after the pool was emptied in OnDestroy; the range check then ignores
    // it.
    if (index >= 0 && size_t(index) < state_StepEffect.size()) state_StepEffect[size_t(index)] = true;
}

bool proceduralAnimation::UsesManualTimings() const {
    return SetTimingsManually && manualTimings.size() == size_t(std::max(nbLegs, 0));
}

float proceduralAnimation::StartTiming(int index) const {
    // A list of the wrong length was reported at start; the automatic phases stand in for it, so
    // no leg reads a phase that is not there.
    return UsesManualTimings() ? manualTimings[size_t(index)] : timigsOffset * float(index);
}

engine::Transform* proceduralAnimation::Target(int index) const {
    if (index < 0 || size_t(index) >= legIktargets.size()) return nullptr;
    return legIktargets[size_t(index)].Get();
}

engine::Vector3 proceduralAnimation::Ground(const engine::Vector3& point) const {
    return TargetPoint::FitToTheGround(layerMask, point, legRayoffset, legRayLength, sphereCastRadius);
}

void proceduralAnimation::Start() {
    nbLegs = int32_t(legIktargets.size());
    const size_t n = size_t(nbLegs);
    lastLegPositions.assign(n, engine::Vector3(0.0f));
    defaultLegPositions.assign(n, engine::Vector3(0.0f));
    targetStepPosition.assign(n, engine::Vector3(0.0f));
    footTimings.assign(n, 0.0f);
    totalDistance.assign(n, 0.0f);
    arcHeitMultiply.assign(n, 0.0f);
    isLegMoving.assign(n, false);
    flights.assign(n, Flight{});

    // A wrong length is only reported. StartTiming falls back to even phases, which with an offset
    // of 0.25 are 0, 0.25, 0.5 and 0.75 for four legs.
    if (SetTimingsManually && manualTimings.size() != n)
        engine::Debug::LogError("manual footTimings length should be equal to the leg count");
    if (!_rigidbody)
        engine::Debug::LogError("proceduralAnimation: no rigid body drives the gait; the legs step in place");

    feetHolder = engine::Engine::Current()->CreateGameObject(gameObject()->name + " Feet");
    for (int i = 0; i < nbLegs; ++i) {
        footTimings[size_t(i)] = StartTiming(i);
        engine::Transform* target = Target(i);
        if (!target) {
            lastLegPositions[size_t(i)] = transform()->position();
            continue;
        }
        lastLegPositions[size_t(i)] = target->position();
        // The rest position must be read before the move to the holder, because the new parent
        // changes what the local position means. The move itself keeps the foot's place in the
        // world.
        defaultLegPositions[size_t(i)] = target->localPosition();
        target->SetParent(feetHolder->transform(), true);
    }
    lastBodyPos = transform()->position();

    if (_stepEffects) {
        for (int k = 0; k < kFootprints; ++k) {
            engine::GameObject* made = engine::Instantiate(_stepEffects);
            StepEffects* effect = made ? made->GetComponentInChildren<StepEffects>() : nullptr;
            list_StepEffect.emplace_back(effect);
            // A failed footprint still gets an entry, marked as not free, so both pool lists keep
            // the same indices.
            state_StepEffect.push_back(effect != nullptr);
        }
    }
    initialised = true;
    ScheduleTimingRefresh();
}

void proceduralAnimation::OnEnable() {
    // Before Start has run, the per-leg vectors are empty and the feet still hang under the body,
    // so there is nothing to replant.
    if (!initialised) return;
    // Switched off and on again (a restart puts the castle back at its spawn): the feet left
    // behind would stretch the legs across the field, so they are planted afresh at rest.
    PlantAtRest();
    ScheduleTimingRefresh();
}

void proceduralAnimation::PlantAtRest() {
    for (int i = 0; i < nbLegs; ++i) {
        const size_t k = size_t(i);
        // Clearing the flight drops a step that was under way; otherwise Update would go on
        // carrying the foot to its old landing point.
        flights[k] = Flight{};
        isLegMoving[k] = false;
        lastLegPositions[k] = Ground(transform()->TransformPoint(defaultLegPositions[k]));
        if (engine::Transform* target = Target(i)) target->SetPosition(lastLegPositions[k]);
        footTimings[k] = StartTiming(i);
    }
    indexTomove = -1;
    lastBodyPos = transform()->position();
}

void proceduralAnimation::ResetTimings() {
    for (int i = 0; i < nbLegs; ++i) footTimings[size_t(i)] = StartTiming(i);
}

void proceduralAnimation::ScheduleTimingRefresh() {
    // A period of zero would reset the clocks every frame, and no leg would ever step.
    if (!(refreshTimingRate > 0.0f)) return;
    // Each run books the next one, so the refresh repeats. Resetting the clocks brings the legs
    // back to their set spacing, and flights already running are not touched.
    steps.After(this, refreshTimingRate, [this] {
        ResetTimings();
        ScheduleTimingRefresh();
    });
}

void proceduralAnimation::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Rigidbody* body = _rigidbody.Get();
    velocity = body ? body->velocity() : engine::Vector3(0.0f);
    magnitude = engine::Magnitude(velocity);
    const float fraction = velocityClamp != 0.0f ? engine::Mathf::Clamp01(magnitude / velocityClamp) : 0.0f;
    // The clock rate runs from 0.5 at rest to 2 at velocityClamp, and this is its inverse. With a
    // cycleLimit and cycleSpeed of 1, a leg steps every 2 seconds at rest and every 0.5 seconds at
    // full speed.
    clampDevider = 1.0f / (0.5f + 1.5f * fraction);
    indexTomove = -1;

    // This also puts a foot in flight back over its planted point until the next Update lifts it
    // again. It has to come before the clocks, because SetUp measures its distances from where the
    // foot target stands now.
    for (int i = 0; i < nbLegs; ++i)
        if (engine::Transform* target = Target(i)) target->SetPosition(Ground(lastLegPositions[size_t(i)]));

    const float angularSpeed = body ? engine::Magnitude(body->angularVelocity()) : 0.0f;
    for (int i = 0; i < nbLegs; ++i) {
        // kFastTurn is both the threshold and the value the multiplier eases towards. With a step
        // of 0.02 seconds it covers 4% of the remaining way per leg, so 1 becomes 1.04. Below the
        // threshold it drops back to 1 at once.
        if (angularSpeed > kFastTurn)
            dopSpeedAnim += (kFastTurn - dopSpeedAnim) * engine::Mathf::Clamp01(2.0f * dt);
        else
            dopSpeedAnim = 1.0f;
        float& clock = footTimings[size_t(i)];
        clock += dopSpeedAnim * (0.5f + 1.5f * fraction) * dt * cycleSpeed;
        if (clock >= cycleLimit) {
            // The clock restarts even when SetUp finds no landing point, so such a leg waits a
            // full cycle before it tries again. If several legs run out together, all of them are
            // set up and indexTomove keeps the last.
            clock = 0.0f;
            indexTomove = i;
            SetUp(i);
        }
    }
    lastBodyPos = transform()->position();
}

void proceduralAnimation::SetUp(int index) {
    engine::Transform* target = Target(index);
    if (!target) return;
    const size_t k = size_t(index);
    const engine::Vector3 home = transform()->TransformPoint(defaultLegPositions[k]);
    // A faster gait has less time per step, so the lead is scaled by the inverse rate. With the
    // default settings a speed of 4 gives 4 x 0.5 x 0.4 = 0.8 units ahead of rest, and a speed of
    // 2 gives 2 x 0.8 x 0.4 = 0.64.
    const float speed = std::min(magnitude, velocityClamp) * clampDevider;
    const engine::Vector3 direction = magnitude > 0.0f ? velocity / magnitude : engine::Vector3(0.0f);
    const engine::Vector3 aim = home + direction * speed * velocityMultiplier;

    const engine::Vector3 landing = Ground(aim);
    targetStepPosition[k] = landing;
    totalDistance[k] = engine::Distance(target->position(), home);
    // A step length of zero would give no arc at all (and a 0 / 0 for a foot already there).
    arcHeitMultiply[k] = stepDistance > 0.0f ? engine::Distance(target->position(), landing) / stepDistance : 1.0f;

    if (engine::Magnitude(landing) <= kOriginTolerance) return;
    // Ground returns its input when both probes miss, so the landing point alone does not prove
    // that there is ground. This second query does, and without ground the foot stays planted.
    if (!TargetPoint::IsValidStepPoint(landing, layerMask, legRayoffset, legRayLength, sphereCastRadius)) return;
    ShowFootprint(index);
    MakeStep(landing, index);
}

void proceduralAnimation::ShowFootprint(int index) {
    for (size_t f = 0; f < list_StepEffect.size(); ++f) {
        if (!state_StepEffect[f]) continue;
        StepEffects* effect = list_StepEffect[f].Get();
        if (!effect) {
            state_StepEffect[f] = false;
            continue;
        }
        // The slot is taken before OnStep, so a footprint that hands itself back during that call
        // stays free. An entry whose object is gone is marked as taken above and is not tried
        // again.
        state_StepEffect[f] = false;
        const size_t k = size_t(index);
        const engine::Transform* leg = k < legs.size() ? legs[k].Get() : nullptr;
        effect->transform()->SetPositionAndRotation(lastLegPositions[k], leg ? leg->rotation() : engine::Identity());
        effect->OnStep(this, int(f));
        return;
    }
    // Every footprint is showing: this step leaves none.
}

void proceduralAnimation::MakeStep(const engine::Vector3& target, int index) {
    Flight& flight = flights[size_t(index)];
    flight = Flight{true, 0.0f, target};
    isLegMoving[size_t(index)] = true;
    // A step speed that never gets there would hold the foot in the air for good.
    if (!(stepSpeed > 0.0f)) {
        // Full progress makes the next Update land the foot directly, without an arc.
        flight.progress = 1.0f;
        return;
    }
    AdvanceStep(index, engine::Time::fixedDeltaTime());
}

void proceduralAnimation::AdvanceStep(int index, float dt) {
    const size_t k = size_t(index);
    Flight& flight = flights[k];
    flight.progress += dt * stepSpeed;
    const float t = flight.progress;
    // The lift fades for short steps: one of 0.3 with a stepDistance of 1 rises to 30% of
    // stepHeight, while longer ones stop at the full height.
    const float lift = legArcPathY.Evaluate(t) * stepHeight * engine::Mathf::Clamp01(arcHeitMultiply[k]);
    const float e = engine::Mathf::Clamp01(easingFunction.Evaluate(t));
    const engine::Vector3 planted = lastLegPositions[k];
    // The easing scales the lift as well as the travel. Halfway, with a lift of 1 and an easing of
    // 0.5, the foot on level ground is half the way along and 0.5 up.
    if (engine::Transform* target = Target(index))
        target->SetPosition(planted + (flight.target + kUp * lift - planted) * e);
}

void proceduralAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    for (int i = 0; i < nbLegs; ++i) {
        Flight& flight = flights[size_t(i)];
        if (!flight.running) continue;
        // Landing waits for the Update after progress reached 1, so the last flight position is
        // shown for a frame before the foot is set exactly on its target.
        if (flight.progress >= 1.0f)
            LegReachedTargetPosition(flight.target, i);
        else
            AdvanceStep(i, dt);
    }
}

void proceduralAnimation::LegReachedTargetPosition(const engine::Vector3& target, int index) {
    const size_t k = size_t(index);
    flights[k].running = false;
    indexTomove = -1;
    // The new planted position is stored before the event goes out, so listeners already find the
    // foot there. IsLegMoving still answers true for this leg while they run.
    lastLegPositions[k] = target;
    if (engine::Transform* foot = Target(index)) foot->SetPosition(target);
    if (totalDistance[k] > kRealStep) {
        if (!stepSVX.empty() && SoundManager::Instance)
            SoundManager::Instance->PlayOneShot(stepSVX[size_t(engine::Random::Range(0, int(stepSVX.size())))]);
        OnStepFinished.Invoke(target);
    }
    isLegMoving[k] = false;
}

void proceduralAnimation::OnDestroy() {
    // The booked refresh captures this object, so it must be cancelled before the object goes.
    steps.KillAll();
    for (const engine::Ref<StepEffects>& effect : list_StepEffect)
        if (effect) engine::Destroy(effect->gameObject());
    list_StepEffect.clear();
    state_StepEffect.clear();
    // The feet were moved out from under this object and would outlive it; they go with their
    // holder.
    if (feetHolder) engine::Destroy(feetHolder.Get());
}

}  // namespace game
