/*
 * Checks what reaches the recording backend for instanced batches and camera-facing sprites, and
 * how textures and the resource lookup behave. The drawing tests queue a draw or set up a
 * component, call World::Frame to render it, then read the DrawRecord kept for that frame. An
 * instanced draw is taken up by the next frame, so the draw call must come before Frame. The
 * texture test renders nothing and works on the objects directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstanceBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"

namespace {

using engine::Color;
using engine::DrawKind;
using engine::Matrix4x4;
using engine::Vector3;

// Which frame is last changes with each Frame call, so fetch it again after rendering.
const engine::RenderFrame& LastFrame(engine::testing::World& world) {
    return engine::RecordingRenderBackend::Of(world.engine())->lastFrame();
}

// A drawer's own batch, rewritten in place every frame: each kept frame still shows what it drew.
TEST(InstanceBatches, AKeptFrameKeepsWhatItDrewWhileTheBatchIsRewritten) {
    engine::testing::World world;
    auto material = std::make_shared<engine::Material>("Bars", engine::Material::kUnlit);
    material->enableInstancing = true;
    auto batch = std::make_shared<engine::InstanceBatch>();
    batch->matrices.assign(4, Matrix4x4(1.f));
    std::vector<float> fills(4, 0.f);
    batch->properties.SetFloatArray("_Health", fills.data(), 4);
    // Remembered so that the check after the loop can tell a write into the existing array from
    // one that replaced it.
    const std::vector<float>* storage = batch->properties.GetFloatArray("_Health");

    for (int frame = 0; frame < 2; ++frame) {
        fills[0] = 0.25f * float(frame + 1);
        batch->properties.SetFloatArray("_Health", fills.data(), 4);
        // Column 3 of a glm matrix is the translation, so instance 0 is drawn at x = 0 and then at
        // x = 1, with fills of 0.25 and 0.5.
        batch->matrices[0][3] = engine::Vector4(float(frame), 0.f, 0.f, 1.f);
        engine::Graphics::DrawMeshInstanced(engine::Mesh::Primitive(engine::PrimitiveType::Quad), 0, material, batch,
                                            2);
        world.Frame();
    }
    EXPECT_EQ(batch->properties.GetFloatArray("_Health"), storage) << "written over its own storage";

    const auto frames = engine::RecordingRenderBackend::Of(world.engine())->frames();
    ASSERT_GE(frames.size(), 2u);
    const auto older = frames[frames.size() - 2]->DrawsOfKind(DrawKind::Instanced);
    const auto newer = frames.back()->DrawsOfKind(DrawKind::Instanced);
    ASSERT_EQ(older.size(), 1u);
    ASSERT_EQ(newer.size(), 1u);
    // The batch holds four matrices, but the call asked for two, and the record keeps just those.
    EXPECT_EQ(newer[0]->instanceCount, 2);
    ASSERT_EQ(newer[0]->instanceMatrices.size(), 2u);
    EXPECT_FLOAT_EQ(older[0]->properties.GetFloatArray("_Health")->at(0), 0.25f);
    EXPECT_FLOAT_EQ(newer[0]->properties.GetFloatArray("_Health")->at(0), 0.5f);
    EXPECT_FLOAT_EQ(older[0]->instanceMatrices[0][3].x, 0.f);
    EXPECT_FLOAT_EQ(newer[0]->instanceMatrices[0][3].x, 1.f);
    EXPECT_FALSE(newer[0]->batch) << "the kept frame holds its own copy";
}

TEST(InstanceBatches, ACountPastTheBatchDrawsOnlyWhatItHolds) {
    engine::testing::World world;
    auto material = std::make_shared<engine::Material>("Bars");
    material->enableInstancing = true;
    auto batch = std::make_shared<engine::InstanceBatch>();
    batch->matrices.assign(3, Matrix4x4(1.f));
    engine::Graphics::DrawMeshInstanced(engine::Mesh::Primitive(engine::PrimitiveType::Quad), 0, material, batch, 10);
    world.Frame();
    const auto draws = LastFrame(world).DrawsOfKind(DrawKind::Instanced);
    ASSERT_EQ(draws.size(), 1u);
    // Ten were asked for and three exist, so the count is cut to three instead of reading past the
    // matrices.
    EXPECT_EQ(draws[0]->instanceCount, 3);
}

TEST(SpriteRenderers, AQuadOfItsSizeTurnedToTheCameraWhenAsked) {
    engine::testing::World world;
    engine::GameObject* cameraObject = world.Create("Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetRotation(engine::Euler(30, 45, 0));
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* go = world.Create("Bar");
    go->transform()->SetPosition({1, 2, 3});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sharedMaterial = std::make_shared<engine::Material>("Bar", engine::Material::kBar);
    sprite->size = {2.f, 0.25f};
    sprite->faceCamera = true;
    world.Frame();
    const auto draws = LastFrame(world).DrawsOf(sprite->GetInstanceID());
    ASSERT_EQ(draws.size(), 1u);
    // Columns 0 to 2 are the quad's axes, scaled by its size, and column 3 is its position. Hence
    // the length of column 0 is the width and that of column 1 the height.
    const Matrix4x4& m = draws[0]->world;
    EXPECT_EQ(Vector3(m[3]), Vector3(1, 2, 3));
    EXPECT_NEAR(glm::length(Vector3(m[0])), 2.f, 1e-5f);
    EXPECT_NEAR(glm::length(Vector3(m[1])), 0.25f, 1e-5f);
    // The quad lies square to the view: its own z axis is the way the camera looks.
    const Vector3 normal = glm::normalize(Vector3(m[2]));
    // Compares against the camera's viewing direction, not the line from camera to sprite. A
    // result of 1 also rules out a quad facing the opposite way.
    EXPECT_NEAR(glm::dot(normal, cameraObject->transform()->forward()), 1.f, 1e-4f);
}

TEST(Textures, PixelsAndThePicturesResourcesProvide) {
    engine::testing::World world;
    engine::Texture texture(4, 2, "dot");
    texture.SetPixel(1, 1, Color(1, 0.5f, 0, 1));
    // Lies outside the 4 x 2 picture: the write must leave the storage at its 32 bytes.
    texture.SetPixel(9, 9, Color(1.f));
    EXPECT_EQ(texture.pixels().size(), 4u * 2u * 4u);
    EXPECT_NEAR(texture.GetPixel(1, 1).g, 0.5f, 1.f / 255.f);
    EXPECT_EQ(texture.GetPixel(-1, 0), Color(0.f));

    int made = 0;
    // The builder holds made by reference, so it must not run once this test has returned.
    engine::Resources::RegisterBuilder<engine::Texture>("hud/dot", [&made] {
        ++made;
        return std::make_shared<engine::Texture>(2, 2, "dot");
    });
    EXPECT_TRUE(engine::Resources::Provides<engine::Texture>("hud/dot"));
    EXPECT_FALSE(engine::Resources::Provides<engine::Texture>("hud/none"));
    EXPECT_FALSE(engine::Resources::Provides<engine::Mesh>("hud/dot")) << "a picture is not a mesh";
    EXPECT_EQ(world.ErrorCount(), 0) << "asking is quiet";
    const auto first = engine::Resources::Load<engine::Texture>("hud/dot");
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("hud/dot"), first);
    EXPECT_EQ(made, 1) << "made once, kept by name";
    // The checks above are EXPECTs, which do not leave the test, so a failure still reaches this
    // reset.
    engine::Resources::Reset();
}

}  // namespace
