/*
 * Checks which entities get a health bar, what the bar shows and how the bars reach the renderer.
 * Each test builds a world with a camera, a manager and some entities, lets time pass so that the
 * manager recomputes, then reads the manager's counts or the instanced draws recorded for the last
 * frame. Registration and visibility are separate: a registered entity with full lives, or one too
 * far away, has no visible bar. Activating or deactivating an entity changes its registration, and
 * damage changes its fill and colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/testing/World.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthBarMeshCreator.h"
#include "game/core/healthbar/GPUHealthBarManager.h"

namespace {

using engine::Vector3;
using game::BasicEntity;
using game::GPUHealthBarManager;

// A camera at the origin, the bar manager with its quad and material, and shown entities placed
// along the camera's view.
struct BarWorld {
    engine::testing::World world;
    GPUHealthBarManager* bars = nullptr;
    engine::Camera* camera = nullptr;

    // The two flags build the unusual setups: a manager without a material, and a manager
    // activated before a main camera exists.
    explicit BarWorld(bool withMaterial = true, bool cameraFirst = true) {
        if (cameraFirst) MakeCamera();
        engine::GameObject* go = world.Create("Bars");
        // The manager stays inactive until its mesh and material are set, so activation already
        // finds them.
        go->SetActive(false);
        bars = go->AddComponent<GPUHealthBarManager>();
        bars->healthBarMesh = go->AddComponent<game::HealthBarMeshCreator>()->CreateMesh();
        if (withMaterial) {
            bars->healthBarMaterial = std::make_shared<engine::Material>("Bars", engine::Material::kUnlit);
            // These tell the material which property arrays carry the colour and fill of each
            // instance.
            bars->healthBarMaterial->instanceColorArray = GPUHealthBarManager::kHealthColor;
            bars->healthBarMaterial->instanceFillArray = GPUHealthBarManager::kHealth;
        }
        go->SetActive(true);
        if (!cameraFirst) MakeCamera();
    }
    void MakeCamera() {
        engine::GameObject* go = world.Create("Camera");
        go->tag = engine::Camera::kMainCameraTag;
        camera = go->AddComponent<engine::Camera>();
    }
    BasicEntity* Entity(const Vector3& at, float lives = 100.f, float maxLives = 100.f) {
        engine::GameObject* go = world.Create("Unit");
        // Position and lives are set while the unit is inactive, so activation sees the final
        // values and not the defaults.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* e = go->AddComponent<BasicEntity>();
        e->showHealthBar = true;
        e->lives = lives;
        e->maxLives = maxLives;
        e->experiencePoints = 0;
        go->SetActive(true);
        return e;
    }
    // Past the recompute interval, so what is drawn is up to date.
    void Settle() { world.Seconds(0.1f); }
    std::vector<const engine::DrawRecord*> Instanced() const {
        return engine::RecordingRenderBackend::Of(const_cast<engine::testing::World&>(world).engine())
            ->lastFrame()
            .DrawsOfKind(engine::DrawKind::Instanced);
    }
};

TEST(GPUHealthBars, AHitShowsABarThatSlidesToItsFillAndChangesColour) {
    BarWorld w;
    BasicEntity* e = w.Entity({0, 0, 5});
    w.Settle();
    EXPECT_EQ(w.bars->VisibleCount(), 0) << "full lives show no bar";
    EXPECT_TRUE(w.Instanced().empty());

    e->Damage(50.f, game::TypeDamage::NoneSet);
    w.world.Seconds(0.1f);
    const float midway = w.bars->DataOf(e)->health;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.0f) << "the fill slides rather than jumps";
    // By now 0.4 s have passed since the hit and the slide has ended exactly on 50 / 100 = 0.5.
    w.world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(w.bars->DataOf(e)->health, 0.5f);
    w.Settle();

    const auto draws = w.Instanced();
    ASSERT_EQ(draws.size(), 1u);
    const engine::DrawRecord& d = *draws[0];
    EXPECT_EQ(d.instanceCount, 1);
    ASSERT_EQ(d.instanceMatrices.size(), 1u);
    // Column 3 of the matrix holds the translation. The entity stands at y = 0, so the bar's
    // height equals yOffset.
    EXPECT_NEAR(d.instanceMatrices[0][3].y, w.bars->yOffset, 1e-4f) << "the bar stands above the entity";
    EXPECT_EQ(d.properties.GetInt(GPUHealthBarManager::kInstanceCount), 1);
    ASSERT_NE(d.properties.GetFloatArray(GPUHealthBarManager::kHealth), nullptr);
    EXPECT_FLOAT_EQ(d.properties.GetFloatArray(GPUHealthBarManager::kHealth)->at(0), 0.5f);
    EXPECT_EQ(engine::Color(d.properties.GetVectorArray(GPUHealthBarManager::kHealthColor)->at(0)),
              w.bars->lowHealthColor);

    struct ColourCase {
        float fill;
        engine::Color colour;
    };
    // Both limits belong to the better colour: 0.6 still counts as full and 0.3 still as low,
    // while 0.59 and 0.29 drop one step.
    for (const ColourCase& c :
         {ColourCase{0.6f, w.bars->fullHealthColor}, ColourCase{0.59f, w.bars->lowHealthColor},
          ColourCase{0.3f, w.bars->lowHealthColor}, ColourCase{0.29f, w.bars->criticalHealthColor}})
        EXPECT_EQ(w.bars->GetHealthColor(c.fill), c.colour) << c.fill;
}

TEST(GPUHealthBars, OnlyEntitiesWithinTheViewDistanceHaveBars) {
    BarWorld w;
    // Both units have half their lives, so distance alone separates them: 20 is still inside the
    // limit and 20.5 is outside.
    BasicEntity* near = w.Entity({0, 0, 20.f}, 50.f);
    BasicEntity* far = w.Entity({0, 0, 20.5f}, 50.f);
    w.Settle();
    ASSERT_EQ(w.bars->VisibleCount(), 1);
    const auto draws = w.Instanced();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0]->instanceMatrices[0][3].z, 20.f, 1e-4f);
    EXPECT_TRUE(w.bars->IsRegistered(near));
    // Distance hides a bar but does not unregister its entity, so the bar can return when the
    // camera comes closer.
    EXPECT_TRUE(w.bars->IsRegistered(far));
}

TEST(GPUHealthBars, TwoHundredFiftyDamagedEntitiesDrawTheFirstTwoHundredInOneCall) {
    BarWorld w;
    std::vector<BasicEntity*> units;
    // The units form 25 rows of ten. The farthest, at x = -5 and z = 17, is about 17.7 away,
    // inside the view distance of 20, so the limit of 200 entries is what cuts the number of bars.
    for (int i = 0; i < 250; ++i) units.push_back(w.Entity({float(i % 10) - 5.f, 0, 5.f + float(i / 10) * 0.5f}, 40.f));
    w.Settle();
    EXPECT_EQ(w.bars->RegisteredCount(), 200);
    EXPECT_FALSE(w.bars->IsRegistered(units[200]));
    const auto draws = w.Instanced();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->instanceCount, 200);

    // A pooled unit switched off and handed out again keeps one entry and one set of handlers.
    units[0]->gameObject()->SetActive(false);
    // The entry goes as soon as the unit is switched off, without waiting for a frame.
    EXPECT_EQ(w.bars->RegisteredCount(), 199);
    units[0]->gameObject()->SetActive(true);
    units[0]->gameObject()->SetActive(false);
    units[0]->gameObject()->SetActive(true);
    w.world.Frame();
    EXPECT_EQ(w.bars->RegisteredCount(), 200);
    // Had the handlers survived deactivation, the two off and on rounds would have left more than
    // one here.
    EXPECT_EQ(units[0]->HealthChanges.size(), 1u);
    EXPECT_EQ(units[0]->OnHeal.size(), 1u);
    w.bars->RegisterEnemy(units[0]);
    EXPECT_EQ(w.bars->RegisteredCount(), 200);
}

TEST(GPUHealthBars, WithoutAMaterialNothingIsDrawnAndNoEntryMoves) {
    BarWorld w(false);
    BasicEntity* e = w.Entity({0, 0, 5}, 30.f);
    w.Settle();
    EXPECT_TRUE(w.Instanced().empty());
    // The entity stands at z = 5, so a zero position shows that the entry was not updated at all.
    EXPECT_EQ(w.bars->DataOf(e)->position, Vector3(0.f));
}

TEST(GPUHealthBars, AManagerMadeBeforeTheCameraFindsItWhenFirstNeeded) {
    BarWorld w(true, false);
    w.Entity({0, 0, 5}, 30.f);
    w.Settle();
    EXPECT_EQ(w.bars->VisibleCount(), 1);
    // Dying takes the bar away at once, before the next recomputation.
    BasicEntity* dying = w.Entity({1, 0, 5}, 30.f);
    w.Settle();
    EXPECT_EQ(w.bars->VisibleCount(), 2);
    // 100 damage exceeds the 30 lives left, so the unit dies. No frame runs before the checks,
    // which means the removal happens inside this call.
    dying->Damage(100.f, game::TypeDamage::NoneSet);
    EXPECT_EQ(w.bars->VisibleCount(), 1);
    EXPECT_FALSE(w.bars->IsRegistered(dying));
}

}  // namespace
