/*
 * Measures the agent's ground speed on every step, feeds it to the animator as a ratio and raises
 * an event when the unit starts or stops moving. Enabling the component registers Step with the
 * batched navigation update and disabling it removes it again. The flags isAtEndOfPath and IsMove
 * carry the last step's result, so arrivals and events fire on a change and not on every frame.
 */
#include "game/units/enemyai/UpdateAI.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/BatchedUpdate.h"
#include "engine/nav/PathAgentBase.h"

namespace game {

namespace {
constexpr float kMoving = 0.01f;
// Below this the speed scale of the animator is taken for none (a zero scale or natural speed).
constexpr float kNoScale = 1e-6f;
}  // namespace

int UpdateAI::NormalizedSpeedKeyHash() {
    static const int hash = engine::Animator::StringToHash(NormalizedSpeedKey);
    return hash;
}

bool UpdateAI::HasParameter(const engine::Animator* animator, std::string_view name) {
    if (!animator) return false;
    for (const auto& p : animator->parameters())
        if (p.name == name) return true;
    return false;
}

void UpdateAI::Awake() {
    VersionedBehaviour::Awake();
    ai = GetComponent<engine::PathAgentBase>();
    tr = transform();
    // Having no animator at all is allowed; an animator that lacks the parameter switches the
    // component off.
    if (anim && !HasParameter(anim.Get(), NormalizedSpeedKey)) {
        engine::Debug::LogError(
            "No 'NormalizedSpeed' parameter found on the animator. The animator must have a float parameter called "
            "'NormalizedSpeed' (" +
            gameObject()->name + ")");
        SetEnabled(false);
    }
}

void UpdateAI::OnEnable() {
    // The callback holds a reference instead of a bare pointer and checks it before each step.
    engine::Ref<UpdateAI> self(this);
    engine::BatchedUpdate::Add(this, [self] {
        if (UpdateAI* me = self.Get()) me->Step();
    });
}

void UpdateAI::OnDisable() { engine::BatchedUpdate::Remove(this); }

void UpdateAI::OnTargetReached() {
    const engine::Vector3 here = transform()->position();
    // An arrival within 1 of the remembered place keeps the old place, so small shifts do not move
    // it.
    if (engine::Distance(here, lastTarget) > 1.0f) lastTarget = here;
}

void UpdateAI::Step() {
    const engine::PathAgentBase* agent = ai.Get();
    float speed = 0.0f;
    if (agent) {
        if (agent->reachedEndOfPath()) {
            if (!isAtEndOfPath) OnTargetReached();
            isAtEndOfPath = true;
        } else {
            isAtEndOfPath = false;
        }
        // In local axes the vertical part can be left out: a local velocity of (3, 2, 4) gives a
        // speed of 5. Without an agent the speed stays 0, which ends a movement in progress.
        const engine::Vector3 local = transform()->InverseTransformDirection(agent->velocity());
        speed = std::sqrt(local.x * local.x + local.z * local.z);
    }
    if (engine::Animator* animator = anim.Get()) {
        // Larger units take longer strides: at natural speed 5 and scale 2, a speed of 5 gives
        // 0.5.
        const float scale = naturalSpeed * animator->transform()->lossyScale().x;
        // A zero scale (an absorbed unit shrinking away) or natural speed leaves the last value.
        if (std::abs(scale) > kNoScale) animator->SetFloat(NormalizedSpeedKeyHash(), speed / scale);
    }
    // The flag is set before the event, so listeners already see the new value. A speed of exactly
    // 0.01 changes nothing.
    if (!IsMove && speed > kMoving) {
        IsMove = true;
        ItsMoving.Invoke();
    } else if (IsMove && speed < kMoving) {
        IsMove = false;
        StopMove.Invoke();
    }
}

}  // namespace game
