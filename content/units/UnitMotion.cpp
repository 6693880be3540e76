/*
 * Turns animator parameters into poses for a figure made of separate parts. Start records the rest
 * poses and which parameters exist. LateUpdate then eases a few weights (speed, graze, fall, draw)
 * towards what the parameters ask for, derives angles and a lift from them, and writes those to
 * the transforms. The written record holds what each part was last given, so that tiny changes
 * cost no transform write.
 */
#include "content/units/UnitMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace content {

namespace {

const int kSpeed = engine::Animator::StringToHash("NormalizedSpeed");
const int kEat = engine::Animator::StringToHash("Eat");
const int kDeath = engine::Animator::StringToHash("Death");
const int kAttack = engine::Animator::StringToHash("Attack");
constexpr float kTau = 6.2831853f;
constexpr float kDrawTime = 0.6f;
// Below this every motion counts as settled.
constexpr float kRest = 1e-3f;

// Smallest change of a part's angle, in degrees, or of its lift, in world units, worth writing.
constexpr float kDegrees = 0.05f;
constexpr float kUnits = 0.0005f;

// Takes the new value and says so when it differs enough from the last one written.
bool Changed(float& last, float now, float epsilon) {
    // The comparison is with the last value written, not the last frame's, so a slow drift adds up
    // until it is large enough to write. A NAN in last makes the test false, which forces the
    // first write.
    if (std::abs(now - last) < epsilon) return false;
    last = now;
    return true;
}

// Exponential easing that doesn't depend on the frame rate: two steps of dt / 2 land where one
// step of dt does. With rate 10 and dt 0.1 it covers 1 - e^-1, about 63% of the gap, and for a
// positive rate it doesn't overshoot.
float Approach(float current, float target, float rate, float dt) {
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}

}  // namespace

void UnitMotion::Start() {
    // Body, head, figure and bow arm are later posed relative to these rests. Legs and swinging
    // arms have none recorded: their rotation is replaced outright, so their pivots must rest
    // unrotated.
    if (body) bodyRest = body->localPosition();
    if (head) headRest = head->localRotation();
    if (figure) figureRest = figure->localRotation();
    if (bowArm) bowRest = bowArm->localRotation();
    const engine::Animator* a = animator.Get();
    // Looked up once, so a parameter added to the animator after this point has no effect on the
    // figure.
    hasSpeed = a && a->HasParameter(kSpeed);
    hasEat = a && a->HasParameter(kEat);
    hasDeath = a && a->HasParameter(kDeath);
    hasAttack = a && a->HasParameter(kAttack);
}

void UnitMotion::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Animator* a = animator.Get();
    if (dt <= 0.0f || !a) return;
    clock += dt;
    const bool dead = hasDeath && a->GetBool(kDeath);
    // Death overrides movement and grazing, so the limbs settle while the figure tips over.
    const float wanted = hasSpeed && !dead ? std::clamp(a->GetFloat(kSpeed), 0.0f, 2.0f) : 0.0f;
    speed = Approach(speed, wanted, 10.0f, dt);
    graze = Approach(graze, hasEat && !dead && a->GetBool(kEat) ? 1.0f : 0.0f, 6.0f, dt);
    fall = Approach(fall, dead ? 1.0f : 0.0f, 7.0f, dt);
    if (hasAttack && a->GetBool(kAttack)) {
        // The shot is played once per trigger.
        a->ResetTrigger(kAttack);
        drawLeft = kDrawTime;
    }
    // The timer holds the target at 1 for 0.6 seconds. At rate 14 the arm is practically fully
    // raised by then, and it eases back down afterwards.
    drawLeft = std::max(0.0f, drawLeft - dt);
    draw = Approach(draw, drawLeft > 0.0f ? 1.0f : 0.0f, 14.0f, dt);

    // A figure standing at rest is left as it was last put, and each part is only written when its own
    // pose moved enough to show: every write tells the part's whole subtree.
    const bool still = speed < kRest && graze < kRest && fall < kRest && draw < kRest;
    // The first still frame passes through to write the exact rest pose; later ones stop here. A
    // hovering figure carries on because its lift follows the clock even at speed zero.
    if (still && atRest && !hovers) return;
    atRest = still;

    // Speed scales the pace of the steps here and their size below, but the size stops growing at
    // 1.5. Wrapping at a full turn keeps the phase small and precise.
    phase = std::fmod(phase + dt * cadence * speed * kTau, kTau);
    const float swing = still ? 0.0f : std::sin(phase) * stride * std::min(speed, 1.5f);
    if (Changed(written.swing, swing, kDegrees)) {
        const engine::Quaternion forward = engine::AngleAxis(swing, engine::Vec3Right);
        const engine::Quaternion back = engine::AngleAxis(-swing, engine::Vec3Right);
        for (size_t i = 0; i < legs.size(); ++i)
            if (engine::Transform* leg = legs[i].Get()) leg->SetLocalRotation(i % 2 ? back : forward);
        const engine::Quaternion armForward = engine::AngleAxis(-0.8f * swing, engine::Vec3Right);
        const engine::Quaternion armBack = engine::AngleAxis(0.8f * swing, engine::Vec3Right);
        for (size_t i = 0; i < arms.size(); ++i)
            if (engine::Transform* arm = arms[i].Get()) arm->SetLocalRotation(i % 2 ? armBack : armForward);
    }
    if (engine::Transform* b = body.Get()) {
        const float lift = hovers  ? 0.12f * std::sin(clock * 2.4f) + 0.05f * speed
                           : still ? 0.0f
                                   : std::abs(std::sin(phase)) * bob * std::min(speed, 1.5f);
        if (Changed(written.lift, lift, kUnits)) b->SetLocalPosition(bodyRest + engine::Vector3(0, lift, 0));
    }
    if (engine::Transform* h = head.Get()) {
        const float nibble = graze * (50.0f + 8.0f * std::sin(clock * 9.0f));
        if (Changed(written.nibble, nibble, kDegrees))
            h->SetLocalRotation(headRest * engine::AngleAxis(nibble, engine::Vec3Right));
    }
    if (engine::Transform* f = figure.Get()) {
        const float lean = hovers ? 12.0f * std::min(speed, 1.5f) : 0.0f;
        // Evaluated on its own line because inside the || below it could be skipped, leaving its
        // record stale.
        const bool leaned = Changed(written.lean, lean, kDegrees);
        if (Changed(written.fall, 85.0f * fall, kDegrees) || leaned)
            f->SetLocalRotation(figureRest * engine::Euler(lean, 0, written.fall));
    }
    if (engine::Transform* bow = bowArm.Get())
        if (Changed(written.draw, -80.0f * draw, kDegrees))
            bow->SetLocalRotation(bowRest * engine::AngleAxis(written.draw, engine::Vec3Right));
}

}  // namespace content
