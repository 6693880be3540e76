/*
 * Implements the chainable settings, controls and queries shared by tween handles and sequences. A
 * handle holds just an id, so each call looks the tween up again in the tween system's pool.
 * Setters write straight into the TweenCore slot and its extras through Edit, while work that
 * needs the system itself, such as playing, linking or killing, goes through Operate. Settings and
 * most controls return a new Self with the same id, so a chain carries on even when the tween is
 * gone and the calls do nothing. Queries on a dead id return false or zero.
 */
#include "engine/tween/TweenOptions.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathPlugin.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenCore;

namespace {

// Runs an edit on the live tween the id names; nothing for a null or stale id.
template <typename F>
void Edit(TweenId id, F&& edit) {
    // The edit runs before this call returns, so the lambdas below can capture their arguments by
    // reference. On a stale id it is skipped, and a callback passed in is dropped with the
    // argument.
    if (TweenCore* t = TweenSystem::Resolve(id)) edit(*t);
}

// Runs a system operation on the live tween the id names.
template <typename F>
void Operate(TweenId id, F&& op) {
    // The system is fetched only after Resolve has found a tween, so a dead handle never gets as
    // far as Current().
    if (TweenCore* t = TweenSystem::Resolve(id)) op(*TweenSystem::Current(), *t);
}

}  // namespace

// Choosing a named ease drops any custom curve, and the flag must be cleared along with it.
// Overshoot and period keep whatever an earlier call set.
template <typename Self>
Self TweenOptions<Self>::SetEase(Ease ease) const {
    Edit(id_, [&](TweenCore& t) {
        t.ease = ease;
        t.extras->customEase = nullptr;
        t.hasCustomEase = false;
    });
    return Self(id_);
}

