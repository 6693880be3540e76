/*
 * Parks suspended coroutines in one queue per kind of wait and resumes them from the matching
 * engine phase. Coroutine frames are also threaded on an intrusive list from head_, which lets the
 * destructor reach the ones still alive, while owned_ holds references to tracked cores that Sweep
 * checks once per frame. Resuming or killing a coroutine can run code that calls back into this
 * system, so queues are swapped into scratch vectors before they are walked.
 */
#include "engine/async/AsyncSystem.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
AsyncSystem* g_cached = nullptr;
Engine* g_cachedEngine = nullptr;
// Game time is a sum of float frame steps; a wait of exactly n frames must not slip by one.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

AsyncSystem::AsyncSystem(Engine& engine) : engine_(engine) {}

AsyncSystem::~AsyncSystem() {
    shuttingDown_ = true;
    nextFrame_.clear();
    endOfFrame_.clear();
    fixed_.clear();
    timers_.clear();
    owned_.clear();
    // Destroying a frame runs its locals' destructors; whatever they settle is killed, never resumed.
    while (head_) {
        // Holds a reference so the core outlives the kill. head_ is read afresh on each pass
        // because destructors run here may change the list.
        detail::CoreRef core(head_);
        core->running = false;
        core->pendingKill = TaskStatus::Pending;
        detail::Kill(core.get(), TaskStatus::Canceled);
        // Still being the head means the kill did not unlink the core, so its frame is destroyed
        // by hand. It is detached and unlinked first, so code run by the destruction no longer
        // finds it and the loop moves on.
        if (head_ == core.get()) {
            std::coroutine_handle<> frame = core->frame;
            core->frame = {};
            Unlink(core.get());
            if (frame) frame.destroy();
        }
    }
    // A later engine could be allocated at the same address and would otherwise match this stale
    // entry in Find.
    if (g_cached == this) {
        g_cached = nullptr;
        g_cachedEngine = nullptr;
    }
}

AsyncSystem* AsyncSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (engine == g_cachedEngine) return g_cached;
    AsyncSystem* system = engine->GetSystem<AsyncSystem>();
    // A failed lookup is not cached, so a system added to the engine later is still found.
    if (system) {
        g_cached = system;
        g_cachedEngine = engine;
    }
    return system;
}

void AsyncSystem::Link(detail::TaskCore* core) {
    if (core->linked) return;
    core->linked = true;
    core->prev = nullptr;
    core->next = head_;
    if (head_) head_->prev = core;
    head_ = core;
    ++liveFrames_;
}

void AsyncSystem::Unlink(detail::TaskCore* core) {
    // The linked flag makes repeated calls harmless to liveFrames_ and the list.
    if (!core->linked) return;
    core->linked = false;
    if (core->prev)
        core->prev->next = core->next;
    else
        head_ = core->next;
    if (core->next) core->next->prev = core->prev;
    core->prev = core->next = nullptr;
    --liveFrames_;
}

void AsyncSystem::Track(detail::TaskCore* core) {
    if (core->tracked || core->Done()) return;
    core->tracked = true;
    owned_.emplace_back(core);
}

void AsyncSystem::Enqueue(detail::WaitKind kind, detail::TaskCore* core, uint32_t waitId, double seconds) {
    const TimeState& t = engine_.time();
    switch (kind) {
        case detail::WaitKind::NextFrame: nextFrame_.push_back({core, waitId, t.frameCount}); break;
        case detail::WaitKind::ScaledDelay:
            // The due time is absolute on the chosen clock: a 0.5 s delay asked at time 12 is due
            // at 12.5.
            timers_.push_back({core, waitId, t.frameCount, t.time + seconds, false});
            break;
        case detail::WaitKind::UnscaledDelay:
            timers_.push_back({core, waitId, t.frameCount, t.unscaledTime + seconds, true});
            break;
        case detail::WaitKind::EndOfFrame: endOfFrame_.push_back({core, waitId, t.frameCount}); break;
        case detail::WaitKind::FixedUpdate: fixed_.push_back({core, waitId, t.frameCount}); break;
    }
}

void AsyncSystem::StopRoutinesOf(const Object* owner) {
    // A null owner would compare equal to the empty owner of a routine that has none.
    if (!owner) return;
    std::vector<detail::CoreRef> hit;
    // Sweep may be in progress, with unvisited cores in sweepScratch_ and moved-out entries left
    // null. Matches are collected before any kill, since a kill can change these lists.
    for (auto* list : {&owned_, &sweepScratch_})
        for (auto& c : *list)
            if (c && c->routine && !c->Done() && c->owner.Get() == owner) hit.push_back(c);
    for (auto& c : hit) detail::Kill(c.get(), TaskStatus::Canceled);
}

void AsyncSystem::Sweep() {
    if (owned_.empty()) return;
    sweepScratch_.swap(owned_);
    for (auto& c : sweepScratch_) {
        if (!c->Done() && c->Stale()) detail::Kill(c.get(), TaskStatus::Canceled);
        // Tested after the kill, so a core settled by it is dropped in this same pass.
        if (c->Done()) {
            c->tracked = false;
            continue;
        }
        owned_.push_back(std::move(c));
    }
    sweepScratch_.clear();
}

void AsyncSystem::ResumeAll(std::vector<Waiter>& queue, std::vector<Waiter>& scratch) {
    if (queue.empty()) return;
    // Waits queued by the resumed coroutines land in the emptied queue and run at the next call,
    // not in this loop. The scratch vector is shared between phases, so one phase must finish
    // before another begins.
    scratch.swap(queue);
    for (auto& w : scratch) detail::ResumeWait(w.core.get(), w.waitId);
    scratch.clear();
}

void AsyncSystem::FixedStep(float) { ResumeAll(fixed_, waitScratch_); }

void AsyncSystem::AfterUpdate() {
    // Owners that went away since the last frame take their frames with them now, not when next due.
    Sweep();
    const TimeState& t = engine_.time();
    const int frame = t.frameCount;
    if (!nextFrame_.empty()) {
        waitScratch_.swap(nextFrame_);
        // Waits asked earlier in this same frame stay for the next one.
        for (auto& w : waitScratch_)
            if (w.frame >= frame) nextFrame_.push_back(std::move(w));
        // Entries moved back above have an empty core. A wait asked in frame 7 is kept in frame 7
        // and resumed in frame 8.
        for (auto& w : waitScratch_)
            if (w.core) detail::ResumeWait(w.core.get(), w.waitId);
        waitScratch_.clear();
    }
    if (!timers_.empty()) {
        timerScratch_.swap(timers_);
        for (auto& tm : timerScratch_) {
            // This wait has already ended, or its core has moved on to another one, so the timer
            // is discarded.
            if (!tm.core->waiting || tm.core->waitId != tm.waitId) {
                tm.core = {};
                continue;
            }
            const double now = tm.unscaled ? t.unscaledTime : t.time;
            // The frame test makes even a zero delay wait for a later frame. Due timers stay in
            // the scratch list and resume in the order they were queued, not by due time.
            if (frame > tm.frame && now + kTimeEpsilon >= tm.due) continue;
            timers_.push_back(std::move(tm));
        }
        for (auto& tm : timerScratch_)
            if (tm.core) detail::ResumeWait(tm.core.get(), tm.waitId);
        timerScratch_.clear();
    }
}

void AsyncSystem::EndOfFrame() { ResumeAll(endOfFrame_, waitScratch_); }

}  // namespace engine
