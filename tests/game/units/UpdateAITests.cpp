/*
 * Drives a game::UpdateAI reporter through a simulated UnitWorld and checks what it derives from a
 * PathAgent's motion: start and stop events, a normalised speed written to an Animator, and the
 * point where a path ended. Each test builds its own world and Walker, sets a destination on the
 * agent, advances time with Run, then reads the counters, the animator parameter or the reporter's
 * fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UnitWorld.h"
#include "engine/core/Debug.h"

namespace {

using engine::Vector3;
using unittest::UnitWorld;

// A walker whose agent heads for a far point at the given speed, its reporter feeding an animator
// on a child of the given world scale.
struct Walker {
    engine::PathAgent* agent = nullptr;
    game::UpdateAI* reporter = nullptr;
    engine::Animator* animator = nullptr;
    int starts = 0;
    int stops = 0;

    // The object stays inactive until the agent, animator and reporter fields are all set, because
    // the reporter looks for its parameter on activation. The event handlers capture this, so a
    // Walker must not be copied or moved once built.
    Walker(UnitWorld& w, float speed, float naturalSpeed, float scale, bool withParameter = true) {
        engine::GameObject* go = w.world.Create("Walker");
        go->SetActive(false);
        agent = go->AddComponent<engine::PathAgent>();
        agent->maxSpeed = speed;
        engine::GameObject* model = w.world.Create("Model", go->transform());
        model->transform()->SetLocalScale(Vector3(scale));
        animator = model->AddComponent<engine::Animator>();
        if (withParameter) animator->AddParameter("NormalizedSpeed", engine::AnimatorControllerParameterType::Float);
        reporter = go->AddComponent<game::UpdateAI>();
        reporter->anim = animator;
        reporter->naturalSpeed = naturalSpeed;
        go->SetActive(true);
        reporter->ItsMoving.Add([this] { ++starts; });
        reporter->StopMove.Add([this] { ++stops; });
    }
    float Speed() const { return animator->GetFloat("NormalizedSpeed"); }
};

TEST(MotionReporter, StartAndStopAreRaisedOnceAtTheirEdgesAndTheSpeedIsNormalised) {
    UnitWorld w;
    Walker walker(w, 2.5f, 5.0f, 1.0f);
    w.Run(0.5f);
    EXPECT_EQ(walker.starts, 0);
    // At speed 2.5, one second covers at most 2.5 of the 40 units, so the agent is still walking
    // when checked.
    walker.agent->destination = {0, 0, 40};
    w.Run(1.0f);
    EXPECT_EQ(walker.starts, 1);
    EXPECT_EQ(walker.stops, 0);
    // 2.5 agent speed over 5.0 natural speed, at scale 1, gives 0.5.
    EXPECT_NEAR(walker.Speed(), 0.5f, 1e-3f);
    walker.agent->isStopped = true;
    w.Run(0.5f);
    EXPECT_EQ(walker.stops, 1);
    EXPECT_EQ(walker.starts, 1);
    EXPECT_NEAR(walker.Speed(), 0.0f, 1e-6f);
}

TEST(MotionReporter, AZeroNaturalSpeedOrScaleLeavesTheSpeedParameterFinite) {
    // Each pair zeroes one value and keeps the other usable, so a failure points to a single
    // cause.
    for (const auto& [natural, scale] : {std::pair{0.0f, 1.0f}, std::pair{5.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << natural << " x " << scale);
        UnitWorld w;
        Walker walker(w, 2.5f, natural, scale);
        walker.agent->destination = {0, 0, 40};
        w.Run(1.0f);
        EXPECT_TRUE(std::isfinite(walker.Speed()));
        EXPECT_EQ(walker.starts, 1) << "the motion events still come";
    }
}

TEST(MotionReporter, AnAnimatorWithoutTheSpeedParameterSwitchesTheReporterOff) {
    UnitWorld w;
    Walker walker(w, 2.5f, 5.0f, 1.0f, false);
    // Checked before any Run: activation in the constructor is enough to log the error and disable
    // the reporter.
    EXPECT_TRUE(w.world.Logged(engine::LogType::Error, "No 'NormalizedSpeed' parameter found on the animator"));
    EXPECT_FALSE(walker.reporter->enabled());
    walker.agent->destination = {0, 0, 40};
    w.Run(1.0f);
    EXPECT_EQ(walker.starts, 0);
}

TEST(MotionReporter, TheEndOfAPathIsRememberedWhereItWasReached) {
    UnitWorld w;
    Walker walker(w, 4.0f, 5.0f, 1.0f);
    walker.agent->destination = {0, 0, 6};
    // Six units at speed 4 need about 1.5 seconds, so three leave time to arrive and settle.
    w.Run(3.0f);
    EXPECT_TRUE(walker.reporter->isAtEndOfPath);
    EXPECT_NEAR(walker.reporter->lastTarget.z, 6.0f, 0.25f);
}

}  // namespace
