/*
 * Simulates a four-legged walker on a flat or tilted box and checks when its legs step, where the
 * feet land and what a landing triggers. Each leg has a clock that moves on with every physics
 * step; when it passes the cycle limit, SetUp picks a landing point and the foot travels there
 * over the following frames. Tests that want to control the steps raise the limit so far that no
 * clock wraps, and call SetUp themselves. Stomp damage, footprints and body height build on the
 * gait's landing points, and a separate two-bone solver is tested at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/spider/FoorDamage.h"
#include "game/castle/chassis/spider/ProceduralBodyController.h"
#include "game/castle/chassis/spider/StepEffects.h"
#include "game/castle/chassis/spider/TwoBoneIk.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"
#include "game/castle/entity/BasicEntity.h"

namespace {

using engine::Vector3;

// A layer of its own for the victims; masks are built as 1 << kEnemyLayer, so a stomp finds them
// but not the ground on layer 0.
constexpr int kEnemyLayer = 8;

// Adds nothing to the base entity, which starts with 100 lives, as the stomp tests rely on.
class Dummy : public game::BasicEntity {};

// Four feet at (+-1, 0, +-1) under a body one above a wide static box whose top is the ground
// (tilted about x by `slope` degrees); a rigid body without gravity drives the gait.
struct GaitRig {
    engine::testing::World world;
    engine::GameObject* ground = nullptr;
    engine::GameObject* spider = nullptr;
    engine::Rigidbody* body = nullptr;
    game::proceduralAnimation* gait = nullptr;

    // The height argument moves the body and its feet together, so a value above 1 starts the feet
    // in the air.
    explicit GaitRig(float slope = 0.0f, bool withBody = true, float height = 1.0f) {
        ground = world.Create("Ground");
        // The box is one thick, so a centre at -0.5 puts the top face of level ground at y = 0.
        ground->transform()->SetPositionAndRotation(Vector3(0.0f, -0.5f, 0.0f), engine::Euler(slope, 0.0f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->size = Vector3(200.0f, 1.0f, 200.0f);

        spider = world.Create("Spider");
        spider->transform()->SetPosition(Vector3(0.0f, height, 0.0f));
        gait = spider->AddComponent<game::proceduralAnimation>();
        // Leaving the body out also leaves the gait's reference empty, which is the case the gait
        // must report.
        if (withBody) {
            body = spider->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            gait->_rigidbody = body;
        }
        // Relative to the body: with the body at height 1, a rest at -1 lies exactly on level
        // ground.
        const Vector3 rests[] = {{1, -1, 1}, {-1, -1, 1}, {1, -1, -1}, {-1, -1, -1}};
        for (const Vector3& rest : rests) {
            engine::GameObject* foot = world.Create("Foot", spider->transform());
            foot->transform()->SetLocalPosition(rest);
            gait->legIktargets.emplace_back(foot->transform());
        }
        // Limits the gait's ground search to layer 0, where the ground box stays by default.
        gait->layerMask = 1 << 0;
        gait->refreshTimingRate = 0.0f;
    }

    engine::Transform* Foot(int i) const { return gait->legIktargets[size_t(i)].Get(); }
    // The rest position in world space for the body's present pose, so it moves with the body and
    // should be read after the frame that moved it.
    Vector3 Home(int i) const { return spider->transform()->TransformPoint(gait->defaultLegPositions[size_t(i)]); }
    // How far a point is above the ground's top face.
    float AboveGround(const Vector3& p) const {
        // Measured along the ground's own normal, not along y, so that it holds on the tilted box
        // too. Half the thickness, 0.5, is the way from the centre to the top face.
        const engine::Transform* g = ground->transform();
        return engine::Dot(p - g->position(), g->up()) - 0.5f;
    }
};

// The rate rises in a straight line from 0.5 at rest to 2 at the clamp speed of 4, then stays:
// half the clamp speed gives 0.5 + 0.5 * 1.5 = 1.25. A spin above 2 rad/s doubles whatever that
// gives, so 0.5 becomes 1 and 2 becomes 4.
TEST(SpiderGait, ClocksRunFasterWithSpeedAndWhileTurningFast) {
    const struct {
        const char* name;
        float speed, spin, perSecond;
    } cases[] = {
        {"standing still: half the cycle speed", 0.0f, 0.0f, 0.5f},
        {"half the clamp speed", 2.0f, 0.0f, 1.25f},
        {"at the clamp speed: twice", 4.0f, 0.0f, 2.0f},
        {"above the clamp speed: still twice", 9.0f, 0.0f, 2.0f},
        {"turning slower than 2 rad/s: no hurry", 0.0f, 1.5f, 0.5f},
        {"turning fast at rest: the extra speed settles on 2", 0.0f, 3.0f, 1.0f},
        {"turning fast at full speed", 4.0f, 3.0f, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GaitRig rig;
        rig.gait->cycleLimit = 1000.0f;  // no clock wraps while measuring
        rig.gait->cycleSpeed = 1.0f;
        auto run = [&](int frames) {
            for (int f = 0; f < frames; ++f) {
                // Both velocities are set again before each frame, so nothing in the simulation
                // can slow the body during the measurement.
                rig.body->SetVelocity(Vector3(0.0f, 0.0f, c.speed));
                rig.body->SetAngularVelocity(Vector3(0.0f, c.spin, 0.0f));
                rig.world.Frame();
            }
        };
        // Two seconds of warm-up let the extra speed from turning settle. The 50 frames measured
        // after it are one second, so the difference is directly the rate.
        run(100);
        const float before = rig.gait->footTimings[0];
        run(50);
        EXPECT_NEAR(rig.gait->footTimings[0] - before, c.perSecond, 0.01f * c.perSecond);
    }
}

// Four legs start a quarter of a cycle apart. Leg 3, at 0.75, needs another 0.25, which takes half
// a second at the resting rate, and the others follow at 1, 1.5 and 2 seconds.
TEST(SpiderGait, AutomaticPhasesStepTheLegsOneAfterAnother) {
    GaitRig rig;
    rig.world.Frame();
    // The first physics step has already moved every clock on by 0.5 x 0.02.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rig.gait->footTimings[size_t(i)], 0.25f * float(i) + 0.01f, 1e-5f);
    // At rest a clock runs 0.5 per second: the leg furthest on steps first, every half second.
    std::vector<int> order;
    std::vector<float> when;
    std::vector<bool> was(4, false);
    // With the frame before it, the loop ends at 2.42 s: late enough for leg 0 to have landed, and
    // before leg 3 would step again at 2.5.
    for (int f = 0; f < 120; ++f) {
        rig.world.Frame();
        for (int i = 0; i < 4; ++i) {
            const bool moving = rig.gait->IsLegMoving(i);
            // Records just the first moment at which each leg starts to move; a leg already in the
            // list is ignored.
            if (moving && !was[size_t(i)] && std::find(order.begin(), order.end(), i) == order.end()) {
                order.push_back(i);
                // One frame ran before the loop and f counts from zero, so f + 2 frames have
                // passed here.
                when.push_back(float(f + 2) * rig.world.frameTime());
            }
            was[size_t(i)] = moving;
        }
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    ASSERT_EQ(when.size(), 4u);
    for (size_t k = 0; k < when.size(); ++k) EXPECT_NEAR(when[k], 0.5f * float(k + 1), 0.03f);
    // Standing still, every foot stepped in place onto its rest position on the ground.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(rig.gait->IsLegMoving(i));
        EXPECT_LT(engine::Distance(rig.Foot(i)->position(), rig.Home(i)), 1e-3f);
    }
}

// A foot aims ahead of its rest in the direction of travel, by a distance that grows with the
// clamped speed. The lead is horizontal, and the height is then taken from the slope.
TEST(SpiderGait, FeetLandAheadOfTheirRestOnTheSlope) {
    const struct {
        const char* name;
        Vector3 velocity;
        float ahead;
    } cases[] = {
        {"at rest: onto the rest position", Vector3(0.0f), 0.0f},
        // f = 0.5: the divider is 1 / 1.25, so 2 x 0.8 x 0.4.
        {"walking uphill at half the clamp speed", Vector3(0.0f, 0.0f, 2.0f), 0.64f},
        {"walking downhill", Vector3(0.0f, 0.0f, -2.0f), 0.64f},
        // Clamped at 4, divider 1 / 2: 4 x 0.5 x 0.4.
        {"running across, past the clamp", Vector3(9.0f, 0.0f, 0.0f), 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the body at height 2, so the feet rest well off the ground and have to be found a
        // place on the slope.
        GaitRig rig(-15.0f, true, 2.0f);
        rig.gait->cycleLimit = 1000.0f;  // only the steps the test starts
        rig.world.Frame();
        // Planted on the slope from the first physics step on, whatever their rest height.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(rig.AboveGround(rig.Foot(i)->position()), 0.0f, 1e-3f);

        rig.body->SetVelocity(c.velocity);
        // Lets the gait take in the new velocity before the step starts. The body moves in this
        // frame as well, so the rest position must be read after it.
        rig.world.Frame();
        const Vector3 home = rig.Home(0);
        rig.gait->SetUp(0);
        ASSERT_TRUE(rig.gait->IsLegMoving(0));
        const Vector3 landing = rig.gait->targetStepPosition[0];
        // Unit direction times the expected lead; the lower bound on the length keeps the resting
        // case from dividing by zero.
        const Vector3 flat = c.velocity * (1.0f / std::max(engine::Magnitude(c.velocity), 1e-6f)) * c.ahead;
        EXPECT_NEAR(landing.x, home.x + flat.x, 1e-3f);
        EXPECT_NEAR(landing.z, home.z + flat.z, 1e-3f);
        EXPECT_NEAR(rig.AboveGround(landing), 0.0f, 1e-3f);

        // The landing point was fixed when the step began, so stopping the body now must not shift
        // it.
        rig.body->SetVelocity(Vector3(0.0f));
        float highest = -1.0f;
        // The cap of 30 frames makes a step that never ends fail the check below instead of
        // hanging the test.
        for (int f = 0; f < 30 && rig.gait->IsLegMoving(0); ++f) {
            rig.world.Frame();
            highest = std::max(highest, rig.AboveGround(rig.Foot(0)->position()));
        }
        EXPECT_FALSE(rig.gait->IsLegMoving(0));
        EXPECT_LT(engine::Distance(rig.Foot(0)->position(), landing), 1e-4f);
        EXPECT_EQ(rig.gait->lastLegPositions[0], landing);
        // A step of some length lifts the foot off the slope on the way.
        if (c.ahead > 0.0f) {
            EXPECT_GT(highest, 0.1f);
        }
    }
}

// Any length other than the leg count, including none, falls back to the quarter phases and logs
// an error. The list is never padded or cut to fit.
TEST(SpiderGait, ManualTimingsOfTheWrongLengthAreReportedAndTheAutomaticOnesUsed) {
    const struct {
        const char* name;
        std::vector<float> manual;
        std::vector<float> expected;
        bool reported;
    } cases[] = {
        {"one short", {0.1f, 0.6f, 0.3f}, {0.0f, 0.25f, 0.5f, 0.75f}, true},
        {"one too many", {0.1f, 0.6f, 0.3f, 0.9f, 0.2f}, {0.0f, 0.25f, 0.5f, 0.75f}, true},
        {"empty", {}, {0.0f, 0.25f, 0.5f, 0.75f}, true},
        {"right length: used as given", {0.1f, 0.6f, 0.3f, 0.9f}, {0.1f, 0.6f, 0.3f, 0.9f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GaitRig rig;
        rig.gait->SetTimingsManually = true;
        rig.gait->manualTimings = c.manual;
        rig.gait->cycleLimit = 1000.0f;
        rig.gait->refreshTimingRate = 0.5f;
        rig.world.Frame();
        EXPECT_EQ(
            rig.world.Logged(engine::LogType::Error, "manual footTimings length should be equal to the leg count"),
            c.reported);
        // One physics step has already added 0.01, hence the tolerance of 0.011.
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(rig.gait->footTimings[i], c.expected[i], 0.011f);
        // The re-synchronisation takes the same phases again.
        rig.world.Seconds(0.5f);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(rig.gait->footTimings[i], c.expected[i], 0.021f);
    }
}

// With no body to read a velocity from, a step gets no lead: the foot goes to its present rest
// position. That is enough to follow a body moved from outside, though always a little behind it.
TEST(SpiderGait, WithoutARigidBodyTheGaitReportsItAndStepsInPlace) {
    GaitRig rig(0.0f, false);
    rig.world.Frame();
    EXPECT_TRUE(rig.world.Logged(engine::LogType::Error, "no rigid body"));
    std::vector<Vector3> before;
    for (int i = 0; i < 4; ++i) before.push_back(rig.Foot(i)->position());
    // The body is carried along by hand; every foot still steps after it, onto the ground.
    for (int f = 0; f < 130; ++f) {
        // Moves the body 0.02 per frame, about 2.6 in all, which is more than two seconds and so
        // gives each leg time to step.
        rig.spider->transform()->SetPosition(Vector3(0.02f * float(f), 1.0f, 0.0f));
        rig.world.Frame();
    }
    for (int i = 0; i < 4; ++i) {
        const Vector3 planted = rig.gait->lastLegPositions[size_t(i)];
        // The earliest first step comes about half a second in, when the body has gone nearly 0.5,
        // so 0.4 holds even for a foot that has stepped just once.
        EXPECT_GT(planted.x - before[size_t(i)].x, 0.4f) << "leg " << i;
        EXPECT_NEAR(planted.y, 0.0f, 1e-3f) << "leg " << i;
    }
    // The missing body is reported once, not again in each of the 130 frames.
    EXPECT_EQ(rig.world.ErrorCount(), 1);
}

// Planted positions are points in the world, so after the move they lie 30 units behind. Enabling
// must plant the feet anew, or they would be drawn back to the old place; one frame is all it
// gets.
TEST(SpiderGait, ABodySwitchedOffAndPutElsewherePlantsItsFeetAtRestThere) {
    GaitRig rig;
    rig.world.Seconds(0.3f);
    rig.spider->SetActive(false);
    rig.spider->transform()->SetPosition(Vector3(30.0f, 1.0f, 0.0f));
    rig.world.Frame();
    rig.spider->SetActive(true);
    rig.world.Frame();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(rig.gait->IsLegMoving(i));
        EXPECT_LT(engine::Distance(rig.Foot(i)->position(), rig.Home(i)), 1e-3f) << "leg " << i;
    }
}

// A foot already near its rest makes just a short correcting step, which must neither raise the
// finished event nor do damage. The limit is strict: a length of 0.5 still counts as short.
TEST(SpiderGait, OnlyARealStepStompsWhatIsUnderTheFoot) {
    const struct {
        const char* name;
        float displaced;
        bool stomps;
    } cases[] = {
        {"a shuffle of 0.3 lands silently", 0.3f, false},
        {"exactly 0.5 is still a shuffle", 0.5f, false},
        {"a step of 1 stomps", 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GaitRig rig;
        auto* stomp = rig.spider->AddComponent<game::FoorDamage>();
        stomp->_proceduralAnimation = rig.gait;
        stomp->_damage = 7.0f;
        stomp->explosionLayer = 1 << kEnemyLayer;
        engine::GameObject* victimObject = rig.world.Create("Victim");
        // The layer must match the stomp's mask, otherwise the victim is not found at all.
        victimObject->SetLayer(kEnemyLayer);
        victimObject->transform()->SetPosition(Vector3(-1.0f, 0.2f, -1.0f));  // leg 3's rest
        auto* victim = victimObject->AddComponent<Dummy>();
        victimObject->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        std::vector<Vector3> landings;
        // Collects landings from all the legs, so the count of one also proves that no other foot
        // stomped.
        rig.gait->OnStepFinished.Add([&](Vector3 at) { landings.push_back(at); });
        rig.world.Frame();
        // Leg 3 planted off its rest, in the direction away from the victim.
        rig.gait->lastLegPositions[3] = rig.Home(3) + Vector3(-c.displaced, 0.0f, 0.0f);
        // Leg 3 steps first, at half a second, and has landed by 0.7; leg 2 would follow at one
        // second, so no other step interferes.
        rig.world.Seconds(0.7f);
        EXPECT_LT(engine::Distance(rig.Foot(3)->position(), rig.Home(3)), 1e-3f);
        EXPECT_EQ(landings.size(), c.stomps ? 1u : 0u);
        EXPECT_FLOAT_EQ(victim->LivesValue(), c.stomps ? 93.0f : 100.0f);
    }
}

// Twenty-five overlapping entities stand within a quarter of a unit of the stomp, and five of them
// are spared. CheckCollision is called directly, with no gait attached.
TEST(SpiderGait, AStompHurtsAtMostTwentyEntities) {
    engine::testing::World world;
    auto* stomp = world.Create("Stomp")->AddComponent<game::FoorDamage>();
    stomp->explosionLayer = 1 << kEnemyLayer;
    std::vector<Dummy*> crowd;
    for (int i = 0; i < 25; ++i) {
        engine::GameObject* go = world.Create("Crowd");
        go->SetLayer(kEnemyLayer);
        go->transform()->SetPosition(Vector3(0.01f * float(i), 0.0f, 0.0f));
        crowd.push_back(go->AddComponent<Dummy>());
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->radius = 0.2f;
        // Triggers are used here and a solid collider in the test above, so a stomp has to find
        // both kinds.
        trigger->isTrigger = true;
    }
    // Runs one frame with the crowd in place before the query is made.
    world.Frame();
    stomp->CheckCollision(Vector3(0.0f));
    const auto hurt = std::count_if(crowd.begin(), crowd.end(), [](Dummy* d) { return d->LivesValue() < 100.0f; });
    EXPECT_EQ(hurt, 20);
    EXPECT_EQ(stomp->lastPos, Vector3(0.0f));
}

// Footprints come from a fixed pool, and a state entry of true means that the slot is free. Taking
// a slot sets it to false, and it becomes true again once the print has faded.
TEST(SpiderGait, FootprintsShowWhereAFootLiftsAndAFullPoolSkipsOnlyTheFootprint) {
    GaitRig rig;
    rig.gait->_stepEffects = engine::Prefab("Print", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<game::StepEffects>();
        effect->_renderer = root.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Primitive(engine::PrimitiveType::Quad), engine::Material::Create("Print", {0, 0, 0, 1}));
        // Starts hidden, so Shown() turns true just when a step uses the print.
        effect->_renderer->SetEnabled(false);
        effect->_visibilityTime = 1.0f;
    });
    rig.gait->cycleLimit = 1000.0f;
    rig.world.Frame();
    ASSERT_EQ(rig.gait->list_StepEffect.size(), size_t(game::proceduralAnimation::kFootprints));
    // Saved before SetUp, since the print belongs where the foot leaves the ground and not where
    // it will land.
    const Vector3 liftOff = rig.gait->lastLegPositions[1];
    rig.gait->SetUp(1);
    game::StepEffects* first = rig.gait->list_StepEffect[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Shown());
    EXPECT_FALSE(rig.gait->state_StepEffect[0]);
    EXPECT_EQ(first->transform()->position(), liftOff);
    // Slightly longer than the visibility time of one second, so the print must be hidden and its
    // slot free again.
    rig.world.Seconds(1.05f);
    EXPECT_FALSE(first->Shown());
    EXPECT_TRUE(rig.gait->state_StepEffect[0]);

    // Every footprint in use: the step is made all the same.
    std::fill(rig.gait->state_StepEffect.begin(), rig.gait->state_StepEffect.end(), false);
    // Displaces leg 2 by a whole unit, so a step of real length is made and a print would normally
    // be due.
    rig.gait->lastLegPositions[2] = rig.Home(2) + Vector3(0.0f, 0.0f, 1.0f);
    rig.gait->SetUp(2);
    EXPECT_TRUE(rig.gait->IsLegMoving(2));
    for (const auto& effect : rig.gait->list_StepEffect) EXPECT_FALSE(effect->Shown());
}

// The body starts at 3 and has to settle at the controller's height of 1.5 above the feet's
// ground. The ray range of 10 reaches the ground from either height.
TEST(SpiderGait, TheBodyStandsItsHeightOverTheGroundAmongItsFeet) {
    GaitRig rig(0.0f, true, 3.0f);
    auto* controller = rig.spider->AddComponent<game::ProceduralBodyController>();
    controller->_proceduralAnimation = rig.gait;
    controller->height = 1.5f;
    controller->raycastRange = 10.0f;
    controller->sphereCastRadius = 0.5f;
    rig.world.Seconds(3.0f);
    // Feet on the ground: no lift, so just the height; x and z over the feet's mean.
    EXPECT_NEAR(rig.spider->transform()->position().y, 1.5f, 0.02f);
    EXPECT_NEAR(rig.spider->transform()->position().x, 0.0f, 0.02f);
}

// Both bones have length 1, so the leg reaches 2 at most. A target 4 away leaves the end at 2 in
// its direction and counts as not reached, while a target at exactly 2 does count.
TEST(TwoBoneIk, TheLegReachesItsTargetOrPointsAtIt) {
    const struct {
        const char* name;
        Vector3 target;
        bool reached;
        Vector3 end;
    } cases[] = {
        {"within reach", Vector3(1.5f, -1.0f, 0.0f), true, Vector3(1.5f, -1.0f, 0.0f)},
        {"too far: stretched straight at it", Vector3(4.0f, 0.0f, 0.0f), false, Vector3(2.0f, 0.0f, 0.0f)},
        {"just at full length", Vector3(0.0f, -2.0f, 0.0f), true, Vector3(0.0f, -2.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const game::TwoBonePose pose = game::SolveTwoBone(Vector3(0.0f), c.target, 1.0f, 1.0f, Vector3(0, 1, 0));
        EXPECT_EQ(pose.reached, c.reached);
        EXPECT_NEAR(engine::Distance(pose.end, c.end), 0.0f, 1e-4f);
        // The joint must be one bone length from the root at the origin and one from the end,
        // reached or not; bones never stretch to close a gap.
        EXPECT_NEAR(engine::Magnitude(pose.joint), 1.0f, 1e-4f);
        EXPECT_NEAR(engine::Distance(pose.joint, pose.end), 1.0f, 1e-4f);
    }
    // The knee bends towards the hint, whichever side it is on.
    for (const float side : {1.0f, -1.0f}) {
        const game::TwoBonePose pose =
            game::SolveTwoBone(Vector3(0.0f), Vector3(0.0f, -1.2f, 0.0f), 1.0f, 1.0f, Vector3(side, 0.3f, 0.0f));
        // With a target 1.2 away, the knee sits at half that, 0.6 down, and sqrt(1 - 0.36) = 0.8
        // to the side, so 0.5 leaves room while still proving a clear bend.
        EXPECT_GT(pose.joint.x * side, 0.5f);
    }
    // Unequal bones and a target on the root: lengths hold, nothing is NaN.
    const game::TwoBonePose folded = game::SolveTwoBone(Vector3(1.0f), Vector3(1.0f), 1.5f, 1.0f, Vector3(0, 1, 0));
    // Bones of 1.5 and 1 can't fold closer than 0.5 to the root, so a target on the root itself is
    // out of reach from the near side. It also gives no direction to aim in.
    EXPECT_FALSE(folded.reached);
    EXPECT_NEAR(engine::Distance(folded.joint, Vector3(1.0f)), 1.5f, 1e-4f);
    EXPECT_NEAR(engine::Distance(folded.joint, folded.end), 1.0f, 1e-4f);
}

}  // namespace
