/*
 * Pins down in which frame, and in which phase of it, coroutines resume, and how they end: by
 * success, cancellation, fault or teardown of the world. Small coroutines write what they did into
 * a trace while a test steps a world frame by frame and compares frame numbers and counters. Tasks
 * run up to their first wait when called and can be bound to an owner's destruction; routines
 * start only through StartCoroutine and also stop when their owner is disabled. Frames last 0.02 s
 * unless a test sets another length. A trace must outlive any coroutine that holds it, because
 * destroying a suspended frame still writes to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Async.h"
#include "engine/async/AsyncSystem.h"
#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Sets its flag when the coroutine frame holding it is destroyed.
class FrameGuard {
public:
    // Clearing the flag here makes true mean "destroyed since the body began". A routine that is
    // refused before its body starts never gets this far, so its flag stays as it was.
    explicit FrameGuard(bool& destroyed) : destroyed_(destroyed) { destroyed_ = false; }
    // A copy would set the flag when it died, although the coroutine frame was still alive.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { destroyed_ = true; }

private:
    bool& destroyed_;
};

// What a coroutine under test did; lives longer than the world that runs it.
struct Trace {
    std::vector<std::string> log;
    std::vector<int> frames;
    int steps = 0;
    bool frameDestroyed = false;

    // Entries look like "task:3". Before the first frame the count is 0, which is why work done
    // inside StartCoroutine shows up as "childStart:0".
    void Mark(const std::string& what) { log.push_back(Format("{0}:{1}", what, Time::frameCount())); }
};

// Records the frame phases it sees and runs an optional hook in Update.
class PhaseProbe : public Behaviour {
public:
    // Must be set before the first frame runs, since Update and LateUpdate use it unchecked.
    Trace* trace = nullptr;
    // Off by default, so that fixed steps do not appear in logs that compare only Update and
    // LateUpdate.
    bool logFixed = false;
    std::function<void(PhaseProbe&)> onUpdate;

protected:
    void Update() override {
        trace->Mark("Update");
        // The hook runs after the mark, so anything it starts is logged behind this frame's
        // "Update".
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { trace->Mark("Late"); }
    void FixedUpdate() override {
        if (logFixed) trace->Mark("Fixed");
    }
};

// Records one frame number per wait and finishes in the same step as the last one. The "task"
// marks share a log with the probe's, which shows where in the frame the resume falls.
Task<> WaitFrames(Trace& trace, int count, bool useYield) {
    FrameGuard guard(trace.frameDestroyed);
    for (int i = 0; i < count; ++i) {
        if (useYield)
            co_await Yield();
        else
            co_await NextFrame();
        trace.frames.push_back(Time::frameCount());
        trace.Mark("task");
    }
}

// The result stays empty until the delay is over, so the caller can tell "still waiting" from any
// frame number. The optional is held by reference and must outlive the task.
Task<> DelayOnce(float seconds, bool unscaled, std::optional<int>& doneAt) {
    co_await Delay(seconds, unscaled);
    doneAt = Time::frameCount();
}

Task<int> DelayedValue(float seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

// Both waits take the token, so a cancel ends the wait itself. The step count tells where that
// happened: 0 in the first wait, 1 in the delay.
Task<> StepsWithToken(Trace& trace, CancellationToken token) {
    FrameGuard guard(trace.frameDestroyed);
    co_await NextFrame(token);
    ++trace.steps;
    co_await Delay(1.f, token);
    ++trace.steps;
}

// The wait knows nothing of the token, so a cancel is noticed only at the check after the next
// resume.
Task<> CheckThenStep(Trace& trace, CancellationToken token) {
    FrameGuard guard(trace.frameDestroyed);
    co_await NextFrame();
    co_await EndIfCancelled(token);
    ++trace.steps;
}

Task<> StepEveryFrame(Trace& trace, int count) {
    FrameGuard guard(trace.frameDestroyed);
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
        ++trace.steps;
    }
}

// The outer count is 1 while the inner task runs and reaches 2 only if that task ends normally.
Task<> StepsAroundInner(Trace& outer, Trace& inner) {
    FrameGuard guard(outer.frameDestroyed);
    ++outer.steps;
    co_await StepEveryFrame(inner, 10);
    ++outer.steps;
}

// Without the wait the exception is thrown inside the call and the caller receives a task that has
// already faulted. With it, the throw happens in a later frame, out of the async loop.
Task<> Throws(bool afterAWait) {
    if (afterAWait) co_await NextFrame();
    throw std::runtime_error("boom in task");
}

// Ten seconds are 500 frames, far more than the test runs, so the step would show a wait that
// ended too early.
Task<> LongDelay(Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    co_await Delay(10.f);
    ++trace.steps;
}

Task<> AwaitsThrower(Trace& trace) {
    co_await Throws(true);
    ++trace.steps;
}

// The inner task is taken by value, so this frame keeps its own handle to it. A Task<int> can be
// passed as well, as the teardown test does.
Task<> AwaitsTask(Task<> inner, Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    co_await inner;
    ++trace.steps;
}

Task<> ForeverNextFrame(Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    for (;;) {
        co_await NextFrame();
        ++trace.steps;
    }
}

// The source is held by value, so a caller may pass a temporary. The result is doubled to show
// that the value went through this body: 5 comes out as 10.
Task<int> AwaitSource(TaskCompletionSource<int> source, Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    const int v = co_await source.GetTask();
    ++trace.steps;
    co_return v * 2;
}

// The first step runs inside StartCoroutine, so the count is one ahead of the frames: 4 after
// three frames.
Routine RoutineLoop(Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    ++trace.steps;
    for (;;) {
        co_yield nullptr;
        ++trace.steps;
    }
}

class AsyncTest : public ::testing::Test {
protected:
    // The probe marks its own phases in this trace too, so a test that compares a routine's whole
    // log gives the probe a different one.
    PhaseProbe* MakeProbe(Trace& t, const std::string& name = "Probe") {
        auto* p = world.Create(name)->AddComponent<PhaseProbe>();
        p->trace = &t;
        return p;
    }

    Trace trace, other, third;  // outlive the world, whose teardown may still touch them
    engine::testing::World world;
};

}  // namespace

TEST(AsyncCases, NextFrameAndYieldResumeOncePerFrameAfterUpdateBeforeLateUpdate) {
    for (bool useYield : {false, true}) {
        SCOPED_TRACE(useYield ? "Yield" : "NextFrame");
        Trace t;
        engine::testing::World w;
        Task<> task;
        auto* probe = w.Create("Probe")->AddComponent<PhaseProbe>();
        probe->trace = &t;
        probe->onUpdate = [&](PhaseProbe&) {
            // Starting the task from inside Update is what tests the rule that a wait does not end
            // in the frame that asked for it.
            if (Time::frameCount() == 2) task = WaitFrames(t, 3, useYield);
        };
        w.Frames(7);
        // Asked in frame 2's Update: never resumed in frame 2 itself.
        EXPECT_EQ(t.frames, (std::vector<int>{3, 4, 5}));
        EXPECT_EQ(t.log, (std::vector<std::string>{"Update:1", "Late:1", "Update:2", "Late:2", "Update:3", "task:3",
                                                   "Late:3", "Update:4", "task:4", "Late:4", "Update:5", "task:5",
                                                   "Late:5", "Update:6", "Late:6", "Update:7", "Late:7"}));
        // Three waits asked in frame 2 end in frame 5. The two frames after that show that nothing
        // more is logged.
        EXPECT_TRUE(task.IsSucceeded());
        EXPECT_TRUE(t.frameDestroyed);
    }
}

TEST_F(AsyncTest, WaitAskedOutsideAFrameResumesInTheFirstFrameAndEndsWithTheLastWait) {
    // No frame has run yet, so the count is 0 and four waits resume in frames 1 to 4.
    Task<> task = WaitFrames(trace, 4, false);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    world.Frames(3);
    EXPECT_EQ(trace.frames, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(task.IsCompleted());
    world.Frame();
    EXPECT_TRUE(task.IsSucceeded());
    // The finished frame is released even though the task handle is still held here.
    EXPECT_EQ(world.engine().GetSystem<AsyncSystem>()->LiveFrameCount(), 0u);
}

TEST(AsyncCases, DelayFollowsGameTimeOrRealTime) {
    struct Case {
        float seconds;
        bool unscaled;
        float timeScale;
        std::optional<int> doneAt;  // frame of 0.02 s; none = still waiting after 60 frames
    };
    // Each frame adds 0.02 s, scaled unless the delay is unscaled. So 0.1 s takes 5 frames, or 10
    // at half speed where a frame adds 0.01. 0.05 s is 2.5 frames and ends in the third. A delay
    // of 0 still takes one frame, even when time is stopped.
    const Case cases[] = {
        {0.1f, false, 1.f, 5}, {0.1f, false, 0.5f, 10}, {0.1f, false, 0.f, std::nullopt},
        {0.1f, true, 0.f, 5},  {0.1f, true, 2.f, 5},    {0.05f, false, 1.f, 3},
        {0.f, false, 1.f, 1},  {0.f, false, 0.f, 1},    {1.f, false, 1.f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}s unscaled={1} scale={2}", c.seconds, c.unscaled, c.timeScale));
        engine::testing::World w;
        Time::SetTimeScale(c.timeScale);
        std::optional<int> doneAt;
        Task<> task = DelayOnce(c.seconds, c.unscaled, doneAt);
        EXPECT_FALSE(task.IsCompleted());  // never synchronous, not even for 0 s
        // Stops at the first completion. A row that expects no end runs all 60 frames and compares
        // two empty optionals.
        for (int i = 0; i < 60 && !doneAt; ++i) w.Frame();
        EXPECT_EQ(doneAt, c.doneAt);
    }
}

TEST_F(AsyncTest, WhenAllSettlesWithTheLastTask) {
    // These end after 1, 3 and 2 frames, so the last to finish is not the last in the list.
    std::vector<Task<int>> tasks{DelayedValue(0.02f, 1), DelayedValue(0.06f, 2), DelayedValue(0.04f, 3)};
    Task<> all = WhenAll(tasks);
    world.Frames(2);
    EXPECT_TRUE(tasks[0].IsSucceeded());
    EXPECT_TRUE(tasks[2].IsSucceeded());
    EXPECT_FALSE(all.IsCompleted());
    world.Frame();
    EXPECT_TRUE(all.IsSucceeded());
    EXPECT_EQ(tasks[0].Result() + tasks[1].Result() + tasks[2].Result(), 6);

    // With nothing to wait for, the result is complete at once, without a frame.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsSucceeded());
}

TEST_F(AsyncTest, WhenAllReportsTheWorstOutcomeOnlyAfterAllSettle) {
    struct Case {
        const char* name;
        std::vector<TaskStatus> ends;
        TaskStatus expected;
    };
    const Case cases[] = {
        {"all succeed", {TaskStatus::Succeeded, TaskStatus::Succeeded}, TaskStatus::Succeeded},
        {"one cancelled", {TaskStatus::Canceled, TaskStatus::Succeeded}, TaskStatus::Canceled},
        {"fault beats cancel", {TaskStatus::Canceled, TaskStatus::Faulted, TaskStatus::Succeeded}, TaskStatus::Faulted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TaskCompletionSource<>> sources(c.ends.size());
        std::vector<Task<>> tasks;
        for (auto& s : sources) tasks.push_back(s.GetTask());
        Task<> all = WhenAll(tasks);
        for (size_t i = 0; i < c.ends.size(); ++i) {
            // Checked before each source settles, so it also proves that an early cancel or fault
            // does not end the group ahead of the others.
            EXPECT_FALSE(all.IsCompleted());
            if (c.ends[i] == TaskStatus::Succeeded) sources[i].TrySetResult();
            if (c.ends[i] == TaskStatus::Canceled) sources[i].TrySetCanceled();
            if (c.ends[i] == TaskStatus::Faulted) sources[i].TrySetError("pool failed");
        }
        // A fault outranks a cancel and a cancel outranks success, whatever the order of settling.
        // No frame runs in between: the last source settles the group directly.
        EXPECT_EQ(all.Status(), c.expected);
    }
}

TEST_F(AsyncTest, ContinuationRunsAfterSuccessAndIsSkippedWhenTheTaskIsCancelled) {
    int counter = 0;
    Task<int> value = DelayedValue(0.04f, 21);
    Task<int> doubled = value.ContinueWith([&](int v) {
        ++counter;
        return v * 2;
    });
    Task<> counted = doubled.ContinueWith([&] { ++counter; });
    world.Frame();
    EXPECT_EQ(counter, 0);
    // The 0.04 s delay ends in this second frame, and both links of the chain run in it, taking
    // the counter from 0 to 2.
    world.Frame();
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_TRUE(counted.IsSucceeded());

    TaskCompletionSource<> source;
    Task<> skipped = source.GetTask().ContinueWith([&] { ++counter; });
    source.TrySetCanceled();
    EXPECT_EQ(counter, 2);
    // The continuation's task takes over the cancellation, so code waiting on it does not hang.
    EXPECT_TRUE(skipped.IsCanceled());
}

TEST_F(AsyncTest, CompletionSourceResumesTheAwaiterWithItsValue) {
    TaskCompletionSource<int> source;
    Task<int> task = AwaitSource(source, trace);
    world.Frames(3);
    EXPECT_EQ(trace.steps, 0);
    // The awaiter resumes inside this call: its step is counted below without another frame.
    EXPECT_TRUE(source.TrySetResult(5));
    // A source settles once. The second value is refused and the result stays 5 * 2 = 10.
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_EQ(trace.steps, 1);
    EXPECT_EQ(task.Result(), 10);
}

TEST(AsyncCases, CancellationEndsTheTaskBeforeOrDuringAWait) {
    struct Case {
        const char* name;
        int cancelAfterFrames;  // -1: before the task starts
        int stepsDone;
    };
    // In the last row the first of three frames ends the next-frame wait and counts one step, and
    // the cancel then hits the 1 s delay. In the other two rows no frame runs before the cancel,
    // so no step is counted.
    const Case cases[] = {{"before start", -1, 0}, {"during next-frame wait", 0, 0}, {"during delay", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        engine::testing::World w;
        CancellationTokenSource source;
        if (c.cancelAfterFrames < 0) source.Cancel();
        Task<> task = StepsWithToken(t, source.Token());
        if (c.cancelAfterFrames >= 0) {
            w.Frames(c.cancelAfterFrames);
            source.Cancel();
        }
        // Cancelling ends the wait at once: the frame is gone before any further frame runs.
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_TRUE(t.frameDestroyed);
        // 80 frames are 1.6 s, past the 1 s delay, so a wait that was still queued would resume
        // and add a step.
        w.Frames(80);
        EXPECT_EQ(t.steps, c.stepsDone);
    }
}

TEST_F(AsyncTest, CancellationCheckEndsTheTaskAsCancelledAndReachesItsAwaiter) {
    CancellationTokenSource source;
    Task<> checked = CheckThenStep(trace, source.Token());
    // The parent has no token of its own; it is cancelled through the task it awaits.
    Task<> parent = AwaitsTask(checked, other);
    source.Cancel();  // nobody waits with the token: only the check sees it
    EXPECT_FALSE(checked.IsCompleted());
    world.Frame();
    EXPECT_TRUE(checked.IsCanceled());
    EXPECT_TRUE(parent.IsCanceled());
    EXPECT_EQ(trace.steps + other.steps, 0);
    EXPECT_TRUE(trace.frameDestroyed);
    EXPECT_TRUE(other.frameDestroyed);

    Trace untouched;
    // The source is a temporary, gone before the check runs. Its token must still read as not
    // cancelled.
    Task<> runs = CheckThenStep(untouched, CancellationTokenSource().Token());
    world.Frame();
    EXPECT_TRUE(runs.IsSucceeded());
    EXPECT_EQ(untouched.steps, 1);
}

TEST_F(AsyncTest, OwnerDestructionSkipsTheRemainingStepsAndFreesTheFrame) {
    GameObject* castle = world.Create("Castle");
    // Nobody keeps the task, so the frame lives on by itself, bound to the castle. Four steps
    // leave one undone when the owner goes.
    StepEveryFrame(trace, 4).Forget(castle);
    world.Frames(2);
    EXPECT_EQ(trace.steps, 2);
    Destroy(castle);
    world.Frame();  // the object goes at the end of this frame, after its step
    EXPECT_EQ(trace.steps, 3);
    EXPECT_FALSE(trace.frameDestroyed);
    // The fourth step would fall in this frame. The loop finds the owner gone and frees the
    // coroutine instead, so the count stays 3.
    world.Frame();
    EXPECT_TRUE(trace.frameDestroyed);
    world.Frames(3);
    EXPECT_EQ(trace.steps, 3);
}

TEST_F(AsyncTest, OwnerBindingReachesTheTaskBeingAwaited) {
    GameObject* owner = world.Create("Owner");
    Task<> outer = StepsAroundInner(trace, other);
    // Only the outer task is bound, yet the inner one must stop too. Otherwise it would keep
    // stepping with nobody left to wait for it.
    outer.Forget(owner);
    world.Frames(2);
    DestroyImmediate(owner);
    world.Frames(3);
    // The outer count stops at 1 because a cancelled inner task skips the code after the await.
    EXPECT_EQ(trace.steps, 1);
    EXPECT_EQ(other.steps, 2);
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_TRUE(trace.frameDestroyed);
    EXPECT_TRUE(other.frameDestroyed);
}

TEST_F(AsyncTest, ForgetWithAnOwnerThatIsAlreadyGoneStopsAtOnce) {
    // The Ref outlives its object and simply reads as gone, so it can still be handed to Forget.
    Ref<GameObject> gone(world.Create("Gone"));
    DestroyImmediate(gone.Get());
    // The call has already run the body to its first wait, so there is a live frame for Forget to
    // destroy.
    Task<> task = StepEveryFrame(trace, 3);
    task.Forget(gone);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(trace.frameDestroyed);
    world.Frames(3);
    EXPECT_EQ(trace.steps, 0);
}

TEST_F(AsyncTest, ExceptionFaultsTheTaskLogsOnceAndTheLoopGoesOn) {
    Task<> early = Throws(false);
    EXPECT_TRUE(early.IsFaulted());
    EXPECT_EQ(early.Error(), "boom in task");
    // The first fault was captured too. Clearing it lets the error count below cover the second
    // part alone.
    Debug::ClearCaptured();

    Task<> parent = AwaitsThrower(trace);
    // Runs in the same frames as the failing pair, to show that the throw does not disturb other
    // coroutines.
    Task<> bystander = StepEveryFrame(other, 3);
    world.Frames(3);
    EXPECT_TRUE(parent.IsFaulted());
    EXPECT_EQ(parent.Error(), "boom in task");
    EXPECT_EQ(trace.steps, 0);
    EXPECT_TRUE(world.Logged(LogType::Error, "boom in task"));
    // The exception passes through two tasks, the thrower and its awaiter, but is reported once.
    EXPECT_EQ(world.ErrorCount(), 1);
    EXPECT_TRUE(bystander.IsSucceeded());
    EXPECT_EQ(other.steps, 3);
}

TEST(AsyncTeardown, WorldTornDownWithSuspendedTasksDestroysTheirFramesWithoutResuming) {
    // Traces and task handles sit outside the block, so the flags and end states can be read after
    // the world is gone.
    Trace next, delayed, source, routine, phases;
    Task<> a, b;
    Task<int> c;
    {
        engine::testing::World world;
        a = ForeverNextFrame(next);
        b = AwaitsTask(DelayedValue(100.f, 1), delayed);
        c = AwaitSource(TaskCompletionSource<int>(), source);
        auto* probe = world.Create("Probe")->AddComponent<PhaseProbe>();
        probe->trace = &phases;
        StartCoroutine(probe, RoutineLoop(routine));
        world.Frames(2);
        // The five are the endless task, the awaiting task and the delay it waits for, the task
        // waiting on a source, and the routine.
        EXPECT_EQ(world.engine().GetSystem<AsyncSystem>()->LiveFrameCount(), 5u);
    }
    for (Trace* t : {&next, &delayed, &source, &routine}) EXPECT_TRUE(t->frameDestroyed);
    // One step for each of the two frames. A third would mean that teardown resumed the coroutine
    // instead of destroying it.
    EXPECT_EQ(next.steps, 2);
    EXPECT_EQ(delayed.steps + source.steps, 0);
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_TRUE(c.IsCanceled());
}

namespace {

Routine YieldNull(Trace& trace) {
    ++trace.steps;
    co_yield nullptr;
    trace.frames.push_back(Time::frameCount());
}

// The step before the yield proves that the body started at once, and the frame number after it
// tells when the wait ended. The instruction is copied into the coroutine frame, so a temporary
// will do.
template <typename Instruction>
Routine YieldOnce(Trace& trace, Instruction instruction) {
    ++trace.steps;
    co_yield instruction;
    trace.frames.push_back(Time::frameCount());
}

Routine EndOfFrameFollow(Trace& trace) {
    for (;;) {
        co_yield WaitForEndOfFrame();
        trace.Mark("end");
    }
}

Routine FixedFollow(Trace& trace) {
    for (;;) {
        co_yield WaitForFixedUpdate();
        trace.Mark("fixedResume");
    }
}

// Waiting happens between the two marks, so with 2 frames from a start at 0 the log reads
// "childStart:0", "childEnd:2".
Routine Child(Trace& trace, int frames) {
    FrameGuard guard(trace.frameDestroyed);
    trace.Mark("childStart");
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    trace.Mark("childEnd");
}

// The child can be run by co_await or by co_yield, and the logs must come out the same. The end
// mark shows whether the parent resumes in the frame in which the child finishes.
Routine Parent(Trace& parent, Trace& child, bool useAwait) {
    FrameGuard guard(parent.frameDestroyed);
    parent.Mark("parentStart");
    if (useAwait)
        co_await Child(child, 2);
    else
        co_yield Child(child, 2);
    parent.Mark("parentEnd");
}

// The handle exists only once StartCoroutine has returned, so it is passed by address and read
// after the first yield. The pointed-to handle must outlive the routine.
Routine StopsItself(Trace& trace, RoutineHandle* self) {
    FrameGuard guard(trace.frameDestroyed);
    for (;;) {
        co_yield nullptr;
        ++trace.steps;
        // Called from inside the running body, which still goes on to its next yield. The stop
        // means that it is not resumed from there.
        if (trace.steps == 2) StopCoroutine(*self);
    }
}

Routine LongWait(Trace& trace) {
    FrameGuard guard(trace.frameDestroyed);
    co_yield WaitForSeconds(10.f);
    ++trace.steps;
}

Routine ThrowingRoutine() {
    co_yield nullptr;
    throw std::runtime_error("boom in routine");
}

}  // namespace

TEST(AsyncCases, RoutineWaitsResumeOnTheExpectedFrame) {
    struct Case {
        const char* name;
        std::function<Routine(Trace&)> make;
        float timeScale;
        std::optional<int> resumedAt;  // none: still waiting after 40 frames
    };
    const Case cases[] = {
        {"null", [](Trace& t) { return YieldNull(t); }, 1.f, 1},
        {"next frame", [](Trace& t) { return YieldOnce(t, WaitForNextFrame()); }, 1.f, 1},
        {"0.1 s", [](Trace& t) { return YieldOnce(t, WaitForSeconds(0.1f)); }, 1.f, 5},
        {"0.05 s", [](Trace& t) { return YieldOnce(t, WaitForSeconds(0.05f)); }, 1.f, 3},
        {"0 s", [](Trace& t) { return YieldOnce(t, WaitForSeconds(0.f)); }, 1.f, 1},
        {"0.1 s at half speed", [](Trace& t) { return YieldOnce(t, WaitForSeconds(0.1f)); }, 0.5f, 10},
        {"0.1 s paused", [](Trace& t) { return YieldOnce(t, WaitForSeconds(0.1f)); }, 0.f, std::nullopt},
        {"0.1 s real paused", [](Trace& t) { return YieldOnce(t, WaitForSecondsRealtime(0.1f)); }, 0.f, 5},
        {"0.1 s real fast", [](Trace& t) { return YieldOnce(t, WaitForSecondsRealtime(0.1f)); }, 3.f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        engine::testing::World w;
        Time::SetTimeScale(c.timeScale);
        auto* probe = w.Create("Probe")->AddComponent<PhaseProbe>();
        probe->trace = &t;
        RoutineHandle handle = StartCoroutine(probe, c.make(t));
        EXPECT_EQ(t.steps, 1);  // ran up to its yield inside StartCoroutine
        // Ends at the first resume. 40 frames are 0.8 s of real time, well past the 0.1 s of the
        // rows that must still be waiting.
        for (int i = 0; i < 40 && t.frames.empty(); ++i) w.Frame();
        if (c.resumedAt) {
            EXPECT_EQ(t.frames, (std::vector<int>{*c.resumedAt}));
            EXPECT_FALSE(handle.IsRunning());
        } else {
            EXPECT_TRUE(t.frames.empty());
            EXPECT_TRUE(handle.IsRunning());
        }
    }
}

TEST(AsyncCases, RoutineStopsForGoodWhenItsOwnerGoesAway) {
    struct Case {
        const char* name;
        std::function<void(PhaseProbe*, const RoutineHandle&)> act;
        // Reverses the act where that is possible, to show that enabling the owner again does not
        // revive a stopped routine. It is empty for the rows with nothing to switch back on.
        std::function<void(PhaseProbe*)> undo;
        int stepsLeft;  // a deferred destroy lets the step of that same frame run
    };
    const Case cases[] = {
        {"disabled", [](PhaseProbe* p, const RoutineHandle&) { p->SetEnabled(false); },
         [](PhaseProbe* p) { p->SetEnabled(true); }, 4},
        {"object deactivated", [](PhaseProbe* p, const RoutineHandle&) { p->gameObject()->SetActive(false); },
         [](PhaseProbe* p) { p->gameObject()->SetActive(true); }, 4},
        {"parent deactivated",
         [](PhaseProbe* p, const RoutineHandle&) { p->transform()->parent()->gameObject()->SetActive(false); },
         [](PhaseProbe* p) { p->transform()->parent()->gameObject()->SetActive(true); }, 4},
        {"object destroyed", [](PhaseProbe* p, const RoutineHandle&) { Destroy(p->gameObject()); }, nullptr, 5},
        {"component destroyed", [](PhaseProbe* p, const RoutineHandle&) { DestroyImmediate(p); }, nullptr, 4},
        {"StopCoroutine", [](PhaseProbe*, const RoutineHandle& h) { StopCoroutine(h); }, nullptr, 4},
        {"StopAllCoroutines", [](PhaseProbe* p, const RoutineHandle&) { StopAllCoroutines(p); }, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        engine::testing::World w;
        GameObject* root = w.Create("Root");
        auto* probe = w.Create("Probe", root->transform())->AddComponent<PhaseProbe>();
        probe->trace = &t;
        RoutineHandle handle = StartCoroutine(probe, RoutineLoop(t));
        w.Frames(3);
        // One step inside StartCoroutine and one in each of three frames.
        EXPECT_EQ(t.steps, 4);
        c.act(probe, handle);
        // Two frames, because a deferred destroy takes effect at the end of the first and the
        // routine is freed in the second.
        w.Frames(2);
        EXPECT_TRUE(t.frameDestroyed);
        EXPECT_FALSE(handle.IsRunning());
        if (c.undo) c.undo(probe);
        w.Frames(3);
        EXPECT_EQ(t.steps, c.stepsLeft);
    }
}

TEST_F(AsyncTest, FramesWaitingLongAreFreedInTheFrameAfterTheirOwnerWentAway) {
    PhaseProbe* probe = MakeProbe(other);
    // Both waits last 10 s, so a frame freed this early was freed because of its owner and not
    // because its time was up.
    StartCoroutine(probe, LongWait(trace));
    Trace& task = third;
    LongDelay(task).Forget(probe);
    world.Frame();
    probe->SetEnabled(false);
    world.Frame();
    EXPECT_TRUE(trace.frameDestroyed);
    EXPECT_FALSE(task.frameDestroyed);  // a task's binding is to destruction only
    Destroy(probe->gameObject());
    // The object goes at the end of the first frame, and the second one frees the task.
    world.Frames(2);
    EXPECT_TRUE(task.frameDestroyed);
    EXPECT_EQ(trace.steps + task.steps, 0);
}

TEST_F(AsyncTest, StopAllCoroutinesLeavesOtherOwnersAlone) {
    PhaseProbe* a = MakeProbe(trace, "A");
    PhaseProbe* b = MakeProbe(other, "B");
    RoutineHandle ha = StartCoroutine(a, RoutineLoop(trace));
    RoutineHandle hb = StartCoroutine(b, RoutineLoop(other));
    StopAllCoroutines(a);
    world.Frames(2);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
    // Stopped before any frame ran, so only the step inside StartCoroutine counts. The other
    // routine adds two frames to reach 3.
    EXPECT_EQ(trace.steps, 1);
    EXPECT_EQ(other.steps, 3);
}

TEST_F(AsyncTest, RoutineThatStopsItselfIsNeverResumedAgain) {
    PhaseProbe* probe = MakeProbe(other);
    RoutineHandle handle;
    // The address is taken while the handle is still empty. It is filled when this call returns,
    // before the first frame in which the body reads it.
    handle = StartCoroutine(probe, StopsItself(trace, &handle));
    world.Frames(5);
    EXPECT_EQ(trace.steps, 2);
    EXPECT_TRUE(trace.frameDestroyed);
    EXPECT_TRUE(handle.Status() == TaskStatus::Canceled);
}

TEST(AsyncCases, StartingOnAnOwnerThatCannotRunIsRefusedWithoutRunningTheBody) {
    struct Case {
        const char* name;
        std::function<void(PhaseProbe*)> prepare;
    };
    const Case cases[] = {
        {"inactive object", [](PhaseProbe* p) { p->gameObject()->SetActive(false); }},
        {"disabled component", [](PhaseProbe* p) { p->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        engine::testing::World w;
        auto* probe = w.Create("Gate")->AddComponent<PhaseProbe>();
        probe->trace = &t;
        c.prepare(probe);
        // Creating the routine runs none of its body, so a refusal leaves no step behind, and its
        // frame is released again.
        RoutineHandle handle = StartCoroutine(probe, RoutineLoop(t));
        EXPECT_FALSE(handle);
        EXPECT_EQ(t.steps, 0);
        EXPECT_TRUE(w.Logged(LogType::Error, "'Gate' is inactive or disabled"));
        EXPECT_EQ(w.engine().GetSystem<AsyncSystem>()->LiveFrameCount(), 0u);
    }
    Trace never;
    engine::testing::World w;
    // With no owner there is no object name to report, so this message differs from the one above.
    StartCoroutine(nullptr, RoutineLoop(never));
    EXPECT_EQ(never.steps, 0);
    EXPECT_TRUE(w.Logged(LogType::Error, "StartCoroutine: the owner is missing"));
}

TEST_F(AsyncTest, EndOfFrameRoutineRunsAfterLateUpdateFromItsFirstFrame) {
    PhaseProbe* probe = MakeProbe(trace);
    probe->onUpdate = [](PhaseProbe& p) {
        // Unlike a next-frame wait, an end-of-frame wait asked in Update ends in that same frame,
        // which gives "end:2".
        if (Time::frameCount() == 2) StartCoroutine(&p, EndOfFrameFollow(*p.trace));
    };
    world.Frames(3);
    EXPECT_EQ(trace.log, (std::vector<std::string>{"Update:1", "Late:1", "Update:2", "Late:2", "end:2", "Update:3",
                                                   "Late:3", "end:3"}));
}

TEST(AsyncFixed, FixedUpdateRoutineResumesAfterEachFixedStep) {
    Trace trace;
    // Each 0.04 s frame holds two fixed steps, so the test can see whether the routine resumes
    // after each step or once per frame.
    engine::testing::World world(engine::testing::WorldOptions{.frameTime = 0.04f});
    auto* probe = world.Create("Probe")->AddComponent<PhaseProbe>();
    probe->trace = &trace;
    probe->logFixed = true;
    StartCoroutine(probe, FixedFollow(trace));
    world.Frame();
    EXPECT_EQ(trace.log,
              (std::vector<std::string>{"Fixed:1", "fixedResume:1", "Fixed:1", "fixedResume:1", "Update:1", "Late:1"}));
    trace.log.clear();
    // Stopped time yields no fixed steps, so the routine stays suspended while Update and
    // LateUpdate go on.
    Time::SetTimeScale(0.f);
    world.Frame();
    EXPECT_EQ(trace.log, (std::vector<std::string>{"Update:2", "Late:2"}));
}

TEST(AsyncCases, NestedRoutineRunsInsideItsParent) {
    for (bool useAwait : {false, true}) {
        SCOPED_TRACE(useAwait ? "co_await" : "co_yield");
        Trace parent, child, phases;
        engine::testing::World w;
        auto* probe = w.Create("Probe")->AddComponent<PhaseProbe>();
        probe->trace = &phases;
        RoutineHandle handle = StartCoroutine(probe, Parent(parent, child, useAwait));
        // The child begins inside StartCoroutine, before any frame, because starting the parent
        // runs straight on into it.
        EXPECT_EQ(child.log, (std::vector<std::string>{"childStart:0"}));
        w.Frames(3);
        EXPECT_EQ(child.log, (std::vector<std::string>{"childStart:0", "childEnd:2"}));
        // The parent ends in frame 2 together with its child, so nesting costs no extra frame.
        EXPECT_EQ(parent.log, (std::vector<std::string>{"parentStart:0", "parentEnd:2"}));
        EXPECT_TRUE(handle.Status() == TaskStatus::Succeeded);
    }
}

TEST_F(AsyncTest, StoppingTheParentStopsTheNestedRoutine) {
    // This trace dies before the fixture's world. That is fine only because the stop below
    // destroys the child's frame while the trace still exists.
    Trace child;
    PhaseProbe* probe = MakeProbe(other);
    RoutineHandle handle = StartCoroutine(probe, Parent(trace, child, false));
    world.Frame();
    StopCoroutine(handle);
    // Both frames are gone as soon as the stop returns; no further frame is needed.
    EXPECT_TRUE(child.frameDestroyed);
    EXPECT_TRUE(trace.frameDestroyed);
    world.Frames(3);
    EXPECT_EQ(child.log, (std::vector<std::string>{"childStart:0"}));
    EXPECT_EQ(trace.log, (std::vector<std::string>{"parentStart:0"}));
}

TEST_F(AsyncTest, RoutineExceptionIsLoggedWithItsOwnerAndEndsOnlyThatRoutine) {
    PhaseProbe* probe = MakeProbe(other, "Thrower");
    RoutineHandle bad = StartCoroutine(probe, ThrowingRoutine());
    // Shares its owner with the failing routine, so it shows that a fault does not stop the
    // owner's other routines.
    RoutineHandle good = StartCoroutine(probe, RoutineLoop(trace));
    world.Frames(3);
    EXPECT_TRUE(bad.Status() == TaskStatus::Faulted);
    EXPECT_TRUE(world.Logged(LogType::Error, "routine on 'Thrower': boom in routine"));
    EXPECT_TRUE(good.IsRunning());
    EXPECT_EQ(trace.steps, 4);
}
