/*
 * Checks the camera's projection and the draws, lines, follow rig and particles that a running
 * world produces. A test sets up objects in its own World, advances it with Frame or Seconds, and
 * compares the recorded frame or the component's state with values worked out by hand. Draw
 * records exist only after a Frame call, so changes to a renderer must come before it and
 * LastFrame must be asked again afterwards. The projection and main camera tests need no rendering
 * and query the camera directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/testing/World.h"

using engine::Camera;
using engine::Color;
using engine::DrawKind;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::RecordingRenderBackend;
using engine::Vector3;
using engine::Vector4;

namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance. A failure is
// reported at these lines, which is why callers that loop over cases add a SCOPED_TRACE.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The tag makes the camera a candidate for Camera::main, which the follow rig test relies on to
// have its camera driven. Angles are in degrees, as x, y and z turns.
Camera* MakeCamera(engine::testing::World& world, const Vector3& position, const Vector3& euler) {
    engine::GameObject* go = world.Create("Main Camera");
    go->tag = Camera::kMainCameraTag;
    go->transform()->SetPositionAndRotation(position, engine::Euler(euler));
    return go->AddComponent<Camera>();
}

const engine::RenderFrame& LastFrame(engine::testing::World& world) {
    return RecordingRenderBackend::Of(world.engine())->lastFrame();
}

}  // namespace

// Screen 1920 x 1080, vertical field of view 60: tan(30°) = 0.57735, aspect 16:9.
TEST(CameraProjection, WorldToScreenPointTable) {
    // At depth 10 half the view is 10 * 0.57735 = 5.7735 high and 5.7735 * 16 / 9 = 10.264 wide. A
    // point at x = 3 is thus 3 / 10.264 of the way to the edge: 960 + 0.2923 * 960 = 1240.59.
    // Behind the camera the division is by a negative depth, which flips the offset: 960 - 280.59
    // = 679.41. The third screen value is that signed depth.
    const struct {
        const char* name;
        Vector3 cameraPosition, cameraEuler, world, screen;
    } cases[] = {
        {"straight ahead is the centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {960, 540, 10}},
        {"top edge of the view", {0, 0, 0}, {0, 0, 0}, {0, 5.7735f, 10}, {960, 1080, 10}},
        {"right edge of the view", {0, 0, 0}, {0, 0, 0}, {10.2640f, 0, 10}, {1920, 540, 10}},
        {"left and low", {0, 0, 0}, {0, 0, 0}, {-2.5660f, -2.8868f, 10}, {720, 270, 10}},
        {"depth is along forward, not the distance", {0, 0, 0}, {0, 0, 0}, {3, 0, 10}, {1240.59f, 540, 10}},
        {"looking down at the origin", {0, 10, -10}, {45, 0, 0}, {0, 0, 0}, {960, 540, 14.1421f}},
        {"turned to face +x: -z is on the right", {0, 0, 0}, {0, 90, 0}, {10, 0, -2.5660f}, {1200, 540, 10}},
        {"directly behind: negative depth", {0, 0, 0}, {0, 0, 0}, {0, 0, -10}, {960, 540, -10}},
        {"behind and to the right: mirrored to the left", {0, 0, 0}, {0, 0, 0}, {3, 0, -10}, {679.41f, 540, -10}},
        {"behind a moved camera", {5, 0, 5}, {0, 0, 0}, {5, 1, 0}, {960, 352.94f, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case keeps the cameras of earlier cases out of the next one.
        engine::testing::World world;
        Camera* camera = MakeCamera(world, c.cameraPosition, c.cameraEuler);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);
    }
}

// Takes a screen point to the world and back, which must return the same pixel and depth. The
// points include two opposite corners, and the screen is 4:3 instead of the default shape, so an
// aspect ratio fixed at 16:9 would fail. The depths must lie beyond the near plane, or the ray
// check below would look backwards.
TEST(CameraProjection, ScreenPointsAndRaysInvertTheProjection) {
    engine::testing::World world;
    world.engine().GetSystem<engine::InputSystem>()->SetScreenSize(800, 600);
    Camera* camera = MakeCamera(world, {3, 8, -6}, {35, -20, 0});
    const Vector3 screenPoints[] = {{400, 300, 5}, {0, 0, 12}, {800, 600, 1}, {123, 456, 30}};
    for (const Vector3& s : screenPoints) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y << "," << s.z);
        const Vector3 world3 = camera->ScreenToWorldPoint(s);
        ExpectNear(camera->WorldToScreenPoint(world3), s, 0.02f);
        // The ray through the screen point starts on the near plane and passes through world3.
        const engine::Ray ray = camera->ScreenPointToRay(s);
        EXPECT_NEAR(glm::dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
                    camera->nearClipPlane, 1e-4f);
        const Vector3 along = world3 - ray.origin;
        // For a unit direction the cross product's length is the distance of world3 from the ray's
        // line, so the tolerance grows with the distance. It is also zero for a ray pointing the
        // opposite way, which the dot product then excludes.
        EXPECT_NEAR(glm::length(glm::cross(along, ray.direction)), 0.f, 1e-3f * glm::length(along));
        EXPECT_GT(glm::dot(along, ray.direction), 0.f);
    }
}

// Walks through the ways a camera can drop out: no tag, a disabled component, an inactive game
// object. With two candidates the one created first wins, and main() returns null when none is
// left.
TEST(CameraMain, IsTheFirstEnabledCameraTaggedMain) {
    engine::testing::World world;
    EXPECT_EQ(Camera::main(), nullptr);
    world.Create("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(world, {0, 0, 0}, {0, 0, 0});
    Camera* second = MakeCamera(world, {1, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera is still inactive here, so this shows that a camera dropped earlier is
    // found again once enabled.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}

// Five matrices and five-element arrays are supplied, but three instances are drawn. The matrices
// are cut to the count, while the property arrays are recorded at full length, so a reader of the
// record must go by instanceCount.
TEST(RecordedDraws, InstancedDrawKeepsMatricesAndPerInstanceArrays) {
    engine::testing::World world;
    auto bars = Material::Create("Bars", Color(1.f), Material::kUnlit);
    bars->enableInstancing = true;
    std::vector<Matrix4x4> matrices(5);
    for (int i = 0; i < 5; ++i) matrices[size_t(i)] = glm::translate(Matrix4x4(1.f), Vector3(float(i), 2, 0));
    MaterialPropertyBlock block;
    block.SetFloatArray("_Health", std::vector<float>{1.f, 0.5f, 0.25f, 0.f, 0.f});
    block.SetVectorArray("_HealthColor",
                         std::vector<Vector4>{{0, 1, 0, 1}, {1, 0.92f, 0.02f, 1}, {1, 0, 0, 1}, {}, {}});
    block.SetInt("_InstanceCount", 3);

    // Queued between frames; it belongs to the next render.
    engine::Graphics::DrawMeshInstanced(Mesh::Primitive(PrimitiveType::Quad), 0, bars, matrices, 3, &block);
    // The caller's block changing afterwards must not reach the queued draw.
    block.SetFloatArray("_Health", std::vector<float>{9.f, 9.f, 9.f});
    world.Frame();

    const auto instanced = LastFrame(world).DrawsOfKind(DrawKind::Instanced);
    ASSERT_EQ(instanced.size(), 1u);
    const engine::DrawRecord& d = *instanced[0];
    EXPECT_EQ(d.instanceCount, 3);
    ASSERT_EQ(d.instanceMatrices.size(), 3u);
    // The last instance drawn, translated to (2, 2, 0); a wrong offset or order in the copy would
    // show here.
    EXPECT_EQ(d.instanceMatrices[2], matrices[2]);
    EXPECT_EQ(d.mesh, Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_EQ(d.material, bars);
    ASSERT_NE(d.properties.GetFloatArray("_Health"), nullptr);
    EXPECT_EQ(*d.properties.GetFloatArray("_Health"), (std::vector<float>{1.f, 0.5f, 0.25f, 0.f, 0.f}));
    ASSERT_NE(d.properties.GetVectorArray("_HealthColor"), nullptr);
    EXPECT_EQ((*d.properties.GetVectorArray("_HealthColor"))[2], Vector4(1, 0, 0, 1));
    EXPECT_EQ(d.properties.GetInt("_InstanceCount"), 3);

    // Immediate draws last one frame.
    world.Frame();
    EXPECT_TRUE(LastFrame(world).DrawsOfKind(DrawKind::Instanced).empty());
}

// Bad counts are handled quietly: too many is cut to the matrices given, and zero or less draws
// nothing. A material without instancing also draws nothing but logs an error, since that is a
// setup mistake.
TEST(RecordedDraws, InstancedDrawRefusesBadCalls) {
    const struct {
        const char* name;
        bool instancing;
        int count;
        size_t matrices;
        int expectedInstances;  // 0: no draw
        bool error;
    } cases[] = {
        {"count above the array is cut to the array", true, 10, 4, 4, false},
        {"zero count draws nothing", true, 0, 4, 0, false},
        {"negative count draws nothing", true, -3, 4, 0, false},
        {"material without instancing is an error", false, 2, 4, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        auto m = Material::Create("M", Color(1.f));
        m->enableInstancing = c.instancing;
        engine::Graphics::DrawMeshInstanced(Mesh::Primitive(PrimitiveType::Cube), 0, m,
                                            std::vector<Matrix4x4>(c.matrices), c.count);
        world.Frame();
        const auto draws = LastFrame(world).DrawsOfKind(DrawKind::Instanced);
        if (c.expectedInstances == 0) {
            EXPECT_TRUE(draws.empty());
        } else {
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0]->instanceCount, c.expectedInstances);
            EXPECT_EQ(draws[0]->instanceMatrices.size(), size_t(c.expectedInstances));
        }
        // Compared in both directions, so the quiet cases also fail if they log this message. The
        // log belongs to this case's own world.
        EXPECT_EQ(world.Logged(engine::LogType::Error, "does not enable instancing"), c.error);
    }
}

// Two renderers share one material and only A gets a property block. The block's _Color must
// override the material colour in A's draw alone, without being written into the shared material,
// and B must keep drawing in the material's own grey.
TEST(RecordedDraws, PropertyBlocksStayWithTheirRenderer) {
    engine::testing::World world;
    auto shared = Material::Create("Stone", Color(0.5f, 0.5f, 0.5f, 1.f));
    auto* a = world.Create("A")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
    auto* b = world.Create("B")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(1, 0, 0, 1));
    block.SetFloat("_Glow", 2.f);
    a->SetPropertyBlock(block);
    // Editing the caller's block later changes nothing already set.
    block.SetColor("_Color", Color(0, 0, 1, 1));
    world.Frame();
    {
        // A value written back unchanged keeps the storage shared; the next real change still parts them.
        MaterialPropertyBlock copy = block;
        // Writing the value already held must not mark the two blocks as separate while they still
        // share storage. If it did, the change of block to 3 would show up in copy as well.
        copy.SetFloat("_Glow", 2.f);
        block.SetFloat("_Glow", 3.f);
        EXPECT_EQ(copy.GetFloat("_Glow"), 2.f);
        copy.SetFloat("_Glow", 0.f);
        // 0 and -0 compare equal with ==, so a test for an unchanged value made that way would
        // drop this write. The sign bit shows that the new value was stored.
        copy.SetFloat("_Glow", -0.f);
        EXPECT_TRUE(std::signbit(copy.GetFloat("_Glow")));
    }

    const auto& frame = LastFrame(world);
    ASSERT_EQ(frame.DrawsOf(a->GetInstanceID()).size(), 1u);
    ASSERT_EQ(frame.DrawsOf(b->GetInstanceID()).size(), 1u);
    const engine::DrawRecord& da = *frame.DrawsOf(a->GetInstanceID())[0];
    const engine::DrawRecord& db = *frame.DrawsOf(b->GetInstanceID())[0];
    EXPECT_EQ(da.color, Color(1, 0, 0, 1));
    EXPECT_EQ(da.properties.GetFloat("_Glow"), 2.f);
    EXPECT_EQ(db.color, Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_FALSE(db.properties.HasProperty("_Glow"));
    EXPECT_EQ(da.material, db.material);
    EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f, 1.f));

    MaterialPropertyBlock readBack;
    b->GetPropertyBlock(readBack);
    // B never had a block set, so reading it back gives an empty one and not A's values.
    EXPECT_TRUE(readBack.isEmpty());
    a->GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor("_Color"), Color(1, 0, 0, 1));

    // A renderer's own material copy leaves the shared one and the other renderer alone.
    b->material()->SetColor(Color(0, 1, 0, 1));
    world.Frame();
    // Asking for material() gave B its own copy, so green appears in B's draw while the shared
    // material stays grey.
    EXPECT_EQ(LastFrame(world).DrawsOf(b->GetInstanceID())[0]->color, Color(0, 1, 0, 1));
    EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(LastFrame(world).DrawsOf(a->GetInstanceID())[0]->material, shared);
}

// The child's own offset (0, 2, 0) adds to the parent's (10, 0, 0), giving a draw at (10, 2, 0).
// Drawing stops when the renderer is disabled and also when an ancestor is inactive, and resumes
// when that is undone.
TEST(RecordedDraws, OnlyActiveEnabledRenderersDrawAtTheirWorldPose) {
    engine::testing::World world;
    engine::GameObject* parent = world.Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* child = parent->AddChild("Child");
    child->transform()->SetLocalPosition({0, 2, 0});
    auto* r =
        child->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), Material::Create("M", Color(1.f)));
    // Looks up the latest frame at each call. It reads r, so it must not be called after the
    // parent is destroyed.
    auto drawn = [&] { return LastFrame(world).DrawsOf(r->GetInstanceID()).size(); };

    world.Frame();
    ASSERT_EQ(drawn(), 1u);
    EXPECT_EQ(Vector3(LastFrame(world).DrawsOf(r->GetInstanceID())[0]->world[3]), Vector3(10, 2, 0));
    r->SetEnabled(false);
    world.Frame();
    EXPECT_EQ(drawn(), 0u);
    r->SetEnabled(true);
    parent->SetActive(false);
    world.Frame();
    EXPECT_EQ(drawn(), 0u);
    parent->SetActive(true);
    world.Frame();
    EXPECT_EQ(drawn(), 1u);
    // Copied first because r goes away with its parent, and the check afterwards still needs the
    // id.
    const int id = r->GetInstanceID();
    engine::Destroy(parent);
    world.Frames(2);
    EXPECT_TRUE(LastFrame(world).DrawsOf(id).empty());
}

TEST(RecordedDraws, LinesInLocalSpaceAreDrawnAtWorldPositions) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Line");
    go->transform()->SetPosition({0, 1, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    // Index 7 is outside the two positions set up, so the call must neither store the point nor
    // lengthen the line. Position 0 was never set and stays at the local origin, which is drawn at
    // (0, 1, 0).
    line->SetPosition(7, {9, 9, 9});
    line->SetWidth(0.3f);
    world.Frame();
    const auto lines = LastFrame(world).DrawsOfKind(DrawKind::Lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points, (std::vector<Vector3>{{0, 1, 0}, {0, 1, 5}}));
    EXPECT_EQ(lines[0]->startWidth, 0.3f);

    // Later frames draw into the point lists of earlier ones: longer, then shorter, nothing stale.
    const std::vector<std::vector<Vector3>> shapes = {
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{2, 0, 0}, {3, 0, 0}}, {{4, 0, 0}, {4, 0, 4}, {5, 0, 5}}};
    // The lengths go 4, 2, 3: shrinking shows that old points are cut off, and growing again that
    // they do not come back. SetPositions also sets the count, so no SetPositionCount is needed.
    for (const auto& shape : shapes) {
        line->SetPositions(shape.data(), int(shape.size()));
        world.Frame();
        const auto drawn = LastFrame(world).DrawsOfKind(DrawKind::Lines);
        ASSERT_EQ(drawn.size(), 1u);
        std::vector<Vector3> expected;
        for (const Vector3& p : shape) expected.push_back(p + Vector3(0, 1, 0));
        EXPECT_EQ(drawn[0]->points, expected);
    }
}

// The rig places itself cameraDistance behind the target along its own forward direction and
// passes its pose and field of view to the main camera. The camera therefore needs the main tag,
// and its own position at the start does not matter.
TEST(FollowRigTest, FramesTheTargetAndDrivesTheMainCamera) {
    engine::testing::World world;
    Camera* camera = MakeCamera(world, {0, 0, 0}, {0, 0, 0});
    engine::GameObject* target = world.Create("Target");
    target->transform()->SetPosition({4, 0, 4});
    engine::GameObject* rigObject = world.Create("Rig");
    rigObject->transform()->SetRotation(engine::Euler(90, 0, 0));  // looking straight down
    auto* rig = rigObject->AddComponent<engine::FollowRig>();
    rig->Follow = target->transform();
    rig->cameraDistance = 20.f;
    rig->fieldOfView = 40.f;
    rig->damping = Vector3(0.5f);

    world.Frame();
    // Looking down, forward is (0, -1, 0), so 20 units back from (4, 0, 4) is (4, 20, 4). The
    // first frame lands there at once, without damping; otherwise the camera would still be on its
    // way from the origin.
    ExpectNear(camera->transform()->position(), {4, 20, 4}, 1e-4f);
    EXPECT_EQ(camera->fieldOfView, 40.f);
    ExpectNear(camera->WorldToScreenPoint({4, 0, 4}), {960, 540, 20}, 0.05f);

    // With damping the rig closes part of a sudden jump each frame, then settles.
    target->transform()->SetPosition({14, 0, 4});
    world.Frame();
    const float x = camera->transform()->position().x;
    EXPECT_GT(x, 4.f);
    EXPECT_LT(x, 14.f);
    // Damping closes the share 1 - exp(-dt / damping) of the gap each frame. With a 0.02 second
    // frame that is 1 - exp(-0.04) = 0.0392, so x moves from 4 to about 4.392.
    EXPECT_NEAR(x, 4.f + 10.f * (1.f - std::exp(-0.02f / 0.5f)), 1e-3f);
    // Five seconds is ten damping times, leaving 10 * exp(-10), about 0.0005, which is inside the
    // tolerance below.
    world.Seconds(5);
    ExpectNear(camera->transform()->position(), {14, 20, 4}, 1e-3f);
}

// Follows one system through its states by counting particles. Emission is rate times multiplier,
// 10 * 2 = 20 a second, and the counts allow one either way for where a frame falls.
TEST(Particles, PlayPauseStopAndEmissionRate) {
    engine::testing::World world;
    auto* ps = world.Create("Smoke")->AddComponent<engine::ParticleSystem>();
    // Longer than the whole test, so no particle dies and the emission period does not end; the
    // counts then depend on emission alone.
    ps->main.startLifetime = 100.f;
    ps->main.duration = 100.f;
    ps->emission.rateOverTime = 10.f;
    ps->emission.rateOverTimeMultiplier = 2.f;
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    world.Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 20, 1);

    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    // While paused neither emission nor movement may go on, so both the count and the first
    // particle's position are compared over a full second.
    const int held = ps->particleCount();
    const Vector3 where = ps->particles().front().position;
    world.Seconds(1);
    EXPECT_EQ(ps->particleCount(), held);
    EXPECT_EQ(ps->particles().front().position, where);

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    world.Seconds(1);
    // The 20 from before the pause plus 20 new ones: the paused second adds nothing, and playing
    // again does not start from zero.
    EXPECT_NEAR(ps->particleCount(), 40, 1);

    // Stopping ends emission; the particles out live on until their lifetime is over.
    ps->main.startLifetime = 1.f;
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    const int out = ps->particleCount();
    world.Seconds(1);
    EXPECT_EQ(ps->particleCount(), out);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Stopped means not emitting and no particles left, so this is checked after Clear; straight
    // after Stop, only isEmitting had changed for certain.
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    world.Seconds(0.5f);
    // Half a second at 20 a second gives 10, and the new one-second lifetime has not yet run out
    // for any of them.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
}

// Play, Pause and Stop on a parent act on child systems unless told otherwise. The opening Stop
// with clearing brings both to a known state first, since systems start playing on awake.
TEST(Particles, PlayAndPauseReachChildSystems) {
    engine::testing::World world;
    engine::GameObject* root = world.Create("Effect");
    auto* parent = root->AddComponent<engine::ParticleSystem>();
    auto* child = root->AddChild("Sparks")->AddComponent<engine::ParticleSystem>();
    parent->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    // With false the call stays with the parent, so the child remains paused while the parent
    // runs.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPaused());
}
