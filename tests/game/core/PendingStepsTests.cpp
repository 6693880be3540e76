/*
 * Checks delayed calls that are tied to an owner. A step is scheduled through PendingSteps, the
 * owner is left alone, disabled, switched off or destroyed, and time is run past the delay to see
 * whether the callback ran. Further tests cover missing owners and callbacks, the count of pending
 * steps, stopping them together, and turning a charges stat into a number of repeats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "game/core/PendingSteps.h"

namespace {

// Adds nothing to Behaviour; it gives the tests a component that can be disabled separately from
// its object.
class Owner : public engine::Behaviour {};

enum class Gone { Stays, ComponentDisabled, ObjectSwitchedOff, Destroyed };

// Takes the component and its object, as one case acts on the component alone and the others on
// the object.
void Apply(Gone gone, engine::GameObject* go, Owner* owner) {
    switch (gone) {
        case Gone::Stays: break;
        case Gone::ComponentDisabled: owner->SetEnabled(false); break;
        case Gone::ObjectSwitchedOff: go->SetActive(false); break;
        case Gone::Destroyed: engine::Destroy(go); break;
    }
}

// A step runs only while its owner is still there: through the tween pass, and also when someone
// completes it from outside, where the tween's link is never looked at.
TEST(PendingSteps, AStepRunsOnlyWhileItsOwnerIsThere) {
    struct Case {
        const char* name;
        bool objectOwner;
        Gone gone;
        bool completedFromOutside;
        bool runs;
    };
    // The object owner has no row for a disabled component, since that step is tied to the object
    // and not to a component on it.
    const std::vector<Case> cases = {
        {"component owner stays", false, Gone::Stays, false, true},
        {"component owner disabled", false, Gone::ComponentDisabled, false, false},
        {"component owner's object switched off", false, Gone::ObjectSwitchedOff, false, false},
        {"component owner destroyed", false, Gone::Destroyed, false, false},
        {"object owner stays", true, Gone::Stays, false, true},
        {"object owner switched off", true, Gone::ObjectSwitchedOff, false, false},
        {"object owner destroyed", true, Gone::Destroyed, false, false},
        {"completed while the owner stays", false, Gone::Stays, true, true},
        {"completed after the component was disabled", false, Gone::ComponentDisabled, true, false},
        {"completed after the object was switched off", true, Gone::ObjectSwitchedOff, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::GameObject* go = world.Create("Owner");
        Owner* owner = go->AddComponent<Owner>();
        game::PendingSteps steps;
        int ran = 0;
        // The owner's type selects the overload: the object itself or the component on it.
        const engine::TweenHandle step =
            c.objectOwner ? steps.After(go, 0.5f, [&ran] { ++ran; }) : steps.After(owner, 0.5f, [&ran] { ++ran; });
        // The step is already pending when the owner goes away, so this tests more than a refusal
        // at scheduling time.
        world.Frames(3);
        Apply(c.gone, go, owner);
        // Must come after Apply: the callback has to notice by itself that its owner is gone.
        if (c.completedFromOutside) step.Complete();
        // Twice the delay of 0.5. For a step completed by hand it also shows that the callback
        // does not run a second time.
        world.Seconds(1.0f);
        EXPECT_EQ(ran, c.runs ? 1 : 0);
    }
}

TEST(PendingSteps, NothingIsScheduledWithoutAnOwnerOrACall) {
    engine::testing::World world;
    Owner* owner = world.Create("Owner")->AddComponent<Owner>();
    game::PendingSteps steps;
    // The casts are needed because a bare nullptr would fit both overloads. The refusal shows as
    // an inactive handle, not as an exception.
    EXPECT_FALSE(steps.After(static_cast<engine::Component*>(nullptr), 0.1f, [] {}).IsActive());
    EXPECT_FALSE(steps.After(static_cast<engine::GameObject*>(nullptr), 0.1f, [] {}).IsActive());
    EXPECT_FALSE(steps.After(owner, 0.1f, {}).IsActive());
    EXPECT_EQ(steps.Count(), 0);
    // Runs past the 0.1 delay, so a step scheduled by mistake would get its chance to fire.
    world.Seconds(0.5f);
}

TEST(PendingSteps, KillAllStopsEveryStepAndTheCountFollowsWhatIsPending) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Owner");
    Owner* owner = go->AddComponent<Owner>();
    game::PendingSteps steps;
    int ran = 0;
    steps.After(owner, 0.1f, [&ran] { ++ran; });
    steps.After(owner, 1.0f, [&ran] { ++ran; });
    engine::Transform* moved = world.Create("Moved")->transform();
    // Keep takes a tween that already exists and ties it to the owner, so it is counted and killed
    // along with the delayed calls.
    const engine::TweenHandle move = steps.Keep(go, engine::Tween::MoveX(moved, 5.0f, 2.0f));
    EXPECT_EQ(steps.Count(), 3);
    // 0.3 is past the first delay of 0.1 but short of the second at 1.0 and of the move, which
    // lasts 2.0.
    world.Seconds(0.3f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(steps.Count(), 2) << "a finished step no longer counts";
    steps.KillAll();
    EXPECT_EQ(steps.Count(), 0);
    EXPECT_FALSE(move.IsActive());
    // The clock reaches 1.8, past the second delay of 1.0, so a step that survived KillAll would
    // raise the count to 2.
    world.Seconds(1.5f);
    EXPECT_EQ(ran, 1);
}

// The stat is rounded to the nearest whole number, with a half going up: 2.4 gives 2 and 2.5 gives
// 3. Zero, negative and not-a-number give no repeats, and 1e9 is held at 1000, which keeps a
// runaway stat from scheduling a flood of steps.
TEST(PendingSteps, RepeatsOfAChargesStat) {
    const struct {
        float charges;
        int repeats;
    } cases[] = {{0.0f, 0}, {-3.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {2.4f, 2}, {2.5f, 3},  {1e9f, 1000}};
    for (const auto& c : cases) EXPECT_EQ(game::PendingSteps::Repeats(c.charges), c.repeats) << c.charges;
}

}  // namespace
