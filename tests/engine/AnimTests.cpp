/*
 * Checks an animator's parameters and playback clock, the evaluation and key insertion of curves,
 * and the procedural pose of a chain of transforms. The animator tests share one parameter set, so
 * the names, kinds and counts they expect depend on the helper that declares it. Tests that need
 * time build their own world and step it, with 50 frames making one second; the curve tests need
 * no world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

using engine::AnimationCurve;
using engine::Animator;
using engine::Keyframe;
using Type = engine::AnimatorControllerParameterType;

namespace {

// Declares one parameter of each kind. The mistyped-parameter cases rely on these kinds and on the
// count of 4, so a new parameter here changes what they expect.
Animator* MakeAnimator(engine::testing::World& world) {
    auto* a = world.Create("Model")->AddComponent<Animator>();
    a->AddParameter("Move", Type::Bool);
    a->AddParameter("Attack", Type::Trigger);
    a->AddParameter("NormalizedSpeed", Type::Float);
    a->AddParameter("Level", Type::Int);
    return a;
}

}  // namespace

TEST(AnimatorParameters, SetAndReadByNameAndByHash) {
    engine::testing::World world;
    Animator* a = MakeAnimator(world);
    const int move = Animator::StringToHash("Move");
    const int speed = Animator::StringToHash("NormalizedSpeed");

    // Each value is written by name and read by hash, or the other way round, so a pass shows that
    // both keys reach the same stored value.
    a->SetBool("Move", true);
    EXPECT_TRUE(a->GetBool(move));
    a->SetBool(move, false);
    EXPECT_FALSE(a->GetBool("Move"));
    a->SetFloat(speed, 0.5f);
    EXPECT_EQ(a->GetFloat("NormalizedSpeed"), 0.5f);
    a->SetInteger("Level", 3);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("Level")), 3);

    // A trigger stays set until it is reset.
    a->SetTrigger(Animator::StringToHash("Attack"));
    world.Frames(3);
    EXPECT_TRUE(a->GetBool("Attack"));
    a->ResetTrigger("Attack");
    EXPECT_FALSE(a->GetBool("Attack"));

    // No warning so far also means that reading a trigger through GetBool does not count as a kind
    // mismatch.
    EXPECT_EQ(world.WarningCount(), 0);
    EXPECT_EQ(Animator::StringToHash("Move"), move);
    EXPECT_NE(Animator::StringToHash("Move"), Animator::StringToHash("move"));
}

// Each row makes one bad call in a fresh world, and the shared checks after it cover all rows. The
// row that writes by hash expects a message without the name, since a hash cannot be turned back
// into one. The read of a missing int must also give 0.
TEST(AnimatorParameters, UndeclaredOrMistypedParametersWarnAndChangeNothing) {
    const struct {
        const char* name;
        void (*call)(Animator&);
        const char* warning;
    } cases[] = {
        {"bool by name", [](Animator& a) { a.SetBool("Run", true); }, "Parameter 'Run' does not exist."},
        {"float by hash", [](Animator& a) { a.SetFloat(Animator::StringToHash("Speed"), 1.f); }, "does not exist"},
        {"trigger by name", [](Animator& a) { a.SetTrigger("Jump"); }, "Parameter 'Jump' does not exist."},
        {"read of a missing int", [](Animator& a) { EXPECT_EQ(a.GetInteger("Lives"), 0); },
         "Parameter 'Lives' does not exist."},
        {"float set as a bool", [](Animator& a) { a.SetBool("NormalizedSpeed", true); },
         "Parameter 'NormalizedSpeed' is a Float, not a Bool."},
        {"bool set as a float", [](Animator& a) { a.SetFloat("Move", 1.f); },
         "Parameter 'Move' is a Bool, not a Float."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Animator* a = MakeAnimator(world);
        c.call(*a);
        EXPECT_TRUE(world.Logged(engine::LogType::Warning, c.warning));
        EXPECT_EQ(a->parameterCount(), 4);
        // Both values must still be at their defaults: SetFloat("Move", 1) may not turn the bool
        // true, and SetBool on the float may not store 1.
        EXPECT_FALSE(a->GetBool("Move"));
        EXPECT_EQ(a->GetFloat("NormalizedSpeed"), 0.f);
        // Setting an undeclared name must not declare it as a side effect.
        EXPECT_FALSE(a->HasParameter("Run"));
    }
}

TEST(AnimatorParameters, HasParameterSeesOnlyDeclaredNames) {
    engine::testing::World world;
    Animator* a = MakeAnimator(world);
    EXPECT_TRUE(a->HasParameter("NormalizedSpeed"));
    EXPECT_TRUE(a->HasParameter(Animator::StringToHash("Attack")));
    EXPECT_FALSE(a->HasParameter("normalizedSpeed"));
    EXPECT_FALSE(a->HasParameter(""));
    a->AddParameter("Move", Type::Float);  // redeclaring keeps the first kind
    // This write would warn if the redeclaration had turned the parameter into a Float, so the
    // warning count below guards the kind as well.
    a->SetBool("Move", true);
    EXPECT_TRUE(a->GetBool("Move"));
    EXPECT_EQ(world.WarningCount(), 0);
}

// The clock gains frame time multiplied by speed: 50 frames of 0.02 s give 1, speed 0 adds
// nothing, and speed 2 adds 2 for a total of 3. A new speed applies to later frames only and does
// not rescale the time already played.
TEST(AnimatorPlayback, SpeedScalesPlaybackAndZeroFreezesIt) {
    engine::testing::World world;
    Animator* a = MakeAnimator(world);
    world.Frames(50);
    EXPECT_NEAR(a->playbackTime(), 1.f, 1e-4f);
    a->speed = 0.f;
    world.Frames(50);
    EXPECT_NEAR(a->playbackTime(), 1.f, 1e-4f);
    a->speed = 2.f;
    world.Frames(50);
    EXPECT_NEAR(a->playbackTime(), 3.f, 1e-4f);
}

// Between two keys the value blends both end values and both slopes, the slopes scaled by the
// segment's length. With flat slopes this is 3s² - 2s³, so s = 0.25 gives 0.1875 - 0.03125 =
// 0.15625. For the uneven keys, time 2 is halfway between (1, 1) and (3, 5): 0.5 + 0.125 * 2 * 1 +
// 2.5 - 0.125 * 2 * 2 = 2.75. An infinite slope turns the blend off and holds the left value until
// the next key.
TEST(Curves, HermiteSegmentsAndClampingOutsideTheKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    } cases[] = {
        {"empty curve reads zero", AnimationCurve(), 3.f, 0.f},
        {"one key everywhere", AnimationCurve({Keyframe(1.f, 7.f)}), -5.f, 7.f},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"before the first key holds its value", AnimationCurve::Linear(1, 3, 2, 10), -4.f, 3.f},
        {"after the last key holds its value", AnimationCurve::Linear(1, 3, 2, 10), 9.f, 10.f},
        {"exactly on a key", AnimationCurve::Linear(1, 3, 2, 10), 2.f, 10.f},
        {"ease in-out is an S", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 5, 0.7f), 2.f, 0.7f},
        // h10 weighs the leaving slope: s=0.5 on a 2 s segment gives 0.125 * 2 * 4.
        {"tangents shape the segment", AnimationCurve({Keyframe(0, 0, 0, 4), Keyframe(2, 0, 0, 0)}), 1.f, 1.f},
        {"uneven keys pick the right segment",
         AnimationCurve({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1), Keyframe(3, 5, 2, 2)}), 2.f, 2.75f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 2, inf, 0)}), 0.99f, 1.f},
        {"keys given out of order are sorted", AnimationCurve({Keyframe(2, 10, 5, 5), Keyframe(0, 0, 5, 5)}), 1.f, 5.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

// AddKey returns the index where the key landed: time 0 goes in front of time 2 and gets 0, then
// time 1 goes between them and gets 1. A time already taken gives -1.
TEST(Curves, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.f, 20.f), 0);
    EXPECT_EQ(curve.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(curve.AddKey(1.f, 10.f), 1);
    EXPECT_EQ(curve.AddKey(1.f, 99.f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[2].value, 20.f);
    // Still 10, so the refused key did not overwrite the value of the one already there.
    EXPECT_NEAR(curve.Evaluate(1.f), 10.f, 1e-6f);
}

TEST(Tail, ProceduralPoseBendsTheChainButNeverTheOwnTransform) {
    engine::testing::World world;
    engine::GameObject* root = world.Create("Tentacle");
    engine::Transform* seg = root->transform();
    // Each segment is the child of the one before and sits one unit along its z axis, so the rest
    // pose is a straight line. The root is not counted among the tail's segments.
    for (int i = 0; i < 3; ++i) {
        seg = world.Create("Segment", seg)->transform();
        seg->SetLocalPosition({0, 0, 1});
    }
    root->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* tail = root->AddComponent<engine::TailAnimator>();
    tail->wavingRange = 1.f;
    world.Frames(10);
    ASSERT_EQ(tail->segments().size(), 3u);
    // The segments were created unrotated, so their rest rotation is the identity, written here
    // with w first. An angle away from it is bend added by the animator.
    EXPECT_GT(engine::Angle(tail->segments()[2]->localRotation(), engine::Quaternion(1, 0, 0, 0)), 0.1f);
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 30.f, 1e-3f);

    // With no blend weight the chain goes back to its rest pose.
    tail->blendWeight = 0.f;
    world.Frame();
    // Exact equality after one frame: the rest pose is put back at once, not approached over time.
    for (engine::Transform* t : tail->segments()) EXPECT_EQ(t->localRotation(), engine::Quaternion(1, 0, 0, 0));
}

TEST(Tail, TheReachAimsTheChainWhateverTheBlendWhichOnlyCalmsTheWave) {
    engine::testing::World world;
    engine::GameObject* root = world.Create("Tentacle");
    engine::Transform* seg = root->transform();
    for (int i = 0; i < 3; ++i) {
        seg = world.Create("Segment", seg)->transform();
        seg->SetLocalPosition({0, 0, 1});
    }
    engine::Transform* target = world.Create("Target")->transform();
    target->SetPosition({10, 0, 0});
    auto* tail = root->AddComponent<engine::TailAnimator>();
    tail->reachTarget = target;
    // Without waving, a turn of the chain can come only from the reach. The low blend weight below
    // must not weaken it.
    tail->wavingRange = 0.f;
    tail->blendWeight = 0.2f;
    world.Frames(120);
    // The chain's first segment now points along +x, toward the target.
    const engine::Vector3 along = tail->segments()[0]->rotation() * engine::Vector3(0, 0, 1);
    // A unit vector with x above 0.95 lies within about 18 degrees of +x, while the chain started
    // at 90 degrees to it, along +z.
    EXPECT_GT(along.x, 0.95f);
}
