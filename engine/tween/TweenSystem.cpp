/*
 * Steps the live tweens once per AfterUpdate: each top-level record moves by the frame's scaled or
 * unscaled delta, its plugin or nested entries write the eased value, and its callbacks fire.
 * Handles reach a pooled record by slot index and generation. A tween inside a sequence leaves the
 * top-level pass and is rendered from its parent's local time. User code can run in the middle of
 * a step, so a kill only marks the record and changes its stamp, and code that has fired a
 * callback checks both before going on. Slots go back to the free list in Compact, after the
 * tweens and the pending invokes have run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {

using detail::kNoTween;
using detail::SequenceEntry;
using detail::TweenCore;
using detail::TweenExtras;
using detail::TweenKind;

namespace {

// Both cache pointers are set together in Current and cleared together by the destructor of the
// cached system.
Engine* g_cachedEngine = nullptr;
TweenSystem* g_cachedSystem = nullptr;
// Never reset, so a missing system is logged once per process rather than on every tween call.
bool g_reportedMissing = false;
// Process-wide, so an id kept from an earlier engine never matches a tween of a later one.
uint32_t g_nextGeneration = 0;

// Skips 0 when the counter wraps, because Resolve treats generation 0 as a null handle: 0xFFFFFFFF
// is followed by 1.
uint32_t NextGeneration() {
    if (++g_nextGeneration == 0) ++g_nextGeneration;
    return g_nextGeneration;
}

// The eight flags that tell a simply running tween, read as one word: live, playing, started, not
// complete, no play callback owed, no target or owner to check, no per-step callback.
constexpr size_t kRunFlags = offsetof(TweenCore, killed);
// SimplyRunning reads these eight bytes blindly, so a field moved or inserted among them must stop
// the build instead of shifting the flags it compares.
static_assert(offsetof(TweenCore, playing) == kRunFlags + 1 && offsetof(TweenCore, started) == kRunFlags + 2 &&
              offsetof(TweenCore, complete) == kRunFlags + 3 && offsetof(TweenCore, playPending) == kRunFlags + 4 &&
              offsetof(TweenCore, guarded) == kRunFlags + 5 && offsetof(TweenCore, linked) == kRunFlags + 6 &&
              offsetof(TweenCore, hasOnUpdate) == kRunFlags + 7);

// On little-endian the byte at offset k lands at bit 8k, so playing (1) and started (2) give
// 0x10100, and another flag set anywhere in the word fails the compare. A new flag has to be added
// to the assert, the word and the field-by-field branch together, or the two branches disagree.
bool SimplyRunning(const TweenCore& t) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t flags;
        std::memcpy(&flags, reinterpret_cast<const unsigned char*>(&t) + kRunFlags, sizeof flags);
        return flags == ((uint64_t(1) << 8) | (uint64_t(1) << 16));  // playing and started, nothing else
    } else {
        return !t.killed && t.playing && t.started && !t.complete && !t.playPending && !t.guarded && !t.linked &&
               !t.hasOnUpdate;
    }
}

// Float steps of a frame rarely sum to a round delay exactly; this much short still counts as there.
float Tolerance(float span) { return 1e-5f * std::max(1.f, span); }

// A callback being fired, and the slot it came from.
struct Firing {
    // Used only as an identity, to recognise a callback that is fired again while it is out of its
    // slot.
    const std::function<void()>* slot;
    // Points at a local in the frame of the running Fire, so it is valid only until that call
    // returns.
    std::function<void()>* callback;
};
// A stack, innermost call last, since a callback may fire others before it returns.
std::vector<Firing> g_firing;

// Calls a callback without copying it: it is moved out of its slot for the call, so one that
// replaces itself (or kills its tween) pulls nothing from under the call, and moved back after
// unless the call set a new one. Fired again meanwhile from the empty slot, it is the one running.
void Fire(std::function<void()>& slot) {
    if (!slot) {
        // Searched from the back, so the innermost running call of this slot is found. A slot that
        // is empty and not being fired simply does nothing.
        for (auto it = g_firing.rbegin(); it != g_firing.rend(); ++it)
            if (it->slot == &slot) return (*it->callback)();
        return;
    }
    std::function<void()> callback = std::move(slot);
    // A moved-from std::function has an unspecified state. The test after the call reads an empty
    // slot as "not replaced", so it must really be empty.
    slot = nullptr;
    g_firing.push_back({&slot, &callback});
    // A destructor does the pop, so the entry also leaves the stack when the callback throws.
    struct Done {
        ~Done() { g_firing.pop_back(); }
    } done;
    callback();
    if (!slot) slot = std::move(callback);
}

// Walks up to the root, because an object whose ancestor is about to be destroyed goes with it.
bool DestroyPending(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

// A loop setting of 0 plays once, while a negative one is passed through as endless, so callers
// that multiply by it must handle that case first. Span counts an endless tween as one loop: delay
// 0.5, duration 2 and 3 loops span 6.5.
int LoopCount(const TweenCore& t) { return t.loops == 0 ? 1 : t.loops; }

// Length of one nested tween in its sequence: its delay and all of its loops.
float Span(const TweenCore& t) { return t.delay + t.duration * float(std::max(1, LoopCount(t))); }

}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() {
    // Without this, a later engine at the same address would match the cache and be given a
    // dangling system.
    if (g_cachedSystem == this) {
        g_cachedSystem = nullptr;
        g_cachedEngine = nullptr;
    }
}

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // The lookup below runs only when the engine changes or the cache is empty. A failed lookup is
    // not cached, so a system installed later is still found.
    if (engine == g_cachedEngine && g_cachedSystem) return g_cachedSystem;
    TweenSystem* system = engine->GetSystem<TweenSystem>();
    if (!system) {
        if (!g_reportedMissing) Debug::LogError("Tween: no TweenSystem is installed in this engine");
        g_reportedMissing = true;
        return nullptr;
    }
    g_cachedEngine = engine;
    g_cachedSystem = system;
    return system;
}

// Generation 0 is turned away before Current is asked, so using a null handle never logs a missing
// system.
TweenCore* TweenSystem::Resolve(TweenId id) {
    TweenSystem* system = id.generation == 0 ? nullptr : Current();
    return system ? system->Find(id) : nullptr;
}

TweenCore* TweenSystem::Find(TweenId id) {
    if (id.index >= pool_.size()) return nullptr;
    TweenCore& t = pool_[id.index];
    // A killed record is hidden at once, although its slot stays in use until Compact. The
    // generation test rejects handles to a tween that held this slot earlier.
    if (!t.inUse || t.killed || t.generation != id.generation) return nullptr;
    return &t;
}

// Makes slots ahead of use, in one pool shared by both kinds. The pool only grows: a smaller
// request lowers the warning thresholds and frees nothing.
void TweenSystem::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(1, tweens);
    sequenceCapacity_ = std::max(1, sequences);
    const size_t wanted = size_t(tweenCapacity_) + size_t(sequenceCapacity_);
    while (pool_.size() < wanted) free_.push_back(AddSlot());
}

TweenId TweenSystem::Create(TweenKind kind, std::unique_ptr<TweenPlugin> plugin, float duration) {
    uint32_t index;
    if (free_.empty()) {
        index = AddSlot();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    TweenCore& t = pool_[index];
    t.inUse = true;
    t.generation = NextGeneration();
    t.kind = kind;
    // The type is tested once here, so StepsWithin can use a static_cast on every step. A null
    // plugin gives false.
    t.floatValue = dynamic_cast<ValuePlugin<float>*>(plugin.get()) != nullptr;
    t.plugin = std::move(plugin);
    t.duration = std::max(0.f, duration);
    // Sequences and delayed calls keep their inner timing as written.
    t.ease = kind == TweenKind::Tween ? Ease::OutQuad : Ease::Linear;
    active_.push_back(&t);

    const bool sequence = kind == TweenKind::Sequence;
    int& live = sequence ? liveSequences_ : liveTweens_;
    int& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    ++live;
    // Capacity decides only when to warn; slots come from the free list or AddSlot either way.
    // With a capacity of 200, the 201st live tween logs and raises it to 400.
    if (live > capacity) {
        const int grown = capacity * 2;
        Debug::LogWarning(Format("Tween: {0} live {1} passed the capacity of {2}; it grows to {3}", live,
                                 sequence ? "sequences" : "tweens", capacity, grown));
        capacity = grown;
    }
    return {index, t.generation};
}

// Yoyo mirrors the raw progress before easing, so an odd loop retraces the same curve backwards:
// 0.5 s into a 2 s loop is 0.25, read as 0.75. A zero duration counts as fully played, which also
// avoids dividing by zero.
inline float TweenSystem::EasedProgress(const TweenCore& t, int loop, float position) const {
    float raw = t.duration > 0.f ? position / t.duration : 1.f;
    if (t.loopType == LoopType::Yoyo && (loop & 1)) raw = 1.f - raw;
    return t.hasCustomEase ? t.extras->customEase(raw) : EaseValue(t.ease, raw, t.overshoot, t.period);
}

// Inlined into the pass: as a call its spills cost as much as the step.
[[gnu::always_inline]] inline bool TweenSystem::StepsWithin(TweenCore& t, float dt) {
    // The common step, short of everything Advance looks after: a running tween, started, past its
    // delay, with no owner, per-step callback or loop end to see to. It writes what RenderAt would.
    // Only tweens carry a plugin.
    if (!SimplyRunning(t) || !t.plugin || t.delayElapsed < t.delay || dt <= 0.f) return false;
    const float position = t.position + dt;
    // Nothing has been written yet, so returning false lets Advance redo the whole step from the
    // same state. A zero duration always leaves here.
    if (position >= t.duration - Tolerance(t.duration)) return false;
    const int loop = t.loop;
    const float eased = EasedProgress(t, loop, position);
    // Other loop types pass 0, so no per-loop offset is added to the value.
    const int increments = t.loopType == LoopType::Incremental ? loop : 0;
    if (t.floatValue)
        static_cast<ValuePlugin<float>*>(t.plugin.get())->Apply(eased, increments);
    else
        t.plugin->Apply(eased, increments);
    t.loop = loop;
    t.position = position;
    t.complete = false;
    return true;
}

void TweenSystem::AfterUpdate() {
    const float scaled = Time::deltaTime() * timeScale_;
    const float unscaled = Time::unscaledDeltaTime() * timeScale_;
    // Tweens made during the pass are appended past n and first move in the next pass.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // The pass is bound by memory once the tweens outgrow the cache: their records and plugins
        // are asked for a few tweens ahead.
        if (i + 16 < n) __builtin_prefetch(active_[i + 16]);
        // Finding the plugin pointer reads the record itself, hence the shorter distance: that
        // record was requested eight tweens earlier.
        if (i + 8 < n) __builtin_prefetch(active_[i + 8]->plugin.get());
        TweenCore& t = *active_[i];
        // A tween that joined a sequence stays in this list until Compact. Moving it here as well
        // would drive it twice.
        if (t.killed || t.parent != kNoTween) continue;
        const float dt = t.unscaled ? unscaled : scaled;
        if (!StepsWithin(t, dt)) Advance(t, dt);
    }
    // Invokes run before Compact, so tweens they kill are swept in this same pass.
    RunInvokes();
    Compact();
}

// Says whether the tween may move in this pass. False means it was killed, was paused, or is being
// held while its owner is inactive.
bool TweenSystem::OwnerAllows(TweenCore& t) {
    // The target was an Object and is gone, so the tween ends without completing, before the
    // plugin could write to it.
    if (t.guarded && !t.targetRef) {
        Kill(t, false);
        return false;
    }
    if (!t.linked) return true;
    bool destroyed, active;
    uint32_t epoch;
    Object* owner = t.linkOwner.Get();
    // The flag set by SetLink tells which static_cast is valid; the reference itself only knows an
    // Object.
    if (owner && !t.linkToComponent) {
        auto* go = static_cast<GameObject*>(owner);
        destroyed = DestroyPending(go);
        active = go->activeInHierarchy();
        epoch = go->DeactivateEpoch();
    } else if (owner) {
        auto* c = static_cast<Component*>(owner);
        destroyed = c->IsDestroyPending() || DestroyPending(c->gameObject());
        active = c->isActiveAndEnabled();
        epoch = c->DisableEpoch();
    } else {
        destroyed = true;
        active = false;
        epoch = 0;
    }
    if (destroyed) {
        Kill(t, false);
        return false;
    }
    // The epoch catches an owner that went inactive and came back between two passes, which the
    // active flag alone would miss.
    const bool wentAway = !active || epoch != t.linkEpoch;
    switch (t.linkBehaviour) {
        case LinkBehaviour::KillOnDestroy: return true;
        case LinkBehaviour::KillOnDisable:
            if (!wentAway) return true;
            Kill(t, false);
            return false;
        case LinkBehaviour::PauseOnDisable:
            if (!wentAway) return true;
            // Stores the change as seen, so a later Play is not undone by the same deactivation.
            t.linkEpoch = epoch;
            Pause(t);
            return false;
        // Only holds the step back: playing stays set and onPause does not fire, so the tween
        // carries on by itself once the owner is active.
        case LinkBehaviour::PauseOnDisablePlayOnEnable: t.linkEpoch = epoch; return active;
    }
    return true;
}

void TweenSystem::Advance(TweenCore& t, float dt) {
    // Comes before the playing test, so paused and kept completed tweens still end with their
    // owner.
    if (!OwnerAllows(t)) return;
    if (!t.playing || t.complete || dt <= 0.f) return;
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay - Tolerance(t.delay)) return;
        // The part of the step beyond the delay goes to the first play. With delay 0.5, elapsed
        // 0.45 and a step of 0.1, the tween moves 0.05 in this pass.
        dt = std::max(0.f, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
    }
    if (!Begin(t, true)) return;

    // Read after Begin, whose callbacks may have moved the tween.
    int loop = t.loop;
    float position = t.position + dt;
    bool finishing = false;
    if (t.duration <= 0.f || position >= t.duration - Tolerance(t.duration)) {
        // However long the step, a loop boundary is crossed (and reported) once per pass; an endless
        // loop keeps its phase, a counted one still ends on time.
        double passed = 1.0;
        // With duration 1, position 0.9 and a step of 2.3, the position is 3.2 and three loops
        // have passed. An endless tween goes on at loop +3, position 0.2; one set to 3 loops ends
        // on loop index 2 at position 1. A zero-length tween passes one loop per step.
        if (t.duration > 0.f)
            passed = std::max(1.0, std::floor((double(position) + Tolerance(t.duration)) / double(t.duration)));
        if (t.loops >= 0 && double(loop) + passed >= double(LoopCount(t))) {
            loop = LoopCount(t) - 1;
            position = t.duration;
            finishing = true;
        } else {
            // The cap keeps the conversion to int in range after an enormous step or with a tiny
            // duration.
            loop += int(std::min(passed, 1e6));
            position = t.duration > 0.f ? std::max(0.f, float(double(position) - passed * double(t.duration))) : 0.f;
            // Rounding can leave the remainder at the full duration, which belongs to the next
            // loop's start.
            if (position >= t.duration) position = 0.f;
        }
    }
    RenderAt(t, loop, position, true, finishing);
    // An endless tween's loop count only matters for its parity (yoyo), so it is kept from overflowing.
    if (t.loops < 0 && t.loop >= (1 << 30)) t.loop -= 1 << 30;
    // Tests complete again because a Restart inside onComplete clears it, and the tween must then
    // live on instead of being auto-killed.
    if (!t.killed && t.complete) Finish(t);
}

// Flags change before the code they guard runs, so a callback that re-enters cannot begin the
// tween twice. With callbacks off, the owed onStart and onPlay are dropped, not postponed. Returns
// false if a callback killed the tween.
bool TweenSystem::Begin(TweenCore& t, bool callbacks) {
    if (!t.started) {
        t.started = true;
        // The start value is read here, after the delay, so changes made to it while waiting are
        // picked up.
        if (t.plugin) t.plugin->Begin(t.relative);
        if (callbacks) {
            Fire(t.extras->onStart);
            if (t.killed) return false;
        }
    }
    if (t.playPending) {
        t.playPending = false;
        if (callbacks) {
            Fire(t.extras->onPlay);
            if (t.killed) return false;
        }
    }
    return true;
}

// Curves such as Back leave 0..1, but a sequence has no time outside its length: eased 1.1 of 4 s
// gives 4.4, held at 4.
float TweenSystem::SequenceLocal(const TweenCore& s, int loop, float position) const {
    return std::clamp(EasedProgress(s, loop, position) * s.duration, 0.f, s.duration);
}

void TweenSystem::RenderAt(TweenCore& t, int loop, float position, bool callbacks, bool finishing) {
    const int previousLoop = t.loop;
    const bool wasComplete = t.complete;
    // Kill, Complete, Restart and Goto change the stamp. A different value after a callback means
    // another call has taken over this tween, so the rest of this render must not overwrite it.
    const uint32_t stamp = t.stamp;
    if (t.kind == TweenKind::Sequence) {
        RenderSequenceLoops(t, previousLoop, loop, position, callbacks);
        if (t.killed || t.stamp != stamp) return;
    } else if (t.plugin) {
        t.plugin->Apply(EasedProgress(t, loop, position), t.loopType == LoopType::Incremental ? loop : 0);
    }
    // Stored before the callbacks below, so queries made from them see the new progress.
    t.loop = loop;
    t.position = position;
    t.complete = finishing;
    if (finishing) t.playing = false;
    if (!callbacks) return;
    if (t.hasOnUpdate) {
        t.extras->onUpdate();
        if (t.killed || t.stamp != stamp) return;
    }
    // Rewinds report nothing, since only a higher loop counts. The last loop ends without its
    // index rising, so finishing is tested too, and wasComplete stops a second report.
    if (loop > previousLoop || (finishing && !wasComplete)) {
        Fire(t.extras->delayedCallback);
        if (t.killed || t.stamp != stamp) return;
        Fire(t.extras->onStepComplete);
        if (t.killed || t.stamp != stamp) return;
    }
    if (finishing && !wasComplete) Fire(t.extras->onComplete);
}

void TweenSystem::RenderSequenceLoops(TweenCore& s, int fromLoop, int toLoop, float position, bool callbacks) {
    const uint32_t stamp = s.stamp;
    if (toLoop < fromLoop) {
        // Only rewinds go back across loops; they move the parts without firing anything.
        RenderSequence(s, SequenceLocal(s, toLoop, position), false);
        return;
    }
    if (toLoop > fromLoop) {
        // Plays the old loop out first, so nested tweens reach their ends and remaining callbacks
        // fire. However many loops the step jumped, this happens once.
        RenderSequence(s, SequenceLocal(s, fromLoop, s.duration), callbacks);
        if (s.killed || s.stamp != stamp) return;
        if (s.loopType != LoopType::Yoyo) {
            // The parts go back to the start silently. Yoyo skips this because its next loop runs
            // back from where the last one ended.
            RenderSequence(s, 0.f, false);
            // Set after the rewind, because RenderSequence clears the flag. It lets a callback at
            // time 0 fire in the new loop.
            s.atLoopStart = true;
        }
    }
    RenderSequence(s, SequenceLocal(s, toLoop, position), callbacks);
}

// Moves the parts from the stored local time to the new one. Forward runs in time order and
// backward in reverse, so when parts share a value, the one that should show is written last.
void TweenSystem::RenderSequence(TweenCore& s, float to, bool callbacks) {
    const float from = s.extras->sequencePosition;
    const uint32_t stamp = s.stamp;
    const bool fromStart = s.atLoopStart;
    s.atLoopStart = false;
    // A position within the tolerance of an entry's time counts as exactly on it, so float steps
    // that stop just short still reach it, and it is crossed once each way.
    auto snap = [](float position, float time) {
        return std::abs(position - time) <= Tolerance(time) ? time : position;
    };
    const size_t n = s.extras->entries.size();
    if (to >= from) {
        for (size_t i = 0; i < n; ++i) {
            SequenceEntry& e = s.extras->entries[i];
            const float f = snap(from, e.time), t = snap(to, e.time);
            if (e.child == kNoTween) {
                // Forward covers times after from, up to and including to. A callback at 1.0 fires
                // on the step 0.9 to 1.0 and not on 1.0 to 1.1; fromStart lets in the one lying
                // exactly on the start.
                if (!callbacks || !e.callback || e.time > t || e.time < f || (e.time == f && !fromStart)) continue;
                Fire(e.callback);
            } else {
                TweenCore& c = pool_[e.child];
                // Skips children not reached yet and those already finished, so an ended child
                // does not keep writing over a later one on the same value.
                if (e.time > t || (c.complete && t - e.time >= Span(c))) continue;
                RenderChild(c, t - e.time, callbacks);
            }
            if (s.killed || s.stamp != stamp) return;
        }
    } else {
        for (size_t i = n; i-- > 0;) {
            SequenceEntry& e = s.extras->entries[i];
            const float f = snap(from, e.time), t = snap(to, e.time);
            if (e.child == kNoTween) {
                // Backward includes to and excludes from: a callback at 1.0 fires on 1.1 to 1.0
                // and not on 1.0 to 0.9.
                if (!callbacks || !e.callback || e.time < t || e.time >= f) continue;
                Fire(e.callback);
            } else {
                TweenCore& c = pool_[e.child];
                // There is nothing to undo in a child that never started or that already sits at
                // its start value.
                if (!c.started || (c.loop == 0 && c.position <= 0.f && t - e.time <= c.delay)) continue;
                RenderChild(c, std::max(0.f, t - e.time), callbacks);
            }
            if (s.killed || s.stamp != stamp) return;
        }
    }
    // Stored last, so the early returns above keep the position set by a Restart or Goto from a
    // callback.
    s.extras->sequencePosition = to;
}

// Places the child from its time since insertion, with no step of its own to accumulate. For
// duration 2, 3 loops and 4.5 s past the delay, that is loop 2 at 0.5. A child already started is
// put back to its start value when the time falls inside its delay.
void TweenSystem::RenderChild(TweenCore& c, float local, bool callbacks) {
    float total = local - c.delay;
    if (total < 0.f) {
        if (!c.started && total < -Tolerance(c.delay)) return;
        total = 0.f;
    }
    if (!Begin(c, callbacks)) return;
    const float span = c.duration * float(LoopCount(c));
    int loop = 0;
    float position = 0.f;
    bool finishing = false;
    if (total >= span - Tolerance(span)) {
        loop = LoopCount(c) - 1;
        position = c.duration;
        finishing = true;
    } else if (c.duration > 0.f) {
        // Limited to the last loop in case the division rounds up to the loop count.
        loop = std::min(LoopCount(c) - 1, int(total / c.duration));
        position = total - float(loop) * c.duration;
    }
    RenderAt(c, loop, position, callbacks, finishing);
}

// Reached only by top-level tweens; a finished child just stays complete, so its sequence can
// rewind and replay it.
void TweenSystem::Finish(TweenCore& t) {
    if (t.killed || !t.complete) return;
    if (t.autoKill)
        Kill(t, false);
    else
        Fire(t.extras->onPause);
}

void TweenSystem::Kill(TweenCore& t, bool complete) {
    // A nested tween lives and dies with its sequence.
    if (t.killed || t.parent != kNoTween) return;
    if (complete) {
        // Completing usually auto-kills the tween, hence the second test. An endless or already
        // complete tween passes through and is killed below.
        Complete(t);
        if (t.killed) return;
    }
    KillTree(t);
}

// Marks the record before anything else, so a kill from onKill returns at once and renders in
// progress stop. Children fire onKill before their sequence does. The live count drops here, while
// the slot waits for Compact, so references held further up the stack stay valid.
void TweenSystem::KillTree(TweenCore& t) {
    if (t.killed) return;
    t.killed = true;
    ++t.stamp;
    needsCompact_ = true;
    --(t.kind == TweenKind::Sequence ? liveSequences_ : liveTweens_);
    for (SequenceEntry& e : t.extras->entries)
        if (e.child != kNoTween) KillTree(pool_[e.child]);
    Fire(t.extras->onKill);
}

void TweenSystem::Complete(TweenCore& t) {
    // An endless tween has no end to jump to.
    if (t.killed || t.complete || t.completing || t.loops < 0 || t.parent != kNoTween) return;
    // Stops a callback that calls Complete on this same tween from starting the jump again.
    t.completing = true;
    ++t.stamp;
    t.delayElapsed = t.delay;
    if (Begin(t, true)) {
        RenderAt(t, LoopCount(t) - 1, t.duration, true, true);
        if (!t.killed && t.complete) Finish(t);
    }
    t.completing = false;
}

void TweenSystem::Restart(TweenCore& t, bool includeDelay) {
    if (t.killed || t.parent != kNoTween) return;
    ++t.stamp;
    // A tween that never started has not read its start value, so there is nothing to rewind to.
    if (t.started) RenderAt(t, 0, 0.f, false, false);
    t.loop = 0;
    t.position = 0.f;
    t.complete = false;
    // Set after the rewind, which clears it, so callbacks at time 0 fire again.
    t.atLoopStart = true;
    t.delayElapsed = includeDelay ? 0.f : t.delay;
    t.playing = true;
    // onPlay is owed again, but onStart is not, because started stays true.
    t.playPending = true;
}

// Time includes loops: 3 s into a tween of duration 2 is loop 1 at position 1. The delay counts as
// spent, and a first Goto also fires onStart. For an endless tween span is negative, which is why
// its uses are guarded by endless.
void TweenSystem::Goto(TweenCore& t, float time, bool andPlay) {
    if (t.killed || t.parent != kNoTween) return;
    ++t.stamp;
    t.delayElapsed = t.delay;
    if (!Begin(t, true)) return;
    const bool endless = t.loops < 0;
    const float span = t.duration * float(LoopCount(t));
    time = std::max(0.f, endless ? time : std::min(time, span));
    int loop = 0;
    float position = 0.f;
    bool finishing = false;
    if (!endless && time >= span - Tolerance(span)) {
        loop = LoopCount(t) - 1;
        position = t.duration;
        finishing = true;
    } else if (t.duration > 0.f) {
        loop = int(std::min(double(time) / double(t.duration), 1e9));
        position = std::max(0.f, time - float(loop) * t.duration);
    }
    if (t.kind == TweenKind::Sequence && loop == 0 && position <= 0.f) t.atLoopStart = true;
    RenderAt(t, loop, position, true, finishing);
    if (t.killed) return;
    t.playing = andPlay && !t.complete;
    if (t.complete) Finish(t);
}

void TweenSystem::Play(TweenCore& t) {
    if (t.killed || t.parent != kNoTween || t.playing || t.complete) return;
    t.playing = true;
    // onPlay fires from Begin on the next moving step, after any remaining delay, not from this
    // call.
    t.playPending = true;
}

void TweenSystem::Pause(TweenCore& t) {
    if (t.killed || t.parent != kNoTween || !t.playing || t.complete) return;
    t.playing = false;
    // Made paused is not a change anyone watched happen.
    if (t.started) Fire(t.extras->onPause);
}

// Allowed until the first start, so also during the delay. Sequences and delayed calls have no
// plugin and ignore it.
void TweenSystem::From(TweenCore& t, bool relative) {
    if (t.killed || t.started || !t.plugin) return;
    t.plugin->MakeFrom(relative || t.relative);
}

// The object wins when both are given, and two nulls remove the link. The epoch is taken now, so
// deactivations before linking do not count.
void TweenSystem::SetLink(TweenCore& t, GameObject* object, Component* component, LinkBehaviour behaviour) {
    t.linked = object || component;
    t.linkToComponent = !object && component;
    t.linkOwner = object ? static_cast<Object*>(object) : static_cast<Object*>(component);
    t.linkBehaviour = behaviour;
    t.linkEpoch = object ? object->DeactivateEpoch() : component ? component->DisableEpoch() : 0;
}

// Entries are locked once started because RenderSequence holds references into them while
// callbacks run.
TweenCore* TweenSystem::LiveSequence(TweenId id) {
    TweenCore* s = Find(id);
    if (!s || s->kind != TweenKind::Sequence) return nullptr;
    if (s->started) {
        Debug::LogWarning("Sequence: a sequence cannot be changed once it has started");
        return nullptr;
    }
    return s;
}

bool TweenSystem::Insert(TweenId sequence, Place place, float time, TweenId child) {
    TweenCore* s = LiveSequence(sequence);
    TweenCore* c = Find(child);
    if (!s || !c) return false;
    if (c->parent != kNoTween || c->started || child.index == sequence.index) {
        Debug::LogWarning("Sequence: a tween can join one sequence, before it starts");
        return false;
    }
    // The receiving sequence may itself be nested. A loop of parents would make KillTree and
    // RenderSequence recurse into themselves, so its ancestors are checked as well.
    for (uint32_t up = s->parent; up != kNoTween; up = pool_[up].parent) {
        if (up == child.index) {
            Debug::LogWarning("Sequence: a sequence cannot contain itself");
            return false;
        }
    }
    if (c->loops < 0) {
        Debug::LogWarning("Sequence: an endless tween plays once inside a sequence");
        c->loops = 1;
    }
    c->parent = sequence.index;
    // Makes the next Compact drop the child from the top-level list.
    needsCompact_ = true;
    c->autoKill = false;
    c->playing = true;
    // Measured once, so the child's delay, loops and length must be set before it joins.
    const float span = Span(*c);
    SequenceEntry entry{0.f, child.index, {}};
    switch (place) {
        case Place::Append: time = s->duration; break;
        case Place::Join: time = s->extras->lastInsertTime; break;
        case Place::Prepend:
            for (SequenceEntry& e : s->extras->entries) e.time += span;
            s->extras->entries.insert(s->extras->entries.begin(), std::move(entry));
            s->duration += span;
            s->extras->lastInsertTime = 0.f;
            return true;
        case Place::At: break;
    }
    const float at = std::max(0.f, time);
    entry.time = at;
    // Entries stay sorted by time, as RenderSequence expects, and upper_bound puts a new one after
    // those with an equal time, so ties run in insertion order.
    auto it = std::upper_bound(s->extras->entries.begin(), s->extras->entries.end(), at,
                               [](float v, const SequenceEntry& e) { return v < e.time; });
    s->extras->entries.insert(it, std::move(entry));
    // An insert inside the sequence leaves its length alone: 2 s at 1 in a 5 s sequence keeps 5,
    // while 3 s at 4 makes it 7.
    s->duration = std::max(s->duration, at + span);
    s->extras->lastInsertTime = at;
    return true;
}

void TweenSystem::InsertInterval(TweenId sequence, bool prepend, float seconds) {
    TweenCore* s = LiveSequence(sequence);
    if (!s) return;
    seconds = std::max(0.f, seconds);
    if (prepend) {
        for (SequenceEntry& e : s->extras->entries) e.time += seconds;
        s->extras->lastInsertTime = 0.f;
    } else {
        // Taken before the length grows, so a Join after the interval starts together with it: a 2
        // s sequence plus 1 s joins at 2.
        s->extras->lastInsertTime = s->duration;
    }
    s->duration += seconds;
}

void TweenSystem::InsertCallback(TweenId sequence, Place place, float time, std::function<void()> callback) {
    TweenCore* s = LiveSequence(sequence);
    if (!s) return;
    SequenceEntry entry{0.f, kNoTween, std::move(callback)};
    // A callback has no length, so nothing shifts. Going to the front makes it run before other
    // entries at time 0.
    if (place == Place::Prepend) {
        s->extras->entries.insert(s->extras->entries.begin(), std::move(entry));
        s->extras->lastInsertTime = 0.f;
        return;
    }
    entry.time = place == Place::Append ? s->duration
                 : place == Place::Join ? s->extras->lastInsertTime
                                        : std::max(0.f, time);
    auto it = std::upper_bound(s->extras->entries.begin(), s->extras->entries.end(), entry.time,
                               [](float v, const SequenceEntry& e) { return v < e.time; });
    const float at = entry.time;
    s->extras->entries.insert(it, std::move(entry));
    // Extends the sequence so that a callback placed past its end is still reached.
    s->duration = std::max(s->duration, at);
    s->extras->lastInsertTime = at;
}

// Loops by index over a fixed count because callbacks may create tweens, which grow the list;
// those new ones are not matched.
int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& filter, bool complete) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore& t = *active_[i];
        if (t.killed || t.parent != kNoTween || !filter(t)) continue;
        Kill(t, complete);
        ++count;
    }
    return count;
}

int TweenSystem::CompleteWhere(const std::function<bool(const TweenCore&)>& filter) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore& t = *active_[i];
        if (t.killed || t.parent != kNoTween || t.complete || t.loops < 0 || !filter(t)) continue;
        Complete(t);
        ++count;
    }
    return count;
}

bool TweenSystem::AnyTweening(const std::function<bool(const TweenCore&)>& filter) const {
    for (const TweenCore* tween : active_) {
        const TweenCore& t = *tween;
        // Paused tweens count as well, since playing is not tested.
        if (!t.killed && t.parent == kNoTween && !t.complete && filter(t)) return true;
    }
    return false;
}

// Keeps an absolute due time on the engine's scaled clock, and treats a negative delay as none.
// The raw owner pointer is stored only as a key to compare.
void TweenSystem::ScheduleInvoke(Component* owner, const std::string& name, float delaySeconds,
                                 std::function<void()> fn) {
    if (!owner || !owner->IsAlive() || !fn) return;
    const double now = Engine::Current() ? Engine::Current()->time().time : 0.0;
    invokes_.push_back({Ref<Component>(owner), owner, name, now + double(std::max(0.f, delaySeconds)), std::move(fn)});
}

// Only marks entries, since this may be called from an invoke while RunInvokes is walking the
// list. A null name matches all of the owner's.
void TweenSystem::CancelInvokes(const Component* owner, const std::string* name) {
    for (PendingInvoke& v : invokes_)
        if (v.key == owner && (!name || v.name == *name)) v.done = true;
}

bool TweenSystem::HasInvoke(const Component* owner, const std::string* name) const {
    // Tests the reference too, because a new component could reuse the address of a destroyed
    // owner.
    for (const PendingInvoke& v : invokes_)
        if (!v.done && v.key == owner && v.owner && (!name || v.name == *name)) return true;
    return false;
}

void TweenSystem::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = Engine::Current() ? Engine::Current()->time().time : 0.0;
    // Invokes scheduled during the run wait for the next pass, so one that reschedules itself with
    // no delay cannot loop forever. Those due together run in the order they were scheduled.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].done) continue;
        Component* owner = invokes_[i].owner.Get();
        if (!owner || owner->IsDestroyPending() || DestroyPending(owner->gameObject())) {
            invokes_[i].done = true;
            continue;
        }
        if (now + 1e-6 < invokes_[i].at) continue;
        // Marked before the call, so the invoke does not see itself as still pending.
        invokes_[i].done = true;
        // Moved out first: the call may schedule more invokes and grow the list.
        auto fn = std::move(invokes_[i].fn);
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const PendingInvoke& v) { return v.done; }),
                   invokes_.end());
}

// Survivors slide down in place, which keeps the update order equal to creation order.
void TweenSystem::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        TweenCore* t = active_[r];
        if (t->parent != kNoTween) continue;  // now driven by its sequence
        if (t->killed) {
            Recycle(t->slot);
            continue;
        }
        active_[w++] = t;
    }
    active_.resize(w);
}

// Both active_ and the extras link hold raw addresses, so pool_ and extras_ must be containers
// that do not move elements as they grow. The slot is not put on the free list here; that is up to
// the caller.
uint32_t TweenSystem::AddSlot() {
    const auto slot = uint32_t(pool_.size());
    TweenCore& t = pool_.emplace_back();
    t.extras = &extras_.emplace_back();
    t.slot = slot;
    return slot;
}

void TweenSystem::Recycle(uint32_t index) {
    TweenCore& t = pool_[index];
    // A slot pushed on the free list twice would later be given to two tweens.
    if (!t.inUse) return;
    TweenExtras* extras = t.extras;
    // The sequence's steps go with it, and so do the children they name.
    std::vector<SequenceEntry> entries = std::move(extras->entries);
    t = TweenCore();
    *extras = TweenExtras();
    t.extras = extras;
    t.slot = index;
    free_.push_back(index);
    for (const SequenceEntry& e : entries)
        if (e.child != kNoTween) Recycle(e.child);
}

}  // namespace engine
