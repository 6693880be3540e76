#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/services/RecordingEventAnalytics.h"
#include "engine/services/RecordingKeyedAnalytics.h"
#include "engine/services/RecordingSocialService.h"
#include "engine/testing/World.h"
#include "game/core/social/EventAnalyticsManager.h"
#include "game/core/social/MetricsActivator.h"
#include "game/core/social/SocialManager.h"

namespace {

using engine::DependencyStatus;

// The key-activated service is activated once per run with the build's key, in UUID form, and the
// first activation not counted as an update.
TEST(MetricsActivator, ActivatesOncePerRunWithTheKey) {
    engine::testing::World world;
    game::MetricsActivator::Activate();
    game::MetricsActivator::Activate();
    const auto& activations = world.services().keyedAnalytics->activations;
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_TRUE(std::regex_match(activations[0].apiKey,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_FALSE(activations[0].handleFirstActivationAsUpdate);
}

// The event analytics service starts only when its dependency check passes: then collection is on;
// a failed check is an error naming the status and nothing more. A second manager removes itself.
TEST(EventAnalyticsManager, CollectsOnlyAfterTheDependencyCheckPasses) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdaterequired}) {
        engine::testing::World world;
        engine::RecordingEventAnalytics& analytics = *world.services().eventAnalytics;
        analytics.status = status;
        auto* manager = world.Create("Analytics")->AddComponent<game::EventAnalyticsManager>();
        const engine::Ref<game::EventAnalyticsManager> second(
            world.Create("Analytics 2")->AddComponent<game::EventAnalyticsManager>());
        world.Frames(3);
        manager->InitializeAnalytics();
        world.Frames(2);
        EXPECT_EQ(game::EventAnalyticsManager::Instance, manager);
        EXPECT_FALSE(second);
        const bool ok = status == DependencyStatus::Available;
        EXPECT_EQ(manager->IsInitialized(), ok);
        EXPECT_EQ(analytics.checks, ok ? 1 : 2);
        EXPECT_EQ(analytics.collectionEnabled, ok ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(analytics.defaultInstanceFetches, ok ? 1 : 0);
        EXPECT_EQ(world.Logged(engine::LogType::Error, "UnavailableUpdaterequired"), !ok);
    }
}

// The social service is started and told of the activation once it has started; a failed start is
// only logged. The manager's own dependency check fetches the analytics instance when it passes.
TEST(SocialManager, ReportsTheActivationOnceStarted) {
    for (bool starts : {true, false}) {
        engine::testing::World world;
        engine::RecordingSocialService& social = *world.services().social;
        social.initSucceeds = starts;
        world.Create("Social")->AddComponent<game::SocialManager>();
        world.Frames(3);
        EXPECT_EQ(social.initCalls, 1);
        EXPECT_EQ(social.activations, starts ? 1 : 0);
        EXPECT_EQ(world.services().eventAnalytics->checks, 1);
        EXPECT_EQ(world.services().eventAnalytics->defaultInstanceFetches, 1);
        game::SocialManager::instance->Event("level_up");
        EXPECT_EQ(social.appEvents, std::vector<std::string>{"level_up"});
    }
}

// While the social service covers the game its time stands still; given back, the game gets the time
// scale it had (a slowed or stopped game stays so), however many times it was covered.
TEST(SocialManager, CoveringTheGameStopsTimeAndPutsBackTheScaleItHad) {
    const struct {
        float before;
        std::vector<bool> shown;
        float after;
    } kCases[] = {
        {1.0f, {false, true}, 1.0f},        {0.5f, {false, true}, 0.5f}, {0.0f, {false, true}, 0.0f},
        {0.5f, {false, false, true}, 0.5f}, {0.5f, {true}, 0.5f},        {0.5f, {false}, 0.0f},
    };
    for (const auto& c : kCases) {
        engine::testing::World world;
        world.Create("Social")->AddComponent<game::SocialManager>();
        world.Frames(2);
        engine::Time::SetTimeScale(c.before);
        for (bool shown : c.shown) world.services().social->ShowGame(shown);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after) << c.before << " " << c.shown.size();
    }
    // Gone while the service covers the game, it gives the time back.
    engine::testing::World world;
    auto* social = world.Create("Social")->AddComponent<game::SocialManager>();
    world.Frames(2);
    engine::Time::SetTimeScale(0.5f);
    world.services().social->ShowGame(false);
    engine::Destroy(social->gameObject());
    world.Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace
