/*
 * Runs tweens, sequences, delayed calls and invokes inside a test world, frame by frame, and
 * checks the values, callbacks and handles they leave behind. A default frame lasts 0.02 s, so
 * frame counts translate directly into tween time: a linear 0 to 10 tween over 1 s gains 0.2 per
 * frame. Several tests are tables whose rows each get a new world. Tween and time scales are set
 * through static calls rather than on a world, so a test that loops over rows has to put them back
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/testing/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Invoker.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

using engine::Ease;
using engine::LinkBehaviour;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector3;

namespace {

// One frame of a chosen real length (the scaled step follows Time's scale).
void Step(engine::testing::World& world, float dt) {
    // The clock moves first and by the same length, so whatever reads it during the frame already
    // sees that time as passed.
    world.clock().Advance(dt);
    world.engine().Frame(dt);
}

// A float the tests tween, with its getter and setter.
struct Value {
    float v = 0.f;
    // The getter and the setter capture this object's address, so a Value must outlive the tweens
    // made on it and must not move in memory while they run.
    std::function<float()> Get() {
        return [this] { return v; };
    }
    std::function<void(float)> Set() {
        return [this](float x) { v = x; };
    }
};

// A linear 0 -> 10 tween over `duration`.
TweenHandle Linear10(Value& value, float duration) {
    // The ease is set explicitly because the default curve is not linear, and the frame-by-frame
    // numbers in these tests need equal steps: over 0.1 s each frame adds 2, over 0.2 s it adds 1.
    return Tween::To(value.Get(), value.Set(), 10.f, duration).SetEase(Ease::Linear);
}

// An empty component, enough to stand as the owner in links and invokes.
class Owner : public engine::Behaviour {};

}  // namespace

TEST(TweenDelayedCall, FiresOnTheFirstUpdateWhereTheDelayHasPassed) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        std::vector<float> frames;  // real length of each frame
        std::vector<int> fires;     // 1-based frames where the call runs
    };
    // A call runs in the first frame whose summed time reaches the delay: 0.05 s is passed at 0.06
    // s, in frame 3. The endless loop ends at 0.05, 0.10, 0.15 and 0.20 s, hence frames 3, 5, 8
    // and 10; counting anew from the firing frame would drift to 3, 6 and 9. After a 1 s frame the
    // missed ends collapse into one call, and the next end, 1.1 s, falls in frame 6.
    const std::vector<Case> cases = {
        {"zero delay waits for the first update", 0.f, 1, {0.02f, 0.02f}, {1}},
        {"fractional delay", 0.05f, 1, std::vector<float>(5, 0.02f), {3}},
        {"delay that the frames sum to exactly", 0.1f, 1, std::vector<float>(8, 0.02f), {5}},
        {"endless loop keeps its phase", 0.05f, -1, std::vector<float>(10, 0.02f), {3, 5, 8, 10}},
        {"a huge frame fires an endless loop once", 0.1f, -1, {1.f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f}, {1, 6}},
        {"a huge frame finishes a counted loop on time", 0.1f, 3, {1.f, 0.02f, 0.02f}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        std::vector<int> fired;
        int frame = 0;
        // Unscaled, so the huge frames are not clipped to the longest scaled step.
        Tween::DelayedCall(
            c.delay, [&] { fired.push_back(frame); }, true)
            .SetLoops(c.loops);
        EXPECT_TRUE(fired.empty()) << "never inside the call that makes it";
        for (float dt : c.frames) {
            // Counted up before the step, so a call made during the frame records that frame's own
            // number.
            ++frame;
            Step(world, dt);
        }
        EXPECT_EQ(fired, c.fires);
    }
}

TEST(TweenKill, NeverCompletesRunsTheKillCallbackOnceAndIsSafeAnywhere) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle)> killAfterTwoFrames;  // runs between frames
        bool killInsideOwnUpdate;
        bool complete;
        int completions;
        float finalValue;
    };
    // Two frames of a 0.2 s tween bring the value to 2, which a plain kill leaves as it is, while
    // a kill that completes jumps to 10 first.
    const std::vector<Case> cases = {
        {"kill", [](TweenHandle h) { h.Kill(); }, false, false, 0, 2.f},
        {"kill twice",
         [](TweenHandle h) {
             h.Kill();
             h.Kill();
             // This call asks for completion, but the tween is already dead, so it must neither
             // run the completion callback nor move the value on from 2.
             h.Kill(true);
         },
         false, false, 0, 2.f},
        {"kill and complete", [](TweenHandle h) { h.Kill(true); }, false, true, 1, 10.f},
        {"kill from its own update", nullptr, true, false, 0, 2.f},
        {"kill and complete from its own update", nullptr, true, true, 1, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Value value;
        int completions = 0, kills = 0, updates = 0;
        std::vector<std::string> order;
        TweenHandle h = Linear10(value, 0.2f);
        h.OnComplete([&] {
             ++completions;
             order.push_back("complete");
         }).OnKill([&] {
            ++kills;
            order.push_back("kill");
        });
        if (c.killInsideOwnUpdate)
            h.OnUpdate([&, h] {
                // The second update is the point where the value stands at 2, so killing here has
                // to end with the same numbers as killing between frames.
                if (++updates == 2) h.Kill(c.complete);
            });
        world.Frames(2);
        if (c.killAfterTwoFrames) c.killAfterTwoFrames(h);
        // Enough frames to finish the 0.2 s tween twice over, so a kill that did not take would
        // show as a value of 10 and an extra completion.
        world.Frames(20);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_NEAR(value.v, c.finalValue, 1e-4f);
        if (c.complete) {
            EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
        }
    }
}

// A handle names a slot by index, and slots are used again. After reuse the index alone can't tell
// the old tween from the new one, so the rest of the id has to, or an old handle would steer a
// stranger's tween.
TEST(TweenKill, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    engine::testing::World world;
    Value a, b;
    TweenHandle old = Linear10(a, 1.f);
    old.Kill();
    world.Frame();  // the killed slot goes back to the pool
    TweenHandle fresh = Linear10(b, 1.f);
    ASSERT_EQ(fresh.id().index, old.id().index) << "the test needs the slot to be reused";
    // Each of these calls would show on b if it got through: a kill or a pause would hold it at 0
    // and the jump would put it at 10, where one undisturbed frame gives 0.2.
    old.Kill();
    old.Pause();
    old.Goto(1.f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(TweenHandle().IsActive());
    // A handle that was never given a tween must take a call and do nothing, like a stale one.
    TweenHandle().Kill(true);
    world.Frame();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_NEAR(b.v, 0.2f, 1e-4f);
}

TEST(TweenLifetime, AutoKillsAfterCompletingUnlessKept) {
    engine::testing::World world;
    Value autoValue, keptValue;
    int autoKills = 0, keptKills = 0, keptCompletions = 0;
    TweenHandle autoKilled = Linear10(autoValue, 0.1f).OnKill([&] { ++autoKills; });
    TweenHandle kept = Linear10(keptValue, 0.1f).SetAutoKill(false).OnKill([&] { ++keptKills; }).OnComplete([&] {
        ++keptCompletions;
    });
    // Five frames are exactly the 0.1 s both tweens last, so both have just completed; the kept
    // one stays active but no longer plays.
    world.Frames(5);
    EXPECT_FALSE(autoKilled.IsActive());
    EXPECT_EQ(autoKills, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_EQ(keptKills, 0);

    kept.Restart();
    EXPECT_FLOAT_EQ(keptValue.v, 0.f) << "restart rewinds at once";
    world.Frame();
    EXPECT_NEAR(keptValue.v, 2.f, 1e-4f);
    // One frame has passed since the restart, so these four end the second run and bring the
    // completions to two.
    world.Frames(4);
    EXPECT_EQ(keptCompletions, 2);
    kept.Kill();
    // No frame lies between the kill and this check, so the kill callback must run inside Kill.
    EXPECT_EQ(keptKills, 1);
}

TEST(TweenLifetime, KeptPausedDelayedCallFiresOnlyWhenRestarted) {
    engine::testing::World world;
    int shots = 0;
    // Auto-kill is off so that the call outlives its own firing; otherwise the first shot would
    // end the tween and the later restarts would have nothing to act on.
    TweenHandle shot = Tween::DelayedCall(0.1f, [&] { ++shots; }).SetAutoKill(false).Pause();
    world.Frames(10);
    EXPECT_EQ(shots, 0);
    for (int round = 1; round <= 3; ++round) {
        shot.Restart();
        // Four frames make 0.08 s, still short of the 0.1 s delay, and the fifth reaches it. Each
        // round would fire early if a restart kept time from the round before.
        world.Frames(4);
        EXPECT_EQ(shots, round - 1) << "round " << round;
        world.Frame();
        EXPECT_EQ(shots, round) << "round " << round;
    }
    EXPECT_TRUE(shot.IsActive());
}

TEST(TweenLifetime, PausedTweensHoldAndPlayResumesWithOnPlay) {
    engine::testing::World world;
    Value value;
    int plays = 0, pauses = 0;
    TweenHandle h = Linear10(value, 1.f).OnPlay([&] { ++plays; }).OnPause([&] { ++pauses; }).Pause();
    EXPECT_EQ(pauses, 0) << "a tween that never played is not paused from playing";
    world.Frames(5);
    EXPECT_FLOAT_EQ(value.v, 0.f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    EXPECT_EQ(plays, 0) << "OnPlay runs when it moves, not inside Play";
    world.Frame();
    EXPECT_EQ(plays, 1);
    EXPECT_NEAR(value.v, 0.2f, 1e-4f);
    // This time the tween was playing, so the pause is reported, unlike the one made before its
    // first frame.
    h.TogglePause();
    EXPECT_EQ(pauses, 1);
    world.Frames(3);
    EXPECT_NEAR(value.v, 0.2f, 1e-4f);
    // Jumping moves the value at once, without a frame: 0.5 s into a 1 s tween is 5. It must not
    // set the paused tween playing again.
    h.Goto(0.5f);
    EXPECT_NEAR(value.v, 5.f, 1e-4f);
    EXPECT_NEAR(h.ElapsedPercentage(), 0.5f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
}

// Two scales meet here. The engine's scale shapes the frame's delta unless the tween is unscaled,
// and the tween scale then multiplies whichever delta was chosen. Five frames give 0.1 s and so a
// value of 1; half of either scale gives 0.5 for a scaled tween.
TEST(TweenTime, StepIsTheTweensDeltaTimesTheGlobalTweenScale) {
    struct Case {
        const char* name;
        float tweenScale;
        float engineScale;
        bool unscaled;
        float expected;  // value after 5 frames of 0.02 s on a linear 0..10 over 1 s
    };
    const std::vector<Case> cases = {
        {"normal", 1.f, 1.f, false, 1.f},
        {"tween scale halves", 0.5f, 1.f, false, 0.5f},
        {"global pause holds scaled", 0.f, 1.f, false, 0.f},
        {"global pause holds unscaled too", 0.f, 1.f, true, 0.f},
        {"engine time stopped holds scaled", 1.f, 0.f, false, 0.f},
        {"engine time stopped leaves unscaled", 1.f, 0.f, true, 1.f},
        {"engine slow motion leaves unscaled", 1.f, 0.25f, true, 1.f},
        {"engine slow motion slows scaled", 1.f, 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Value value;
        int delayed = 0;
        Tween::SetTimeScale(c.tweenScale);
        engine::Time::SetTimeScale(c.engineScale);
        Linear10(value, 1.f).SetUpdate(c.unscaled);
        Tween::DelayedCall(
            0.f, [&] { ++delayed; }, c.unscaled);
        world.Frames(5);
        EXPECT_NEAR(value.v, c.expected, 1e-4f);
        // Even a call without delay needs an update whose step is above zero, so a scale of 0 that
        // applies to it holds it back instead of letting it fire at once.
        EXPECT_EQ(delayed, c.expected > 0.f ? 1 : 0);
        // The scales go back to 1 so that the next row starts clean of this one, and the extra
        // frame below then lets a held call run. A call that already fired must stay at one.
        Tween::SetTimeScale(1.f);
        engine::Time::SetTimeScale(1.f);
        world.Frame();
        EXPECT_EQ(delayed, 1) << "resumes once the scales are back";
    }
}

// The action comes at 0.08 s, one frame before the 0.1 s call is due, so each row decides whether
// that last step still runs. A call stopped by its link counts as killed but not as completed.
TEST(TweenLink, OwnerGoneMeansPendingStepsNeverRun) {
    enum class Action { Destroy, Deactivate, DeactivateAndReactivate, DeactivateParent, DisableComponent };
    struct Case {
        const char* name;
        bool linkComponent;
        LinkBehaviour behaviour;
        Action action;
        bool fires;
    };
    // Deactivating and reactivating between two updates must still kill: looking at the owner's
    // state just at the next update would find it active and miss the change. A pause link on a
    // destroyed owner has to end the tween too, as nothing could ever resume it.
    const std::vector<Case> cases = {
        {"destroyed owner", false, LinkBehaviour::KillOnDestroy, Action::Destroy, false},
        {"destroyed component owner", true, LinkBehaviour::KillOnDestroy, Action::Destroy, false},
        {"deactivation does not kill by default", false, LinkBehaviour::KillOnDestroy, Action::Deactivate, true},
        {"kill on disable, deactivated", false, LinkBehaviour::KillOnDisable, Action::Deactivate, false},
        {"kill on disable, back on before the update", false, LinkBehaviour::KillOnDisable,
         Action::DeactivateAndReactivate, false},
        {"kill on disable, parent deactivated", false, LinkBehaviour::KillOnDisable, Action::DeactivateParent, false},
        {"kill on disable, component disabled", true, LinkBehaviour::KillOnDisable, Action::DisableComponent, false},
        {"destroyed owner with a pause link", false, LinkBehaviour::PauseOnDisable, Action::Destroy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::GameObject* parent = world.Create("Parent");
        engine::GameObject* go = world.Create("Owner", parent->transform());
        Owner* owner = go->AddComponent<Owner>();
        int fired = 0, completed = 0, killed = 0;
        TweenHandle h =
            Tween::DelayedCall(0.1f, [&] { ++fired; }).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
        // A link to the component also reacts to that component being disabled on its own, while
        // its game object stays active.
        if (c.linkComponent)
            h.SetLink(owner, c.behaviour);
        else
            h.SetLink(go, c.behaviour);
        world.Frames(4);
        switch (c.action) {
            // The two branches have different pointer types, so one is cast to the shared base to
            // give the conditional a common type.
            case Action::Destroy: engine::Destroy(c.linkComponent ? static_cast<engine::Object*>(owner) : go); break;
            case Action::Deactivate: go->SetActive(false); break;
            case Action::DeactivateAndReactivate:
                go->SetActive(false);
                go->SetActive(true);
                break;
            case Action::DeactivateParent: parent->SetActive(false); break;
            case Action::DisableComponent: owner->SetEnabled(false); break;
        }
        world.Frames(5);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        EXPECT_EQ(completed, c.fires ? 1 : 0);
        // One kill in every row, whether it comes from the link when the owner went or from
        // auto-kill after the call fired.
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

// Time spent inactive is not caught up: one frame gives 0.2, ten held frames add nothing, and the
// next active frame gives 0.4 rather than 2.4.
TEST(TweenLink, PlayOnEnableHoldsWhileTheOwnerIsInactive) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Owner");
    Value value;
    Linear10(value, 1.f).SetLink(go, LinkBehaviour::PauseOnDisablePlayOnEnable);
    world.Frame();
    go->SetActive(false);
    world.Frames(10);
    EXPECT_NEAR(value.v, 0.2f, 1e-4f);
    go->SetActive(true);
    world.Frame();
    EXPECT_NEAR(value.v, 0.4f, 1e-4f);
}

TEST(TweenTarget, DestroyedTransformEndsItsTweenWithoutCompleting) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Mover");
    int completed = 0, killed = 0;
    TweenHandle h =
        Tween::Move(go->transform(), Vector3(5, 0, 0), 0.2f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    world.Frames(2);
    // No link is set here, so the tween itself has to notice that its target is gone. It stops at
    // 0.04 s of 0.2 s, which is why the completion must not run while the kill callback must.
    engine::DestroyImmediate(go);
    world.Frames(20);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

// Each call that ends tweens returns how many it ended. The tweens here are found in three ways,
// by target transform, by text id and by number, and a search by one must leave the others
// running.
TEST(TweenTarget, KillCompleteAndIsTweeningByTargetAndId) {
    engine::testing::World world;
    engine::GameObject* a = world.Create("A");
    engine::GameObject* b = world.Create("B");
    Value idValue, otherValue;
    int aCompletions = 0, idKills = 0;
    Tween::Move(a->transform(), Vector3(1, 0, 0), 1.f).OnComplete([&] { ++aCompletions; });
    Tween::Scale(a->transform(), 2.f, 1.f).OnComplete([&] { ++aCompletions; });
    Tween::Move(b->transform(), Vector3(1, 0, 0), 1.f);
    Linear10(idValue, 1.f).SetId("hud").OnKill([&] { ++idKills; });
    Linear10(otherValue, 1.f).SetId(7);
    world.Frame();

    EXPECT_TRUE(Tween::IsTweening(a->transform()));
    // Both the move and the scale belong to this transform, so both count, and completing them
    // puts the exact end values in place without another frame.
    EXPECT_EQ(Tween::Complete(a->transform()), 2);
    EXPECT_EQ(aCompletions, 2);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(a->transform()->localScale(), Vector3(2.f));
    EXPECT_FALSE(Tween::IsTweening(a->transform()));

    EXPECT_EQ(Tween::Kill("hud"), 1);
    EXPECT_EQ(idKills, 1);
    EXPECT_FALSE(Tween::IsTweening("hud"));
    // Passing true completes before killing, so b lands on its target although it had run for a
    // single frame.
    EXPECT_EQ(Tween::Kill(b->transform(), true), 1);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(Tween::KillById(7), 1);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);

    // Three tweens exist after this, but one is owned by the sequence, so two are left to count:
    // the loose tween and the sequence.
    Linear10(idValue, 1.f);
    Tween::CreateSequence().Append(Linear10(otherValue, 1.f));
    EXPECT_EQ(Tween::KillAll(), 2) << "a nested tween goes with its sequence, not on its own";
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST(TweenSequence, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    engine::testing::World world;
    Value a, b, c, d;
    std::vector<std::string> log;
    int frame = 0;
    auto note = [&](const std::string& what) {
        // The text is captured by value because the callback runs long after this call returned,
        // while the log and the frame number are shared by reference.
        return [&log, &frame, what] { log.push_back(std::to_string(frame) + ":" + what); };
    };
    Sequence s = Tween::CreateSequence();
    s.Append(Linear10(a, 0.1f).OnComplete(note("a done")))
        .Join(Linear10(b, 0.2f).OnComplete(note("b done")))
        .AppendInterval(0.1f)
        .AppendCallback(note("callback"))
        .Append(Linear10(c, 0.1f).OnStart(note("c start")).OnComplete(note("c done")))
        .Insert(0.05f, Linear10(d, 0.05f).OnStart(note("d start")).OnComplete(note("d done")))
        .InsertCallback(0.15f, note("inserted callback"))
        .OnComplete(note("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
    // Each log entry carries the frame whose summed time first reaches its place: 0.05 s is passed
    // in frame 3 at 0.06 s, 0.15 s in frame 8 at 0.16 s. The loop runs five frames past the end so
    // that anything called late or twice would be logged.
    for (frame = 1; frame <= 25; ++frame) {
        world.Frame();
        if (frame == 5) {
            // At 0.1 s the first tween is done, the joined one is halfway, and c must still be
            // untouched since its turn comes at 0.3 s.
            EXPECT_NEAR(a.v, 10.f, 1e-4f);
            EXPECT_NEAR(b.v, 5.f, 1e-3f);
            EXPECT_FLOAT_EQ(c.v, 0.f);
        }
    }
    EXPECT_EQ(log, (std::vector<std::string>{"3:d start", "5:a done", "5:d done", "8:inserted callback", "10:b done",
                                             "15:callback", "15:c start", "20:c done", "20:sequence done"}));
    EXPECT_FLOAT_EQ(c.v, 10.f);
    EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, PrependPushesEverythingLater) {
    engine::testing::World world;
    Value a, b;
    int aStartFrame = 0, frame = 0;
    Sequence s = Tween::CreateSequence();
    // Each prepend shifts what is already there: b pushes a to 0.2 s, then the interval pushes b
    // to 0.1 s and a to 0.3 s, which is frame 15. The total is 0.1 + 0.2 + 0.1 s.
    s.Append(Linear10(a, 0.1f).OnStart([&] { aStartFrame = frame; })).Prepend(Linear10(b, 0.2f)).PrependInterval(0.1f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
    for (frame = 1; frame <= 20; ++frame) world.Frame();
    EXPECT_EQ(aStartFrame, 15);
    EXPECT_FLOAT_EQ(a.v, 10.f);
    EXPECT_FLOAT_EQ(b.v, 10.f);
}

TEST(TweenSequence, CannotChangeOnceStartedNorTakeAStartedTween) {
    engine::testing::World world;
    Value a, b;
    TweenHandle running = Linear10(a, 1.f);
    Sequence s = Tween::CreateSequence();
    s.Append(Linear10(b, 0.1f));
    // This frame starts both the loose tween and the sequence, which closes the sequence to
    // additions and bars the tween from being nested.
    world.Frame();
    s.Append(Linear10(b, 0.1f));
    // The refused tween leaves the length as it was, where accepting it would give 0.2 s. The
    // other sequence likewise stays empty at 0.
    EXPECT_FLOAT_EQ(s.Duration(), 0.1f);
    Sequence other = Tween::CreateSequence();
    other.Append(running);
    EXPECT_FLOAT_EQ(other.Duration(), 0.f);
    EXPECT_TRUE(world.Logged(engine::LogType::Warning, "Sequence"));
}

TEST(TweenLoops, RestartYoyoAndIncrementalOnTweensAndSequences) {
    struct Case {
        const char* name;
        LoopType type;
        bool inSequence;
        float atFrame2, atFrame5, atFrame7, atFrame10;  // 0.1 s loops, 2 of them, linear 0..10
        int endCallbacks;                               // a yoyo turns at the end once
    };
    // Frame 5 lies on the seam between the two loops: restart is already back at 0, while yoyo and
    // incremental stand at 10. Frame 7 is 0.04 s into the second loop, so restart shows 4, yoyo
    // comes back down to 6 and incremental builds on the first loop to 14. Frame 10 is the end,
    // where a yoyo of two loops rests on its start value.
    const std::vector<Case> cases = {
        {"restart", LoopType::Restart, false, 4.f, 0.f, 4.f, 10.f, 0},
        {"yoyo", LoopType::Yoyo, false, 4.f, 10.f, 6.f, 0.f, 0},
        {"incremental", LoopType::Incremental, false, 4.f, 10.f, 14.f, 20.f, 0},
        {"sequence restart", LoopType::Restart, true, 4.f, 0.f, 4.f, 10.f, 2},
        {"sequence yoyo", LoopType::Yoyo, true, 4.f, 10.f, 6.f, 0.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Value value;
        int steps = 0, completions = 0, midCallbacks = 0, startCallbacks = 0, endCallbacks = 0;
        TweenHandle looped;
        if (c.inSequence) {
            Sequence s = Tween::CreateSequence();
            s.Append(Linear10(value, 0.1f))
                .InsertCallback(0.05f, [&] { ++midCallbacks; })
                .PrependCallback([&] { ++startCallbacks; })
                .AppendCallback([&] { ++endCallbacks; });
            // The sequence is kept as a plain tween handle from here on, so the callbacks and
            // checks below serve both kinds.
            looped = s.SetLoops(2, c.type);
        } else {
            looped = Linear10(value, 0.1f).SetLoops(2, c.type);
        }
        looped.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        const std::vector<std::pair<int, float>> checks = {
            {2, c.atFrame2}, {5, c.atFrame5}, {7, c.atFrame7}, {10, c.atFrame10}};
        int frame = 0;
        for (auto [at, expected] : checks) {
            // Frames can't be taken back, so the checks must be listed in rising frame order.
            while (frame < at) {
                world.Frame();
                ++frame;
            }
            EXPECT_NEAR(value.v, expected, 1e-3f) << "frame " << at;
        }
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 1);
        if (c.inSequence) {
            // The callback in the middle is crossed once in each loop, on the way back of a yoyo
            // as well.
            EXPECT_EQ(midCallbacks, 2);
            EXPECT_EQ(startCallbacks, 2) << "once per loop, forwards or backwards";
            EXPECT_EQ(endCallbacks, c.endCallbacks);
        }
    }
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The enum is walked by number from its first curve to its last one, so this relies on the
    // values being consecutive, and a curve added after InOutBounce would be passed over until the
    // bound is moved.
    for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i) {
        const Ease e = Ease(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(engine::EaseValue(e, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(engine::EaseValue(e, 1.f), 1.f, 1e-5f);
    }
    // One point per curve where it is far from linear, so a curve swapped for another that agrees at
    // 0, 0.5 and 1 (a sine made linear, a Back without its overshoot) shows. Symmetric curves pass
    // 0.5 at 0.5, so they are taken at a quarter.
    struct Mid {
        Ease ease;
        float t, expected;
    };
    // For example InOutQuad at a quarter is 2 * 0.25 * 0.25 = 0.125, clearly off the linear 0.25,
    // whereas at a half it would be 0.5 like a straight line.
    const std::vector<Mid> mids = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.25f, 0.005524272f},
        {Ease::OutExpo, 0.25f, 0.8232233f},
        {Ease::InOutExpo, 0.1f, 0.001953125f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InElastic, 0.5f, -0.05288374f},
        {Ease::OutElastic, 0.5f, 0.9783663f},
        {Ease::InOutElastic, 0.25f, 0.02579667f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.6f, 1.099352f},  // near its peak, above 1
        {Ease::InOutBack, 0.25f, -0.09968184f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    // One counter per curve up to the last, so a curve inserted among the others without a row
    // leaves a 0, and a row entered twice leaves a 2.
    std::vector<int> seen(size_t(Ease::InOutBounce) + 1, 0);
    for (const Mid& m : mids) {
        SCOPED_TRACE(int(m.ease));
        ++seen[size_t(m.ease)];
        EXPECT_NEAR(engine::EaseValue(m.ease, m.t), m.expected, 1e-5f);
        // Guards the table itself: a sample point near the diagonal would pass for a linear curve
        // too. Linear is exempt as it lies on the diagonal.
        if (m.ease != Ease::Linear) {
            EXPECT_GT(std::abs(m.expected - m.t), 0.05f) << "too close to linear to tell";
        }
    }
    EXPECT_EQ(seen, std::vector<int>(seen.size(), 1)) << "every curve has exactly one row";
}

TEST(TweenEase, DefaultIsOutQuadAndCustomCurvesApply) {
    engine::testing::World world;
    Value byDefault, custom;
    Tween::To(byDefault.Get(), byDefault.Set(), 10.f, 0.2f);
    Tween::To(custom.Get(), custom.Set(), 10.f, 0.2f).SetEase([](float t) { return t * t * t; });
    // Five frames are half of 0.2 s. OutQuad gives 1 - 0.5 * 0.5 = 0.75 there, so 7.5, and the
    // cube gives 0.125, so 1.25.
    world.Frames(5);
    EXPECT_NEAR(byDefault.v, 7.5f, 1e-3f);
    EXPECT_NEAR(custom.v, 1.25f, 1e-3f);
}

TEST(TweenKinds, EveryKindEndsOnItsTarget) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform*)> make;  // 0.2 s tween
        std::function<void(engine::Transform*)> check;
    };
    auto near = [](Vector3 a, Vector3 b) {
        EXPECT_LT(engine::Distance(a, b), 1e-3f) << a.x << "," << a.y << "," << a.z;
    };
    // Compares directions rather than angles, so a turn of 450 degrees and one of 90 count as the
    // same end; the bound allows a little under one degree.
    auto facing = [](const engine::Transform* t, Vector3 dir) { EXPECT_GT(engine::Dot(t->forward(), dir), 0.9999f); };
    // The child starts at world (10, 0, 0) under a parent standing there, so world and local
    // targets can't be confused: local (1, 0, 0) is world (11, 0, 0). The relative move keeps x at
    // 10 and adds 2 to z, and the look-at target lies straight behind the child, hence the facing
    // of -z.
    const std::vector<Case> cases = {
        {"move", [](auto* t) { Tween::Move(t, Vector3(1, 2, 3), 0.2f); },
         [&](auto* t) { near(t->position(), Vector3(1, 2, 3)); }},
        {"local move under a moved parent", [](auto* t) { Tween::LocalMove(t, Vector3(1, 0, 0), 0.2f); },
         [&](auto* t) {
             near(t->localPosition(), Vector3(1, 0, 0));
             near(t->position(), Vector3(11, 0, 0));
         }},
        {"two one-axis moves at once",
         [](auto* t) {
             // The two moves overlap and end at different times, so each may write just its own
             // axis. If the longer one wrote whole positions from its start, x would return to 10
             // instead of staying at 3.
             Tween::MoveY(t, 4.f, 0.2f);
             Tween::MoveX(t, 3.f, 0.1f);
         },
         [&](auto* t) { near(t->position(), Vector3(3, 4, 0)); }},
        {"relative move", [](auto* t) { Tween::MoveZ(t, 2.f, 0.2f).SetRelative(); },
         [&](auto* t) { near(t->position(), Vector3(10, 0, 2)); }},
        {"scale", [](auto* t) { Tween::Scale(t, 3.f, 0.2f); }, [&](auto* t) { near(t->localScale(), Vector3(3.f)); }},
        {"rotate", [](auto* t) { Tween::Rotate(t, Vector3(0, 90, 0), 0.2f); },
         [&](auto* t) { facing(t, Vector3(1, 0, 0)); }},
        {"rotate beyond 360",
         [](auto* t) { Tween::LocalRotate(t, Vector3(0, 450, 0), 0.2f, engine::RotateMode::FastBeyond360); },
         [&](auto* t) { facing(t, Vector3(1, 0, 0)); }},
        {"rotate quaternion", [](auto* t) { Tween::RotateQuaternion(t, engine::Euler(0, -90, 0), 0.2f); },
         [&](auto* t) { facing(t, Vector3(-1, 0, 0)); }},
        {"look at", [](auto* t) { Tween::LookAt(t, Vector3(10, 0, -5), 0.2f); },
         [&](auto* t) { facing(t, Vector3(0, 0, -1)); }},
        {"from", [](auto* t) { Tween::Move(t, Vector3(0, 5, 0), 0.2f).From(); },
         [&](auto* t) { near(t->position(), Vector3(10, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::GameObject* parent = world.Create("Parent");
        parent->transform()->SetPosition(Vector3(10, 0, 0));
        engine::GameObject* go = world.Create("Child", parent->transform());
        c.make(go->transform());
        // Ten frames are exactly the longest duration in the table, so every tween must both reach
        // its end and be removed on the last of them.
        world.Frames(10);
        c.check(go->transform());
        EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    }
}

TEST(TweenKinds, FromJumpsAtOnceThenReturns) {
    engine::testing::World world;
    Value value;
    value.v = 3.f;
    // From swaps the ends: the given 10 becomes the start and the value found at the call, 3,
    // becomes the target. The jump happens inside the call, before any frame.
    Tween::To(value.Get(), value.Set(), 10.f, 0.1f).From();
    EXPECT_FLOAT_EQ(value.v, 10.f);
    world.Frames(5);
    EXPECT_FLOAT_EQ(value.v, 3.f);
}

TEST(TweenKinds, FadeTweensOnlyTheAlpha) {
    engine::testing::World world;
    engine::Color color(1.f, 0.5f, 0.f, 1.f);
    auto get = [&] { return color; };
    auto set = [&](engine::Color c) { color = c; };
    // The fade has to read the colour again at each step and change nothing but its alpha. Writing
    // back a colour kept from the start would undo the red set halfway and bring it back to 1.
    Tween::Fade(get, set, 0.f, 0.1f).SetEase(Ease::Linear);
    world.Frames(2);
    color.r = 0.2f;  // someone else changes the colour meanwhile
    world.Frames(3);
    EXPECT_FLOAT_EQ(color.a, 0.f);
    EXPECT_FLOAT_EQ(color.r, 0.2f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    Tween::To(get, set, engine::Color(0, 0, 1, 1), 0.1f);
    world.Frames(5);
    EXPECT_EQ(color, engine::Color(0, 0, 1, 1));
}

TEST(TweenKinds, JumpArcsOverAStraightMove) {
    struct Case {
        int jumps;
        float at;  // fraction of the duration
        float x, y;
    };
    // The height within one jump follows 4 * t * (1 - t): a quarter of the way through a single
    // jump gives 0.75. With two jumps the same moment is the top of the first, so 1, and halfway
    // is the landing between them, so 0. The x value is a plain share of the 2 units.
    const std::vector<Case> cases = {
        {1, 0.5f, 1.f, 1.f}, {1, 0.25f, 0.5f, 0.75f}, {2, 0.25f, 0.5f, 1.f}, {2, 0.5f, 1.f, 0.f}, {1, 1.f, 2.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jumps) + " jumps at " + std::to_string(c.at));
        engine::testing::World world;
        engine::Transform* t = world.Create("Jumper")->transform();
        TweenHandle h = Tween::Jump(t, Vector3(2, 0, 0), 1.f, c.jumps, 1.f).SetEase(Ease::Linear);
        // The duration is 1 s, so the fraction serves directly as a time, and the jump there
        // applies at once without a frame.
        h.Goto(c.at);
        EXPECT_NEAR(t->position().x, c.x, 1e-4f);
        EXPECT_NEAR(t->position().y, c.y, 1e-4f);
        EXPECT_FLOAT_EQ(t->position().z, 0.f);
    }
}

TEST(TweenKinds, LocalPathPassesThroughEveryWaypointAndFacesAhead) {
    engine::testing::World world;
    engine::GameObject* parent = world.Create("Parent");
    // The far parent makes a path taken in world space miss every waypoint by about 100. It isn't
    // rotated, which is what lets the world forward below be compared with steps in local space.
    parent->transform()->SetPosition(Vector3(100, 0, 0));
    engine::Transform* t = world.Create("Walker", parent->transform())->transform();
    const std::vector<Vector3> waypoints = {Vector3(2, 0, 0), Vector3(2, 0, 2), Vector3(0, 1, 4)};
    Tween::LocalPath(t, waypoints, 2.f).SetEase(Ease::Linear).SetLookAt(0.01f);
    std::vector<float> closest(waypoints.size(), 1e9f);
    Vector3 previous = t->localPosition();
    float worstHeading = 1.f;
    for (int i = 0; i < 100; ++i) {
        world.Frame();
        const Vector3 p = t->localPosition();
        for (size_t k = 0; k < waypoints.size(); ++k)
            closest[k] = std::min(closest[k], engine::Distance(p, waypoints[k]));
        // The heading is compared with the step just made, so the previous position may be updated
        // only afterwards. The last two frames are left out, where next to no path remains ahead
        // to face along. The limit of 0.9 allows about 26 degrees between the two on bends.
        if (i < 98) worstHeading = std::min(worstHeading, engine::Dot(t->forward(), engine::Normalize(p - previous)));
        previous = p;
    }
    // A frame covers under 0.08 m of this path, so a point passed is never more than half that away.
    for (size_t k = 0; k < waypoints.size(); ++k) EXPECT_LT(closest[k], 0.04f) << "waypoint " << k;
    EXPECT_LT(engine::Distance(t->localPosition(), waypoints.back()), 1e-5f);
    EXPECT_GT(worstHeading, 0.9f);
}

TEST(TweenKinds, ShakesAndPunchesAreDeterministicAndSettleOnTheStart) {
    // Returns the position after every frame so that whole runs can be compared exactly: the same
    // seed must repeat each step, and another seed must differ somewhere.
    auto run = [](int seed, bool punch) {
        engine::testing::World world(engine::testing::WorldOptions{0.02f, seed, false});
        engine::Transform* t = world.Create("Shaken")->transform();
        t->SetLocalPosition(Vector3(1, 2, 3));
        if (punch)
            Tween::PunchPosition(t, Vector3(0, 1, 0), 0.5f);
        else
            Tween::ShakePosition(t, 0.5f, 0.5f);
        std::vector<Vector3> path;
        float farthest = 0.f;
        // These 25 frames are the full 0.5 s, so the last position recorded is the settled one.
        for (int i = 0; i < 25; ++i) {
            world.Frame();
            path.push_back(t->localPosition());
            farthest = std::max(farthest, engine::Distance(t->localPosition(), Vector3(1, 2, 3)));
        }
        EXPECT_GT(farthest, 0.05f) << "it moved";
        // A shake may reach its strength on all three axes at once, which puts the farthest corner
        // at 0.5 * sqrt(3), about 0.87. A punch follows one direction of length 1.
        EXPECT_LE(farthest, punch ? 1.f + 1e-4f : 0.5f * std::sqrt(3.f) + 1e-4f) << "within its strength";
        EXPECT_LT(engine::Distance(path.back(), Vector3(1, 2, 3)), 1e-5f);
        return path;
    };
    EXPECT_EQ(run(7, false), run(7, false));
    EXPECT_NE(run(7, false), run(8, false));
    const std::vector<Vector3> punch = run(7, true);
    EXPECT_GT(punch[0].y, 2.f) << "a punch first goes its way";
    EXPECT_FLOAT_EQ(punch[0].x, 1.f);
}

TEST(TweenCallbacks, TweensMadeInACallbackFirstMoveInTheNextUpdate) {
    engine::testing::World world;
    Value value;
    int lateCalls = 0;
    // The callback runs in the middle of an update. Tweens it adds must wait for the next one,
    // even the call without delay; otherwise a zero-delay call that makes another could go on
    // within a single frame.
    Tween::DelayedCall(0.f, [&] {
        Linear10(value, 0.1f);
        Tween::DelayedCall(0.f, [&] { ++lateCalls; });
    });
    world.Frame();
    EXPECT_FLOAT_EQ(value.v, 0.f);
    EXPECT_EQ(lateCalls, 0);
    world.Frame();
    EXPECT_NEAR(value.v, 2.f, 1e-4f);
    EXPECT_EQ(lateCalls, 1);
}

TEST(TweenCallbacks, OrderOfOneTweensCallbacks) {
    engine::testing::World world;
    Value value;
    std::vector<std::string> log;
    auto note = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
    // The delay ends at 0.03 s and the tween at 0.07 s. Frame 1 is still waiting, frames 2 and 3
    // move it at 0.04 and 0.06 s, and frame 4 passes the end, which gives three updates, the last
    // followed by step, complete and kill.
    Linear10(value, 0.04f)
        .SetDelay(0.03f)
        .OnStart(note("start"))
        .OnPlay(note("play"))
        .OnUpdate(note("update"))
        .OnStepComplete(note("step"))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    world.Frame();
    EXPECT_TRUE(log.empty()) << "still in its delay";
    world.Frames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "play", "update", "update", "update", "step", "complete", "kill"}));
}

TEST(TweenCallbacks, ACallbackMayReplaceItselfKillItsTweenOrFireItselfAgain) {
    engine::testing::World world;
    Value value;
    // Large captures, so the callbacks live outside the std::function and a use after free shows.
    const std::string big(64, 'x');
    std::vector<std::string> log;
    // All three tweens drive the same value, which doesn't matter as just the callbacks are looked
    // at. Each loop lasts one frame, so every frame brings a step callback.
    TweenHandle replacing = Linear10(value, 0.02f).SetLoops(3);
    replacing.OnStepComplete([&, big, replacing] {
        log.push_back("first " + std::to_string(big.size()));
        // This replaces the function that is running at that moment, so the running one must be
        // kept alive until it returns. The new one takes over from the next loop end and accounts
        // for the two "second" entries in frames 2 and 3.
        replacing.OnStepComplete([&, big] { log.push_back("second " + std::to_string(big.size())); });
    });
    TweenHandle killing = Linear10(value, 0.02f).SetLoops(3);
    killing.OnStepComplete([&, big, killing] {
        log.push_back("kill " + std::to_string(big.size()));
        // Killing from inside the step callback runs the kill callback before this call returns,
        // so "killed" follows directly, and the two loops left never report.
        killing.Kill();
    });
    killing.OnKill([&, big] { log.push_back("killed"); });
    int steps = 0;
    TweenHandle again = Linear10(value, 0.02f).SetLoops(3);
    again.OnStepComplete([&, big, again] {
        // Completing from the step callback crosses the remaining loop ends: the callback runs again
        // inside itself, then the completion follows.
        if (++steps == 1) again.Complete();
    });
    // The step count is 2 by now: the outer call made it 1 and the nested call made it 2, without
    // asking for completion a second time.
    again.OnComplete([&, big] { log.push_back("again complete " + std::to_string(steps)); });
    world.Frames(3);
    EXPECT_EQ(
        log, (std::vector<std::string>{"first 64", "kill 64", "killed", "again complete 2", "second 64", "second 64"}));
}

TEST(TweenCapacity, GrowsPastTheCapacityWithAWarningAndDropsNothing) {
    engine::testing::World world;
    // Room for two tweens and one sequence, then five and two are made. The capacity is a size to
    // start from and not a limit, so going past it warns and still runs them all.
    Tween::SetTweensCapacity(2, 1);
    // Sized up front because the tweens keep the address of each element; growing the vector later
    // would move the values away from them.
    std::vector<Value> values(5);
    for (Value& v : values) Linear10(v, 0.1f);
    Tween::CreateSequence();
    Tween::CreateSequence();
    EXPECT_TRUE(world.Logged(engine::LogType::Warning, "tweens"));
    EXPECT_TRUE(world.Logged(engine::LogType::Warning, "sequences"));
    world.Frames(5);
    for (const Value& v : values) EXPECT_FLOAT_EQ(v.v, 10.f);
}

TEST(TweenInvoker, CallsOnScaledGameTimeUnlessCancelledOrTheOwnerIsGone) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Ads");
    Owner* owner = go->AddComponent<Owner>();
    Owner* doomed = world.Create("Doomed")->AddComponent<Owner>();
    std::vector<std::string> calls;
    engine::Invoker::Invoke(owner, "LoadInterstitial", 0.1f, [&] { calls.push_back("LoadInterstitial"); });
    engine::Invoker::Invoke(owner, "Cancelled", 0.1f, [&] { calls.push_back("Cancelled"); });
    engine::Invoker::Invoke(doomed, "Doomed", 0.1f, [&] { calls.push_back("Doomed"); });
    EXPECT_TRUE(engine::Invoker::IsInvoking(owner, "LoadInterstitial"));
    // Cancels by owner and name together, so the other call of the same owner stays pending, as
    // its later firing shows.
    engine::Invoker::CancelInvoke(owner, "Cancelled");
    EXPECT_FALSE(engine::Invoker::IsInvoking(owner, "Cancelled"));
    Tween::SetTimeScale(0.f);  // the tween pause does not hold invokes
    // These four frames bring the invokes to 0.08 s despite the tween scale of 0. That they
    // counted shows further down, where a single frame is enough to reach 0.1 s.
    world.Frames(4);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(0.f);  // stopped game time does
    world.Frames(10);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.f);
    engine::Destroy(doomed);  // still there this frame, but on its way out
    // Both remaining calls fall due in this frame, but one owner has already been marked for
    // destruction, so just the living owner's call may run.
    world.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadInterstitial"}));
    // Asked without a name, this covers every call of the owner, so neither the fired nor the
    // cancelled one may linger.
    EXPECT_FALSE(engine::Invoker::IsInvoking(owner));
}
