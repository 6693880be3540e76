#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Component;

// Runs every tween, sequence, delayed call and invoke of one engine, after Update each frame.
// Tweens live in a pool of slots addressed by generation-checked ids; killed slots are recycled
// only after the frame's pass, so a tween may kill itself (or anything) from its own callback.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The current engine's system, or null (with an error logged once) when none is installed.
    static TweenSystem* Current();
    // The live tween an id names, in the current engine, or null.
    static detail::TweenCore* Resolve(TweenId id);

    // The frame's pass: every playing tween, then the due invokes.
    void AfterUpdate() override;

    // The scale applied on top of every tween's own step; 0 holds them all.
    float timeScale() const { return timeScale_; }
    // Sets the global tween time scale.
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Expected numbers of live tweens and sequences; more are allowed, with a warning.
    void SetCapacity(int tweens, int sequences);

    // A new playing tween of the given kind; it first advances in the next pass.
    TweenId Create(detail::TweenKind kind, std::unique_ptr<TweenPlugin> plugin, float duration);
    // The live tween an id names in this system, or null.
    detail::TweenCore* Find(TweenId id);

    // The operations behind the handle calls of the same names; nested tweens ignore them.
    void Kill(detail::TweenCore& t, bool complete);
    void Complete(detail::TweenCore& t);
    void Restart(detail::TweenCore& t, bool includeDelay);
    void Goto(detail::TweenCore& t, float time, bool andPlay);
    void Play(detail::TweenCore& t);
    void Pause(detail::TweenCore& t);
    void From(detail::TweenCore& t, bool relative);
    void SetLink(detail::TweenCore& t, GameObject* object, Component* component, LinkBehaviour behaviour);

    // Where a nested tween goes in a sequence.
    enum class Place { At, Append, Join, Prepend };
    // Nests a tween in a sequence that has not started; false (with a warning) when it cannot.
    bool Insert(TweenId sequence, Place place, float time, TweenId child);
    // Adds empty time at the end or the start of a sequence.
    void InsertInterval(TweenId sequence, bool prepend, float seconds);
    // Adds a call to a sequence.
    void InsertCallback(TweenId sequence, Place place, float time, std::function<void()> callback);

    // Kills (or completes, then kills) every top-level tween the filter picks; returns how many.
    int KillWhere(const std::function<bool(const detail::TweenCore&)>& filter, bool complete);
    // Completes every finite top-level tween the filter picks; returns how many.
    int CompleteWhere(const std::function<bool(const detail::TweenCore&)>& filter);
    // True when a live, unfinished top-level tween passes the filter.
    bool AnyTweening(const std::function<bool(const detail::TweenCore&)>& filter) const;
    // Live tweens and sequences, nested ones included.
    int ActiveCount() const { return liveTweens_ + liveSequences_; }

    // Calls fn on the first pass where the engine's scaled time reaches now + delay, unless the
    // owner is destroyed first or the call is cancelled.
    void ScheduleInvoke(Component* owner, const std::string& name, float delaySeconds, std::function<void()> fn);
    // Cancels the owner's pending invokes (of that name, or all when name is null).
    void CancelInvokes(const Component* owner, const std::string* name);
    // True while the owner has a pending invoke (of that name, or any when name is null).
    bool HasInvoke(const Component* owner, const std::string* name) const;

private:
    bool OwnerAllows(detail::TweenCore& t);
    // Moves a running tween that stays inside its loop, and nothing else; false leaves it to Advance.
    bool StepsWithin(detail::TweenCore& t, float dt);
    void Advance(detail::TweenCore& t, float dt);
    bool Begin(detail::TweenCore& t, bool callbacks);
    // Puts a tween at a loop and position, firing what arriving there fires when callbacks is set.
    void RenderAt(detail::TweenCore& t, int loop, float position, bool callbacks, bool finishing);
    void RenderSequenceLoops(detail::TweenCore& s, int fromLoop, int toLoop, float position, bool callbacks);
    void RenderSequence(detail::TweenCore& s, float to, bool callbacks);
    void RenderChild(detail::TweenCore& c, float local, bool callbacks);
    float SequenceLocal(const detail::TweenCore& s, int loop, float position) const;
    float EasedProgress(const detail::TweenCore& t, int loop, float position) const;
    void Finish(detail::TweenCore& t);
    void KillTree(detail::TweenCore& t);
    void RunInvokes();
    void Compact();
    void Recycle(uint32_t index);
    detail::TweenCore* LiveSequence(TweenId id);

    // A new free slot with its extras; returns its index.
    uint32_t AddSlot();

    // Deques, so a tween's address survives the pool growing.
    std::deque<detail::TweenCore> pool_;
    std::deque<detail::TweenExtras> extras_;  // by slot, pointed to by the slot's TweenCore
    std::vector<uint32_t> free_;
    std::vector<detail::TweenCore*> active_;  // top-level tweens in creation order
    float timeScale_ = 1.f;
    int tweenCapacity_ = 200, sequenceCapacity_ = 50;
    int liveTweens_ = 0, liveSequences_ = 0;
    bool needsCompact_ = false;  // something was killed or nested since the last pass

    struct PendingInvoke {
        Ref<Component> owner;
        const Component* key = nullptr;
        std::string name;
        double at = 0;
        std::function<void()> fn;
        bool done = false;
    };
    std::vector<PendingInvoke> invokes_;
};

}  // namespace engine
