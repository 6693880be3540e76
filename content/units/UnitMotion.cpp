#include "content/units/UnitMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

const int kSpeed = engine::Animator::StringToHash("NormalizedSpeed");
const int kEat = engine::Animator::StringToHash("Eat");
const int kDeath = engine::Animator::StringToHash("Death");
const int kAttack = engine::Animator::StringToHash("Attack");
constexpr float kTau = 6.2831853f;
constexpr float kDrawTime = 0.6f;

float Approach(float current, float target, float rate, float dt) {
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}

}  // namespace

float UnitMotion::Param(int id) const {
    const engine::Animator* a = animator.Get();
    return a && a->HasParameter(id) ? a->GetFloat(id) : 0.0f;
}

bool UnitMotion::Flag(int id) const {
    const engine::Animator* a = animator.Get();
    return a && a->HasParameter(id) && a->GetBool(id);
}

void UnitMotion::Start() {
    if (body) bodyRest = body->localPosition();
    if (head) headRest = head->localRotation();
    if (figure) figureRest = figure->localRotation();
    if (bowArm) bowRest = bowArm->localRotation();
}

void UnitMotion::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) return;
    clock += dt;
    const bool dead = Flag(kDeath);
    speed = Approach(speed, dead ? 0.0f : std::clamp(Param(kSpeed), 0.0f, 2.0f), 10.0f, dt);
    graze = Approach(graze, Flag(kEat) && !dead ? 1.0f : 0.0f, 6.0f, dt);
    fall = Approach(fall, dead ? 1.0f : 0.0f, 7.0f, dt);
    if (engine::Animator* a = animator.Get(); a && a->HasParameter(kAttack) && a->GetBool(kAttack)) {
        // The shot is played once per trigger.
        a->ResetTrigger(kAttack);
        drawLeft = kDrawTime;
    }
    drawLeft = std::max(0.0f, drawLeft - dt);
    draw = Approach(draw, drawLeft > 0.0f ? 1.0f : 0.0f, 14.0f, dt);

    phase = std::fmod(phase + dt * cadence * std::max(speed, 0.0f) * kTau, kTau);
    const float swing = std::sin(phase) * stride * std::min(speed, 1.5f);
    for (size_t i = 0; i < legs.size(); ++i)
        if (engine::Transform* leg = legs[i].Get())
            leg->SetLocalRotation(engine::Euler((i % 2 ? -swing : swing), 0, 0));
    for (size_t i = 0; i < arms.size(); ++i)
        if (engine::Transform* arm = arms[i].Get())
            arm->SetLocalRotation(engine::Euler((i % 2 ? swing : -swing) * 0.8f, 0, 0));
    if (engine::Transform* b = body.Get()) {
        const float lift = hovers ? 0.12f * std::sin(clock * 2.4f) + 0.05f * speed
                                  : std::abs(std::sin(phase)) * bob * std::min(speed, 1.5f);
        b->SetLocalPosition(bodyRest + engine::Vector3(0, lift, 0));
    }
    if (engine::Transform* h = head.Get()) {
        const float nibble = graze * (50.0f + 8.0f * std::sin(clock * 9.0f));
        h->SetLocalRotation(headRest * engine::Euler(nibble, 0, 0));
    }
    if (engine::Transform* f = figure.Get()) {
        const float lean = hovers ? 12.0f * std::min(speed, 1.5f) : 0.0f;
        f->SetLocalRotation(figureRest * engine::Euler(lean, 0, 85.0f * fall));
    }
    if (engine::Transform* bow = bowArm.Get()) bow->SetLocalRotation(bowRest * engine::Euler(-80.0f * draw, 0, 0));
}

}  // namespace content
