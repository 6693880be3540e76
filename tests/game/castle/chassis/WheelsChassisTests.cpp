/*
 * Checks the wheeled chassis of a castle by running it in a small simulated world and comparing
 * positions, velocities, angles, sounds and particle rates with expected ranges. The physics tests
 * build a rig of ground, castle body and drive sphere, give an input or set a pose, let frames
 * pass and then read the bodies. The visual tests use a chassis with no physics rig, so poses,
 * speeds and pitch can be set by hand and compared with exact values. In both setups the speed
 * record is shared with the chassis, and changing it after Initialize takes effect without a
 * second Initialize. Tables of cases use a fresh world where leftover motion would disturb the
 * next row, and otherwise reset the state they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/WheelsChassis.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/castledate/UpgradeData_Basic.h"

namespace {

using engine::Vector3;

class StubCastle : public game::CastleBase {};

// One NaN or infinite component is enough to make this false.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Signed yaw in degrees, positive to the right.
float Yaw(const engine::Transform* t) {
    // Projecting onto the horizontal plane first removes pitch and roll, so a castle leaning on a
    // slope still gives a pure heading. The result wraps at 180 degrees, which matters when two
    // headings are subtracted.
    return engine::SignedAngle(engine::Vec3Forward, engine::ProjectOnPlane(t->forward(), engine::Vec3Up),
                               engine::Vec3Up);
}

// A wheeled chassis under a castle: the castle body carries the chassis, the drive sphere hangs
// 0.5 below it, and a wide static box is the ground with its top at y = 0.
struct Rig {
    // The world creates these objects and the rig deletes none of them, so the pointers may only
    // be used while that world exists.
    StubCastle* castle = nullptr;
    game::WheelsChassis* chassis = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Rigidbody* sphere = nullptr;
    engine::GameObject* ground = nullptr;
    std::shared_ptr<game::UpgradeData_Basic> record = std::make_shared<game::UpgradeData_Basic>();

    // The tilt is in degrees about the x axis, so the slope runs along the driving direction. The
    // velocity goes to the castle body alone; the sphere gets none from here.
    explicit Rig(engine::testing::World& world, float groundTilt = 0.0f, Vector3 handedOverVelocity = Vector3(0.0f)) {
        ground = world.Create("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at 0. A tilt turns it about
        // that centre, so at 12 degrees the surface under the origin rises by only about 0.01 and
        // the same start height still fits.
        ground->transform()->SetPositionAndRotation(Vector3(0.0f, -0.5f, 0.0f), engine::Euler(groundTilt, 0.0f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->size = Vector3(400.0f, 1.0f, 400.0f);

        castle = world.Create("Castle")->AddComponent<StubCastle>();
        engine::GameObject* chassisObject = world.Create("Chassis", castle->transform());
        // With the body at 1.0 and the sphere 0.5 lower, the sphere centre is at 0.5, equal to its
        // radius, so it starts just touching flat ground.
        chassisObject->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        body = chassisObject->AddComponent<engine::Rigidbody>();
        // Only the drive sphere is left to fall; the body has to follow it.
        body->useGravity = false;
        body->mass = 5.0f;
        body->angularDrag = 3.0f;
        engine::GameObject* sphereObject = world.Create("Sphere", chassisObject->transform());
        sphereObject->transform()->SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
        sphere = sphereObject->AddComponent<engine::Rigidbody>();
        auto* collider = sphereObject->AddComponent<engine::SphereCollider>();
        collider->radius = 0.5f;
        // Lets the sphere roll at driving speed instead of sliding.
        sphere->SetMaxAngularVelocity(100.0f);

        chassis = chassisObject->AddComponent<game::WheelsChassis>();
        chassis->castleRigidbody = body;
        chassis->rb_Dop = sphere;
        chassis->SphereCollider = collider;
        // A mask with only bit 0 set. The rig assigns no layer to the ground, so the ground check
        // has to find it on the default one.
        chassis->drivableSurface = 1 << 0;
        chassis->TurnSpeed = 0.05f;
        chassis->Acceleration = 20.0f;
        chassis->Downforce = 10.0f;
        chassis->lerpInput = 10.0f;
        // A flat curve: the value is 1 from 0 to 1, so steering strength does not vary with speed
        // in these tests. The friction curve is flat in the same way, at 0.6.
        chassis->turnCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        chassis->frictionCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.6f);
        castle->currentChassis = chassis;
        chassis->Initialize(castle, record, 0.0f, 0.0f);
        record->SetSpeed(10.0f);
        // This has to come before the first frame, because the hand-over test expects the chassis
        // to pick up motion the body already has when it starts.
        body->SetVelocity(handedOverVelocity);
        // Every test on this rig therefore begins after the chassis has run one frame. A test of
        // first-frame behaviour needs the visuals fixture, whose SetUp runs none.
        world.Frame();
    }
};

class WheelsChassisTest : public ::testing::Test {
protected:
    // Declaration order matters here: the rig is built in this world, and the pointers below are
    // copied from the finished rig.
    engine::testing::World world;
    Rig rig{world};
    game::WheelsChassis* chassis = rig.chassis;
    engine::Rigidbody* body = rig.body;
    engine::Rigidbody* sphere = rig.sphere;
    std::shared_ptr<game::UpgradeData_Basic> record = rig.record;
};

TEST_F(WheelsChassisTest, ThrottleDrivesTheCastleForwardOnTheGroundWithTheSphereBelowIt) {
    // Input is given once and stays in force for all the frames that follow, until another call
    // replaces it.
    chassis->Input(0.0f, 1.0f);
    world.Seconds(2.0f);
    const Vector3 castleAt = body->transform()->position();
    EXPECT_GT(castleAt.z, 5.0f);
    EXPECT_NEAR(castleAt.x, 0.0f, 0.1f);
    EXPECT_NEAR(sphere->transform()->position().y, 0.5f, 0.05f) << "the downforce keeps the sphere on the ground";
    EXPECT_TRUE(chassis->grounded());
    const Vector3 offset = sphere->transform()->position() - castleAt;
    EXPECT_NEAR(engine::Magnitude(offset - Vector3(0.0f, -0.5f, 0.0f)), 0.0f, 0.05f)
        << "the castle body stays on its drive sphere";
    EXPECT_LT(body->velocity().z, 10.5f) << "the drive approaches Speed, not past it";
    EXPECT_GT(chassis->carVelocity.z, 5.0f);
}

TEST_F(WheelsChassisTest, SteeringTurnsTheCastleAndReversingSteersTheOtherWay) {
    const struct {
        const char* name;
        float steering, throttle;
        int expectedSign;
    } cases[] = {
        {"right while going forward", 1.0f, 1.0f, 1},
        {"left while going forward", -1.0f, 1.0f, -1},
        {"right while reversing", 1.0f, -1.0f, -1},
        {"no throttle and standing still", 1.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so speed and heading from one case cannot leak into the next.
        engine::testing::World local;
        Rig r(local);
        // Get moving first so the reverse case really goes backwards.
        r.chassis->Input(0.0f, c.throttle);
        local.Seconds(0.5f);
        const float before = Yaw(r.body->transform());
        r.chassis->Input(c.steering, c.throttle);
        local.Seconds(0.5f);
        // Brings the difference back into -180 to 180. Going from 170 to -170 gives -340, which
        // becomes a turn of 20 to the right.
        const float turned = std::remainder(Yaw(r.body->transform()) - before, 360.0f);
        if (c.expectedSign == 0) {
            EXPECT_NEAR(turned, 0.0f, 0.5f);
        } else {
            // Multiplying by the sign lets one check serve both directions: a turn of -25 where -1
            // is expected becomes 25 and passes.
            EXPECT_GT(turned * float(c.expectedSign), 10.0f);
        }
    }
}

// Input given twice before a step drives by the later one: reversing to the right was replaced by
// going forward to the left.
TEST_F(WheelsChassisTest, TheLastInputBeforeAStepIsTheOneThatDrives) {
    chassis->Input(0.25f, -1.0f);
    chassis->Input(-0.5f, 0.75f);
    world.Seconds(1.0f);
    // This is the check that tells the two inputs apart. Reversing to the right also turns the
    // castle left, so the yaw below would be negative with either of them.
    EXPECT_GT(body->transform()->position().z, 1.0f);
    EXPECT_LT(Yaw(body->transform()), -5.0f);
}

// A castle held in place (kinematic, as a delivery holds it) with the throttle still down keeps its
// drive sphere under it, and once let go it leaves at its own speed, not with a lunge.
TEST_F(WheelsChassisTest, ACastleHeldInPlaceKeepsItsSphereAndLeavesAtItsOwnSpeed) {
    chassis->Input(0.0f, 1.0f);
    world.Seconds(1.0f);
    // The throttle is not released, so the drive keeps asking for motion during the whole hold;
    // the sphere must neither roll away nor store up speed.
    body->isKinematic = true;
    const Vector3 heldAt = body->transform()->position();
    world.Seconds(1.2f);
    EXPECT_NEAR(engine::Magnitude(body->transform()->position() - heldAt), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Magnitude(sphere->transform()->position() - heldAt - Vector3(0.0f, -0.5f, 0.0f)), 0.0f, 0.02f);

    body->isKinematic = false;
    float fastest = 0.0f;
    // The peak over all 60 frames is kept, since a short lunge right after the release could be
    // over by the last frame.
    for (int i = 0; i < 60; ++i) {
        world.Frame();
        fastest = std::max(fastest, engine::Magnitude(body->velocity()));
    }
    EXPECT_LT(fastest, 10.5f);
    EXPECT_GT(body->transform()->position().z, heldAt.z + 2.0f);
}

TEST(WheelsChassisHandOver, ANewChassisKeepsTheMotionTheCastleHandsIt) {
    engine::testing::World world;
    Rig r(world, 0.0f, Vector3(0.0f, 0.0f, 6.0f));
    // No input is given, so all motion comes from the handed-over 6. With the rig's own frame this
    // makes six frames, or 0.12 s at 0.02 each: the full speed would cover 0.72, and the check
    // below asks for 0.5.
    world.Frames(5);
    // The sphere slides a little until it rolls; a castle that lost the motion would stand.
    EXPECT_GT(r.body->velocity().z, 4.0f);
    EXPECT_GT(r.body->transform()->position().z, 0.5f);
}

TEST(WheelsChassisDownforce, PullsAGroundedSphereDownHarderThanGravityAlone) {
    // The sphere's centre starts 0.15 above resting height (0.5); gravity alone drops it a few
    // centimetres in five steps, a strong downforce lands it.
    const struct {
        float downforce;
        // Five frames of free fall cover roughly 0.05 to 0.06, so without downforce the centre
        // goes from 0.65 to about 0.6. With 60 it must already be resting near 0.5. The two ranges
        // do not overlap.
        float lowest, highest;
    } cases[] = {{0.0f, 0.57f, 0.63f}, {60.0f, 0.45f, 0.52f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downforce);
        engine::testing::World local;
        Rig r(local);
        r.chassis->Downforce = c.downforce;
        // Within the ground check's reach but off the ground.
        r.body->transform()->SetPosition(Vector3(0.0f, 1.15f, 0.0f));
        local.Frames(5);
        EXPECT_TRUE(Finite(r.sphere->transform()->position()));
        EXPECT_GT(r.sphere->transform()->position().y, c.lowest);
        EXPECT_LT(r.sphere->transform()->position().y, c.highest);
    }
}

TEST_F(WheelsChassisTest, ZeroSpeedNeverTurnsTheDriveIntoNaN) {
    // Ratios to Speed have a zero divisor here, and a single NaN would spread through position,
    // velocity and pitch.
    record->SetSpeed(0.0f);
    chassis->engineSound = body->gameObject()->AddComponent<engine::AudioSource>();
    chassis->Input(1.0f, 1.0f);
    world.Seconds(1.0f);
    EXPECT_TRUE(Finite(body->transform()->position()));
    EXPECT_TRUE(Finite(body->velocity()));
    EXPECT_TRUE(Finite(body->angularVelocity()));
    EXPECT_TRUE(std::isfinite(chassis->engineSound->pitch));
    EXPECT_NEAR(body->transform()->position().z, 0.0f, 0.1f) << "nothing to drive with";

    chassis->movementMode = game::MovementMode::AngularVelocity;
    // Speed is restored so that the zero radius is the only zero left in this second half.
    record->SetSpeed(10.0f);
    chassis->radius = 0.0f;
    world.Seconds(0.5f);
    EXPECT_TRUE(Finite(sphere->angularVelocity())) << "a sphere without a radius is not spun";
}

TEST_F(WheelsChassisTest, AngularVelocityModeRollsTheSphereForward) {
    chassis->movementMode = game::MovementMode::AngularVelocity;
    chassis->Input(0.0f, 1.0f);
    world.Seconds(2.0f);
    EXPECT_GT(body->transform()->position().z, 2.0f);
    // Rolling towards +z is a positive spin about x. At the full speed of 10 a sphere of radius
    // 0.5 turns at 20 radians per second, well below the limit of 100 set in the rig.
    EXPECT_GT(sphere->angularVelocity().x, 1.0f);
}

TEST_F(WheelsChassisTest, GroundCheckModes) {
    const struct {
        const char* name;
        game::groundCheck mode;
        float liftedBy;
        bool grounded;
    } cases[] = {
        {"ray on the ground", game::groundCheck::rayCast, 0.0f, true},
        {"sphere cast on the ground", game::groundCheck::sphereCaste, 0.0f, true},
        {"ray out of reach", game::groundCheck::rayCast, 0.5f, false},
        {"sphere cast out of reach", game::groundCheck::sphereCaste, 0.5f, false},
        {"an unknown mode is always airborne", game::groundCheck(7), 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chassis->GroundCheck = c.mode;
        // No frame runs between the move and the query, so grounded() has to answer for the pose
        // as it is now, and the body has no time to fall.
        body->transform()->SetPosition(Vector3(0.0f, 1.0f + c.liftedBy, 0.0f));
        EXPECT_EQ(chassis->grounded(), c.grounded);
        // The normal is compared only where ground is expected, since a miss has no surface to
        // describe.
        if (c.grounded) {
            EXPECT_NEAR(engine::Angle(chassis->hit.normal, engine::Vec3Up), 0.0f, 1.0f);
        }
    }
}

TEST_F(WheelsChassisTest, TheCastleAlignsItsUpWithTheGroundAndRightsItselfInTheAir) {
    const struct {
        const char* name;
        float groundTilt, startTilt, liftedBy;
        int steps;
        float maxAngle;
    } cases[] = {
        {"tilted castle on flat ground", 0.0f, 20.0f, 0.0f, 40, 1.0f},
        {"level castle on a slope", 12.0f, 0.0f, 0.0f, 40, 1.5f},
        {"in the air it rights itself slowly", 0.0f, 20.0f, 30.0f, 10, 18.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World local;
        Rig r(local, c.groundTilt);
        r.body->transform()->SetPositionAndRotation(Vector3(0.0f, 1.0f + c.liftedBy, 0.0f),
                                                    engine::Euler(0.0f, 0.0f, c.startTilt));
        const Vector3 normal = r.ground->transform()->up();
        local.Frames(c.steps);
        // In the air there is no surface to align with, so the target is the world's up instead of
        // the ground normal.
        const float angle = engine::Angle(r.body->transform()->up(), c.liftedBy > 0.0f ? engine::Vec3Up : normal);
        EXPECT_LT(angle, c.maxAngle);
        if (c.liftedBy > 0.0f) {
            EXPECT_GT(angle, 5.0f) << "upright at 0.02 per step, not at once";
        }
    }
}

TEST_F(WheelsChassisTest, SkidSoundIsHeardOnlyWhenSlidingFastOnTheGround) {
    chassis->SkidSound = body->gameObject()->AddComponent<engine::AudioSource>();
    const struct {
        const char* name;
        float sideways, liftedBy;
        bool muted;
    } cases[] = {
        {"sliding on the ground", 14.0f, 0.0f, false},
        {"slow slide", 5.0f, 0.0f, true},
        {"sliding in the air", 14.0f, 5.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one rig, so the pose is reset each time. Without rotation the x axis is
        // exactly sideways to the castle, and the whole velocity counts as slide.
        body->transform()->SetPositionAndRotation(Vector3(0.0f, 1.0f + c.liftedBy, 0.0f), engine::Identity());
        body->SetVelocity(Vector3(c.sideways, 0.0f, 0.0f));
        // Both bodies get the same velocity; otherwise the sphere and the castle would pull on
        // each other during the one frame before the check.
        sphere->SetVelocity(Vector3(c.sideways, 0.0f, 0.0f));
        world.Frame();
        EXPECT_EQ(chassis->SkidSound->mute, c.muted);
    }
}

// The same chassis without bodies: only the visuals and the measured speed run.
class WheelsChassisVisualsTest : public ::testing::Test {
protected:
    engine::testing::World world;
    StubCastle* castle = nullptr;
    game::WheelsChassis* chassis = nullptr;
    std::shared_ptr<game::UpgradeData_Basic> record = std::make_shared<game::UpgradeData_Basic>();

    // Runs no frame, so a test can fill in wheels, meshes or modes before the chassis sees its
    // first one.
    void SetUp() override {
        castle = world.Create("Castle")->AddComponent<StubCastle>();
        chassis = world.Create("Chassis", castle->transform())->AddComponent<game::WheelsChassis>();
        // A hundred times the rig's value, because the visual tests compare against final angles
        // after only 15 to 30 frames.
        chassis->lerpInput = 1000.0f;
        castle->currentChassis = chassis;
        chassis->Initialize(castle, record, 0.0f, 0.0f);
        record->SetSpeed(10.0f);
    }
    engine::Transform* Wheel(const std::string& name) { return world.Create(name, chassis->transform())->transform(); }
};

TEST_F(WheelsChassisVisualsTest, FrontWheelsSteerAndTheFirstTwoRollingWheelsFollowTheSphere) {
    engine::Transform* front = Wheel("Front");
    engine::Transform* rim = world.Create("Rim", front)->transform();
    // The empty entry must be passed over without stopping the wheel beside it from steering.
    chassis->FrontWheels = {front, nullptr};
    engine::Transform* rearA = Wheel("RearA");
    engine::Transform* rearB = Wheel("RearB");
    engine::Transform* rearC = Wheel("RearC");
    chassis->RearWheels = {rearA, rearB, rearC};
    engine::Transform* centre = Wheel("Centre");
    chassis->CentrWheels = {centre};
    engine::GameObject* sphereObject = world.Create("Sphere", chassis->transform());
    chassis->rb_Dop = sphereObject->AddComponent<engine::Rigidbody>();
    // Kinematic, so physics leaves the 40 degree roll untouched over all the frames below.
    chassis->rb_Dop->isKinematic = true;
    const engine::Quaternion rolled = engine::Euler(40.0f, 0.0f, 0.0f);
    sphereObject->transform()->SetLocalRotation(rolled);

    // Full steering turns the wheel by 30 degrees. Angles read back between 0 and 360, so a left
    // turn of 30 appears as 330.
    const struct { float steering, expectedYaw; } cases[] = {{1.0f, 30.0f}, {-1.0f, 330.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steering);
        chassis->Input(c.steering, 0.0f);
        world.Frames(15);
        const float yaw = front->localEulerAngles().y;
        // Measures the difference across the wrap: a yaw of 359.9 against an expected 0 gives -0.1
        // rather than 359.9.
        EXPECT_NEAR(std::fmod(yaw + 360.0f - c.expectedYaw + 180.0f, 360.0f) - 180.0f, 0.0f, 0.5f);
    }
    auto same = [](const engine::Quaternion& a, const engine::Quaternion& b) { return engine::Angle(a, b) < 0.1f; };
    // Steering and rolling are split over two transforms: the front wheel takes the yaw, and its
    // child takes the sphere's rotation.
    EXPECT_TRUE(same(rim->localRotation(), rolled));
    EXPECT_TRUE(same(rearA->localRotation(), rolled));
    EXPECT_TRUE(same(rearB->localRotation(), rolled));
    EXPECT_TRUE(same(rearC->localRotation(), engine::Identity())) << "only the first two entries roll";
    EXPECT_TRUE(same(centre->localRotation(), rolled)) << "a list of one rolls its one wheel";
}

TEST_F(WheelsChassisVisualsTest, TheBodyLeansWithTheSteering) {
    engine::Transform* mesh = Wheel("BodyMesh");
    chassis->BodyMesh = mesh;
    chassis->BodyTilt = 8.0f;
    chassis->Input(-1.0f, 0.0f);
    world.Frames(30);
    const float roll = engine::EulerAngles(mesh->localRotation()).z;
    // Full left steering with a tilt of 8 gives a roll of -8, read back as 352.
    EXPECT_NEAR(roll, 352.0f, 0.5f);
}

TEST_F(WheelsChassisVisualsTest, SmokeAndDirtFollowTheMeasuredSpeed) {
    auto* leftSmoke = world.Create("LeftSmoke", chassis->transform())->AddComponent<engine::ParticleSystem>();
    auto* rightSmoke = world.Create("RightSmoke", chassis->transform())->AddComponent<engine::ParticleSystem>();
    auto* leftDirt = world.Create("LeftDirt", chassis->transform())->AddComponent<engine::ParticleSystem>();
    leftSmoke->emission.rateOverTimeMultiplier = 2.0f;
    leftDirt->emission.rateOverTimeMultiplier = 0.5f;
    chassis->LeftSmoke = leftSmoke;
    chassis->RightSmoke = rightSmoke;
    chassis->ParticleLeftDirt = leftDirt;
    // Runs once before the table, so the row at rest is not the chassis's first frame.
    world.Frame();

    const struct {
        const char* name;
        float speed, stepPerFrame, smoke, dirt;
    } cases[] = {
        {"at rest", 10.0f, 0.0f, 0.0f, 0.0f},
        {"at 0.3 of Speed", 10.0f, 0.06f, 8.0f, 1.5f},
        {"past it, unclamped", 10.0f, 0.12f, 16.0f, 3.0f},
        {"zero Speed gives no smoke rather than NaN", 0.0f, 0.06f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->SetSpeed(c.speed);
        chassis->transform()->Translate(Vector3(c.stepPerFrame, 0.0f, 0.0f), true);
        world.Frame();
        EXPECT_NEAR(chassis->SpeedHandle.x, c.stepPerFrame / 0.02f, 1e-3f);
        EXPECT_NEAR(leftSmoke->emission.rateOverTimeMultiplier, c.smoke, 1e-3f);
        // Only the left emitter was given a rate, yet both sides must show the same value.
        EXPECT_NEAR(rightSmoke->emission.rateOverTimeMultiplier, c.smoke, 1e-3f);
        EXPECT_NEAR(leftDirt->emission.rateOverTimeMultiplier, c.dirt, 1e-3f);
    }
}

TEST_F(WheelsChassisVisualsTest, EnginePitchFollowsForwardSpeedWithinItsRange) {
    chassis->engineSound = chassis->gameObject()->AddComponent<engine::AudioSource>();
    chassis->minPitch = 1.0f;
    chassis->MaxPitch = 2.0f;
    const struct {
        float forward, speed, pitch;
    } cases[] = {{5.0f, 10.0f, 1.5f}, {-5.0f, 10.0f, 1.5f}, {25.0f, 10.0f, 2.0f}, {5.0f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forward);
        record->SetSpeed(c.speed);
        // Written by hand, as this fixture has no bodies to measure it from.
        chassis->carVelocity = Vector3(0.0f, 0.0f, c.forward);
        world.Frame();
        EXPECT_FLOAT_EQ(chassis->engineSound->pitch, c.pitch);
    }
}

TEST_F(WheelsChassisVisualsTest, AngularVelocityModeRaisesTheWorldsMaximumSpinOnTheFirstFrame) {
    // Set before any frame has run, so the very first one must already apply the higher limit.
    chassis->movementMode = game::MovementMode::AngularVelocity;
    world.Frame();
    EXPECT_FLOAT_EQ(engine::Physics::defaultMaxAngularSpeed, 100.0f);
}

}  // namespace
