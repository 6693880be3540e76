#pragma once
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LinkBehaviour.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;
class GameObject;
class Component;

// The fluent settings, controls and queries shared by tween handles and sequences. A handle is a
// small value; every call on a null, killed or stale handle does nothing (queries read false/0).
// Settings that shape timing (ease, loops, delay, From) belong before the first update.
template <typename Self>
class TweenOptions {
public:
    TweenOptions() = default;
    explicit TweenOptions(TweenId id) : id_(id) {}

    // The pool id this handle names.
    TweenId id() const { return id_; }

    // Curve of the progress (tweens default to OutQuad, sequences to Linear).
    Self SetEase(Ease ease) const;
    // Curve with the Back overshoot or Elastic amplitude.
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    // Elastic curve with its amplitude and period.
    Self SetEase(Ease ease, float amplitude, float period) const;
    // Custom curve (an AnimationCurve's Evaluate, for instance) from progress 0..1 to eased progress.
    Self SetEase(std::function<float(float)> curve) const;
    // Number of plays (-1 forever) and how each new loop begins.
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    // Wait before the first play, in the tween's own time.
    Self SetDelay(float seconds) const;
    // True to follow unscaled time; the global tween time scale still applies.
    Self SetUpdate(bool unscaled) const;
    // End values become offsets from the start values.
    Self SetRelative(bool relative = true) const;
    // Plays from the given end value back to the current one; the value jumps there at once.
    Self From(bool relative = false) const;
    // An int id for killing or completing groups of tweens (Tween::KillById).
    Self SetId(int id) const;
    // A string id (Tween::Kill("name")).
    Self SetId(std::string id) const;
    // What Kill/Complete/IsTweening by target match; an Object target also ends the tween when destroyed.
    Self SetTarget(const void* target) const;
    // An object target, which also ends the tween (without completing) once it is destroyed.
    Self SetTarget(Object* target) const;
    // Ties the tween to an owner's life: see LinkBehaviour.
    Self SetLink(GameObject* owner, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;
    // Ties the tween to a component: disabling it counts as the owner going inactive.
    Self SetLink(Component* owner, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;
    // False keeps the tween after it completes, so it can be restarted.
    Self SetAutoKill(bool autoKill = true) const;
    // Path tweens: face the point this fraction of the path ahead (0..1).
    Self SetLookAt(float lookAhead) const;

    // When it first starts moving, after its delay.
    Self OnStart(std::function<void()> callback) const;
    // Each time it starts moving after creation, Play or Restart (after any delay).
    Self OnPlay(std::function<void()> callback) const;
    // After every update that moved it.
    Self OnUpdate(std::function<void()> callback) const;
    // At the end of each loop (at most once per update).
    Self OnStepComplete(std::function<void()> callback) const;
    // When it reaches its end; never when killed.
    Self OnComplete(std::function<void()> callback) const;
    // Once, when it is killed (by Kill, its link, its target's death or auto-kill after completing).
    Self OnKill(std::function<void()> callback) const;
    // When paused, and when a kept tween completes.
    Self OnPause(std::function<void()> callback) const;

    // Resumes a paused tween.
    Self Play() const;
    // Holds the tween where it is.
    Self Pause() const;
    // Play when paused, pause when playing.
    Self TogglePause() const;
    // Back to the start values and playing again; only useful on a kept (SetAutoKill(false)) tween
    // once it has completed.
    Self Restart(bool includeDelay = true) const;
    // Jumps to a time (loops included, delay excluded); paused there unless andPlay.
    Self Goto(float time, bool andPlay = false) const;
    // Ends the tween without its completion callback; with complete, it first jumps to the end and
    // completes (an endless one just ends).
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (auto-killed then unless kept). Endless loops have no end.
    void Complete() const;

    // Alive: not yet killed.
    bool IsActive() const;
    // Alive, not paused and not yet complete.
    bool IsPlaying() const;
    // Reached its end (a kept tween stays complete until restarted).
    bool IsComplete() const;
    // Time played, without the delay; with includeLoops, over all loops.
    float Elapsed(bool includeLoops = true) const;
    // Length without the delay; with includeLoops, of all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    // Elapsed as a fraction of Duration.
    float ElapsedPercentage(bool includeLoops = true) const;
    // Loops finished so far.
    int CompletedLoops() const;
    // Loops set (-1 forever).
    int Loops() const;
    // Delay set.
    float Delay() const;

    // Same tween.
    bool operator==(const TweenOptions& other) const { return id_ == other.id_; }

protected:
    TweenId id_;
};

}  // namespace engine
