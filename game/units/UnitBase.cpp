/*
 * Takes a pooled unit through one use: spawning frees its path agent, the global pause borrows
 * that agent, and being eaten or dying ends with the object switched off. SetAgentMoving and Pause
 * share pauseHeld and lastState, so a wish to walk or stand made during a pause is parked and
 * applied on resume. Delayed and repeating work goes through After and Every, which hand their
 * tweens to one steps holder. Start and OnDestroy pair the event subscriptions behind a single
 * flag.
 */
#include "game/units/UnitBase.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kSinkDelay = 1.5f;
constexpr float kSinkDepth = 1.0f;
constexpr float kSinkTime = 0.4f;
constexpr float kAbsorbedCheck = 0.1f;

bool IsCurrencyKind(PoolableType type) {
    return type == PoolableType::Gold || type == PoolableType::Rubies || type == PoolableType::Diamonds;
}

}  // namespace

engine::Transform* UnitBase::Target() {
    PlayerCastle* castle = PlayerCastle::Instance;
    engine::GameObject* chassis = castle ? castle->Chassis() : nullptr;
    return chassis ? chassis->transform() : nullptr;
}

float UnitBase::DistanceToTarget() const {
    const engine::Transform* target = Target();
    // Infinity fails a "within range" test against a finite range, so a missing castle reads as
    // too far away.
    if (!target) return std::numeric_limits<float>::infinity();
    return engine::Distance(transform()->position(), target->position());
}

void UnitBase::OnSpawn() {
    isEat = false;
    isDying = false;
    lives = maxLives;
    PooledBehaviour::OnSpawn();
    // If the pause still holds the agent from before, this changes just the saved wish, and the
    // unit starts walking on the resume.
    SetAgentMoving(true);
    // Handed out while the game stands still: it waits for the resume like everything else.
    if (BasicEntity::IsPause()) Pause(true);
}

void UnitBase::OnDespawn() {
    // The pools key their objects by kind, so the coin kinds a forgotten template would name are
    // refused here rather than left to fail quietly.
    if (IsCurrencyKind(poolType)) {
        engine::Debug::LogError(engine::Format("Unit {0} names no unit pool kind", gameObject()->name));
        // Returning here skips PooledBehaviour's handling, so the unit is reported but not passed
        // on as a coin.
        return;
    }
    PooledBehaviour::OnDespawn();
}

void UnitBase::Pause(bool paused) {
    engine::PathAgent* agent = AI.Get();
    if (paused) {
        // A repeated pause must stop here: canMove is already false, and saving it again would
        // leave the unit standing after the resume.
        if (pauseHeld) return;
        pauseHeld = true;
        if (!agent) return;
        lastState = agent->canMove;
        agent->isStopped = true;
        agent->canMove = false;
        return;
    }
    // A resume without a matching pause is ignored, since lastState would be left over from an
    // earlier one.
    if (!pauseHeld) return;
    pauseHeld = false;
    if (!agent) return;
    agent->isStopped = !lastState;
    agent->canMove = lastState;
}

void UnitBase::SetAgentMoving(engine::PathAgentBase* agent, bool moving, bool& saved) {
    if (!agent) return;
    if (pauseHeld) {
        // Example: asking for moving = true during a pause leaves canMove false and sets saved to
        // true. Pause applies only lastState to the unit's own agent, so a caller passing another
        // agent must apply its own saved flag.
        saved = moving;
        return;
    }
    agent->isStopped = !moving;
    agent->canMove = moving;
}

void UnitBase::SetAgentMoving(bool moving) { SetAgentMoving(AI.Get(), moving, lastState); }

void UnitBase::Start() {
    BasicEntity::Start();
    if (!subscribed) {
        subscribed = true;
        PlayerCastle::OnCastleLevelUp.Add(this, &UnitBase::PlayerCastleLevelUp);
        BasicEntity::OnPause.Add(this, &UnitBase::Pause);
        if (ListensToPlayerDeath()) BasicEntity::OnPlayerDead.Add(this, &UnitBase::PlayerDead);
    }
    // Catches a pause that began before the subscription above; if OnSpawn already took the hold,
    // this does nothing.
    if (BasicEntity::IsPause()) Pause(true);
}

void UnitBase::OnDestroy() {
    if (subscribed) {
        PlayerCastle::OnCastleLevelUp.Remove(this, &UnitBase::PlayerCastleLevelUp);
        BasicEntity::OnPause.Remove(this, &UnitBase::Pause);
        // ListensToPlayerDeath must answer as it did in Start, or the handler would stay
        // registered.
        if (ListensToPlayerDeath()) BasicEntity::OnPlayerDead.Remove(this, &UnitBase::PlayerDead);
        subscribed = false;
    }
    KillUnitTimers();
    BasicEntity::OnDestroy();
}

void UnitBase::KillUnitTimers() { KillAllTweens(); }

void UnitBase::OnDeathCompleted() {
    if (!gameObject() || !IsAlive()) return;
    if (isEat) {
        KillUnitTimers();
        gameObject()->SetActive(false);
        return;
    }
    // The depth is fixed at death, before the delay: a unit at height 3 sinks to 2 and is switched
    // off about 1.5 + 0.4 = 1.9 s later.
    const float bottom = transform()->position().y - kSinkDepth;
    SafeTween(After(kSinkDelay, [this, bottom] { StartSink(bottom); }));
}

void UnitBase::StartSink(float bottom) {
    // The agent would set the unit back on the mesh at every step of the way down.
    SetAgentMoving(false);
    SafeTween(engine::Tween::MoveY(transform(), bottom, kSinkTime)
                  .SetUpdate(true)
                  .SetLink(this, engine::LinkBehaviour::KillOnDisable)
                  .OnComplete([this] {
                      KillUnitTimers();
                      gameObject()->SetActive(false);
                  }));
}

void UnitBase::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

void UnitBase::Absorbed(const std::shared_ptr<engine::AudioClip>& sound) {
    if (_collider) _collider->SetEnabled(false);
    // The absorbing zone carries it from here; its own agent must not walk it elsewhere.
    SetAgentMoving(false);
    Play(sound);
    LeaveWhenAbsorbed();
}

void UnitBase::LeaveWhenAbsorbed() {
    Every(kAbsorbedCheck, [this] {
        // One active tween is enough to wait for the next look, so the unit goes up to 0.1 s after
        // the last one ends.
        for (const engine::TweenHandle& tween : ActiveTweens())
            if (tween.IsActive()) return;
        gameObject()->SetActive(false);
    });
}

engine::TweenHandle UnitBase::After(float delay, std::function<void()> fn) {
    return steps.After(this, delay, std::move(fn));
}

engine::TweenHandle UnitBase::Every(float period, std::function<void()> fn) {
    // The first call comes one full period after the start, not at once.
    return steps.Keep(this, engine::Tween::DelayedCall(period, std::move(fn), true).SetLoops(-1));
}

}  // namespace game
