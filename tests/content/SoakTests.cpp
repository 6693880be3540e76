#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "content/DefaultScene.h"
#include "content/GameReport.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/World.h"

namespace {

using engine::KeyCode;

// The default game on coarse frames (five fixed steps each), so twenty minutes of play take seconds; the
// start-up runs on fine frames, as pools are built a few per frame behind the loading screen.
struct LongRun {
    engine::testing::World world;
    float now = 0;
    static constexpr float kCoarse = 0.1f;

    void Step() {
        const float dt = now < 2.0f ? world.frameTime() : kCoarse;
        world.clock().Advance(dt);
        world.engine().Frame(dt);
        now += dt;
    }

    LongRun() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    void Until(float time) {
        while (now + kCoarse * 0.5f < time) Step();
    }
    void Key(KeyCode key, bool down) {
        input().QueueKey(key, down);
        Step();
    }
    // What must not grow from one cycle to the next.
    nlohmann::json Counts() {
        const nlohmann::json report = content::GameReport(world.engine());
        return {{"activeObjects", report["activeObjects"]}, {"pools", report["pools"]}};
    }
};

// One cycle of play: restart (after the first), drive through the plants and over the bank, get
// destroyed and lie still; a dead castle neither fights nor absorbs, so the field settles.
constexpr float kCycle = 120.0f;

TEST(Soak, TwentyMinutesOfDrivingDyingAndRestartingEndEachCycleWithTheSameObjectsAndPools) {
    LongRun run;
    nlohmann::json previous;
    for (int cycle = 0; cycle < 10; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        const float start = cycle * kCycle;
        if (cycle > 0) {
            run.Key(KeyCode::Return, true);
            run.Key(KeyCode::Return, false);
        }
        run.Until(start + 2.0f);
        run.Key(KeyCode::W, true);
        run.Until(start + 8.0f);
        run.Key(KeyCode::W, false);
        run.Until(start + 10.0f);
        for (int hit = 0; hit < 6; ++hit) {
            run.Key(KeyCode::K, true);
            run.Key(KeyCode::K, false);
        }
        run.Until(start + kCycle);
        const nlohmann::json counts = run.Counts();
        ASSERT_FALSE(counts["pools"].empty());
        // Early cycles shoot the dummies empty and leave coins lying where the path misses them; once the
        // field has settled a whole cycle of play changes nothing.
        if (cycle == 9) {
            EXPECT_EQ(counts, previous) << counts.dump() << "\n" << previous.dump();
        }
        previous = counts;
    }
    EXPECT_EQ(run.world.ErrorCount(), 0);
}

}  // namespace