// The one number lands in overshoot, which doubles as the amplitude; period is left as it was.
template <typename Self>
Self TweenOptions<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    Edit(id_, [&](TweenCore& t) {
        t.ease = ease;
        t.overshoot = overshootOrAmplitude;
        t.extras->customEase = nullptr;
        t.hasCustomEase = false;
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetEase(Ease ease, float amplitude, float period) const {
    Edit(id_, [&](TweenCore& t) {
        t.ease = ease;
        t.overshoot = amplitude;
        t.period = period;
        t.extras->customEase = nullptr;
        t.hasCustomEase = false;
    });
    return Self(id_);
}

// An empty function turns the custom curve off again, since the flag follows whether there is
// something to call. The named ease stays stored in either case.
template <typename Self>
Self TweenOptions<Self>::SetEase(std::function<float(float)> curve) const {
    Edit(id_, [&](TweenCore& t) {
        t.extras->customEase = std::move(curve);
        t.hasCustomEase = bool(t.extras->customEase);
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetLoops(int loops, LoopType loopType) const {
    Edit(id_, [&](TweenCore& t) {
        if (t.parent != detail::kNoTween) return;  // its place in the sequence is already measured
        // Any negative count is stored as -1, meaning forever, and 0 is raised to 1: -5 gives -1,
        // 0 gives 1, 3 stays 3.
        t.loops = loops < 0 ? -1 : std::max(1, loops);
        t.loopType = loopType;
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetDelay(float seconds) const {
    Edit(id_, [&](TweenCore& t) {
        // A nested tween, or one that has already started, keeps its delay; the call is silently
        // ignored.
        if (t.parent != detail::kNoTween || t.started) return;
        t.delay = std::max(0.f, seconds);
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetUpdate(bool unscaled) const {
    Edit(id_, [&](TweenCore& t) { t.unscaled = unscaled; });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetRelative(bool relative) const {
    Edit(id_, [&](TweenCore& t) { t.relative = relative; });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::From(bool relative) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.From(t, relative); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetId(int id) const {
    Edit(id_, [&](TweenCore& t) {
        t.extras->hasIntId = true;
        t.extras->intId = id;
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetId(std::string id) const {
    Edit(id_, [&](TweenCore& t) { t.extras->stringId = std::move(id); });
    return Self(id_);
}

// The guard has to go with the reference: a guarded tween is killed once targetRef reads null, and
// a plain pointer leaves that reference empty.
template <typename Self>
Self TweenOptions<Self>::SetTarget(const void* target) const {
    Edit(id_, [&](TweenCore& t) {
        t.target = target;
        t.targetRef.Reset();
        t.guarded = false;
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetTarget(Object* target) const {
    Edit(id_, [&](TweenCore& t) {
        t.target = target;
        t.targetRef = Ref<Object>(target);
        // A null target must stay unguarded, or its empty reference would read as a destroyed
        // object and end the tween.
        t.guarded = target != nullptr;
    });
    return Self(id_);
}

// Exactly one of the two owner arguments is filled here and in the Component overload; the other
// is passed as null.
template <typename Self>
Self TweenOptions<Self>::SetLink(GameObject* owner, LinkBehaviour behaviour) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.SetLink(t, owner, nullptr, behaviour); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::SetLink(Component* owner, LinkBehaviour behaviour) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.SetLink(t, nullptr, owner, behaviour); });
    return Self(id_);
}

// Ignored on a tween nested in a sequence.
template <typename Self>
Self TweenOptions<Self>::SetAutoKill(bool autoKill) const {
    Edit(id_, [&](TweenCore& t) {
        if (t.parent == detail::kNoTween) t.autoKill = autoKill;
    });
    return Self(id_);
}

// Works only on a path tween whose guarded target is a Transform. After SetTarget with a plain
// pointer the reference is empty, so the call does nothing.
template <typename Self>
Self TweenOptions<Self>::SetLookAt(float lookAhead) const {
    Edit(id_, [&](TweenCore& t) {
        auto* path = dynamic_cast<PathPlugin*>(t.plugin.get());
        auto* transform = dynamic_cast<Transform*>(t.targetRef.Get());
        if (!path || !transform) return;
        Ref<Transform> ref(transform);
        // The plugin keeps this callback beyond the call, so it holds a Ref and skips the rotation
        // once the transform is destroyed.
        path->SetLookAhead(lookAhead, [ref](Quaternion q) {
            if (ref) ref->SetLocalRotation(q);
        });
    });
    return Self(id_);
}

// Each event has one slot, so a second call replaces the earlier callback rather than adding to
// it. The same holds for the other On methods.
template <typename Self>
Self TweenOptions<Self>::OnStart(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onStart = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnPlay(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onPlay = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnUpdate(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) {
        t.extras->onUpdate = std::move(callback);
        // The frame's pass checks this flag instead of the extras, so it must change whenever the
        // callback does; an empty callback clears it.
        t.hasOnUpdate = bool(t.extras->onUpdate);
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnStepComplete(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onStepComplete = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnComplete(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onComplete = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnKill(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onKill = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::OnPause(std::function<void()> callback) const {
    Edit(id_, [&](TweenCore& t) { t.extras->onPause = std::move(callback); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::Play() const {
    Operate(id_, [](TweenSystem& s, TweenCore& t) { s.Play(t); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::Pause() const {
    Operate(id_, [](TweenSystem& s, TweenCore& t) { s.Pause(t); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::TogglePause() const {
    Operate(id_, [](TweenSystem& s, TweenCore& t) {
        if (t.playing)
            s.Pause(t);
        else
            s.Play(t);
    });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::Restart(bool includeDelay) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.Restart(t, includeDelay); });
    return Self(id_);
}

template <typename Self>
Self TweenOptions<Self>::Goto(float time, bool andPlay) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.Goto(t, time, andPlay); });
    return Self(id_);
}

template <typename Self>
void TweenOptions<Self>::Kill(bool complete) const {
    Operate(id_, [&](TweenSystem& s, TweenCore& t) { s.Kill(t, complete); });
}

template <typename Self>
void TweenOptions<Self>::Complete() const {
    Operate(id_, [](TweenSystem& s, TweenCore& t) { s.Complete(t); });
}

template <typename Self>
bool TweenOptions<Self>::IsActive() const {
    return TweenSystem::Resolve(id_) != nullptr;
}

// A tween still waiting out its delay counts as playing, because only the playing and complete
// flags are read.
template <typename Self>
bool TweenOptions<Self>::IsPlaying() const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    return t && t->playing && !t->complete;
}

// Reads false once the tween has left the pool, even if it ended by completing.
template <typename Self>
bool TweenOptions<Self>::IsComplete() const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    return t && t->complete;
}

template <typename Self>
float TweenOptions<Self>::Elapsed(bool includeLoops) const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    if (!t) return 0.f;
    // With duration 1.5, loop index 2 and position 0.5 this gives 3.5 with loops and 0.5 without.
    // The delay is not added.
    return includeLoops ? float(t->loop) * t->duration + t->position : t->position;
}

template <typename Self>
float TweenOptions<Self>::Duration(bool includeLoops) const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    if (!t) return 0.f;
    if (!includeLoops) return t->duration;
    // The -1 for endless loops must not reach the product, which would come out negative.
    return t->loops < 0 ? std::numeric_limits<float>::infinity() : t->duration * float(t->loops);
}

template <typename Self>
float TweenOptions<Self>::ElapsedPercentage(bool includeLoops) const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    if (!t) return 0.f;
    // Avoids dividing by zero: a tween with no length is either not done (0) or done (1).
    if (t->duration <= 0.f) return t->complete ? 1.f : 0.f;
    // An endless tween has no total to measure against, so it reports the current loop's share
    // even when loops are asked for.
    if (!includeLoops || t->loops < 0) return t->position / t->duration;
    // With 4 loops of 2 seconds, loop index 1 and position 1, this is 3 / 8 = 0.375, where the
    // current loop alone gives 0.5.
    return (float(t->loop) * t->duration + t->position) / (t->duration * float(t->loops));
}

template <typename Self>
int TweenOptions<Self>::CompletedLoops() const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    if (!t) return 0;
    // While running, the zero-based loop index equals the number of loops already finished.
    return t->complete ? t->loops : t->loop;
}

template <typename Self>
int TweenOptions<Self>::Loops() const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    return t ? t->loops : 0;
}

template <typename Self>
float TweenOptions<Self>::Delay() const {
    const TweenCore* t = TweenSystem::Resolve(id_);
    return t ? t->delay : 0.f;
}

// The member bodies live in this source file, so other files link against these two
// instantiations. A further handle type built on TweenOptions needs its own line here.
template class TweenOptions<TweenHandle>;
template class TweenOptions<Sequence>;

}  // namespace engine
