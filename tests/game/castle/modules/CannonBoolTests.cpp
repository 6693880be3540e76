#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/weapon/CannonBool.h"
#include "tests/game/castle/modules/ArtilleryWorld.h"

using artillerytest::ArtilleryWorld;
using artillerytest::Foe;
using artillerytest::kEnemyMask;

namespace {

game::CannonBool* Take(ArtilleryWorld& w) {
    return w.pools->Get<game::CannonBool>(game::PoolableType::CannonBool_Auto);
}

// A launch point at (0, 1, 0); the flight runs straight along x to (10, 0, 0) in one second.
engine::Transform* Muzzle(ArtilleryWorld& w) {
    engine::GameObject* go = w.world.Create("Muzzle");
    go->transform()->SetPosition({0, 1, 0});
    return go->transform();
}

// A ball that touches an enemy on its way hurts that one alone and never lands; a ball that lands
// hurts every collider's entity within 3 units of the point, an entity with two colliders twice,
// and leaves its crater.
TEST(CannonBool, ContactHurtsOneEnemyLandingHurtsAllAround) {
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "touches an enemy in flight" : "lands");
        ArtilleryWorld w;
        Foe* blocker = blocked ? w.Enemy("Blocker", {5, 0.5f, 0}, 100.0f, 1.0f) : nullptr;
        Foe* twice = w.Enemy("TwoColliders", {10, 0, 2.9f}, 100.0f, 0.05f, {{0, 0, 0.04f}});
        Foe* outside = w.Enemy("Outside", {10, 0, 3.5f}, 100.0f, 0.1f);
        game::CannonBool* ball = Take(w);
        ASSERT_NE(ball, nullptr);
        ball->ShotNotTarget(Muzzle(w), {10, 0, 0}, 10.0f, 1.0f, 0.0f, kEnemyMask);
        EXPECT_TRUE(ball->meshRenderer_pointer->enabled());
        w.Run(1.2f);

        EXPECT_FALSE(ball->IsFlying());
        EXPECT_FALSE(ball->cannonBool->gameObject()->activeSelf());
        EXPECT_FALSE(ball->meshRenderer_pointer->enabled());
        EXPECT_TRUE(ball->_vfxExplosion->gameObject()->activeSelf());
        EXPECT_EQ(outside->lives, 100.0f);
        if (blocked) {
            EXPECT_EQ(blocker->lives, 90.0f);
            EXPECT_EQ(twice->lives, 100.0f);
            EXPECT_FALSE(ball->meshRenderer_EarthenCrater->enabled());
            EXPECT_LT(ball->_vfxExplosion->position().x, 7.0f) << "the explosion shows where the ball hit";
        } else {
            EXPECT_EQ(twice->lives, 80.0f);
            EXPECT_TRUE(ball->meshRenderer_EarthenCrater->enabled());
            EXPECT_TRUE(ball->_vfxGroundEffectOnImpact->gameObject()->activeSelf());
            EXPECT_EQ(ball->_vfxExplosion->position(), engine::Vector3(10, 0, 0));
        }
    }
}

// A landing hurts at most 20 colliders however many are in the blast.
TEST(CannonBool, LandingHurtsAtMostTwentyColliders) {
    ArtilleryWorld w;
    std::vector<Foe*> crowd;
    // Beside the flight line, so the ball cannot touch one of them on its way down.
    for (int i = 0; i < 25; ++i)
        crowd.push_back(w.Enemy("Crowd",
                                {9.0f + 0.5f * static_cast<float>(i % 5), 0, 1.0f + 0.3f * static_cast<float>(i / 5)},
                                100.0f, 0.05f));
    Take(w)->ShotNotTarget(Muzzle(w), {10, 0, 0}, 10.0f, 0.5f, 0.0f, kEnemyMask);
    w.Run(0.7f);
    int hurt = 0;
    for (Foe* f : crowd) hurt += f->lives < 100.0f ? 1 : 0;
    EXPECT_EQ(hurt, 20);
}

// The effects show for 3 real seconds, then the ball switches itself off, tidies its visuals and is
// back in its pool; a ball switched off early and launched again keeps flying past the earlier
// switch-off time.
TEST(CannonBool, SwitchesOffThreeSecondsAfterLandingAndIsReusedClean) {
    ArtilleryWorld w;
    game::CannonBool* ball = Take(w);
    engine::Transform* muzzle = Muzzle(w);
    engine::Time::SetTimeScale(2.0f);
    ball->ShotNotTarget(muzzle, {10, 0, 0}, 10.0f, 1.0f, 2.0f, kEnemyMask);
    w.Run(0.52f);
    engine::Time::SetTimeScale(1.0f);
    ASSERT_FALSE(ball->IsFlying()) << "landed after one game second";
    w.Run(2.9f);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    w.Run(0.2f);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(ball->cannonBool->gameObject()->activeSelf());
    EXPECT_FALSE(ball->_vfxExplosion->gameObject()->activeSelf());
    EXPECT_FALSE(ball->_vfxGroundEffectOnImpact->gameObject()->activeSelf());
    EXPECT_FALSE(ball->meshRenderer_EarthenCrater->enabled());
    EXPECT_TRUE(ball->meshRenderer_pointer->enabled());
    engine::MaterialPropertyBlock block;
    ball->meshRenderer_pointer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Scale"), 1.0f);
    w.Run(0.1f);
    game::PoolData* pool = w.pools->Pool(game::PoolableType::CannonBool_Auto);
    EXPECT_EQ(pool->Active.count(ball->GetInstanceID()), 0u);

    game::CannonBool* again = Take(w);
    while (again && again != ball) again = Take(w);
    ASSERT_EQ(again, ball);
    again->ShotNotTarget(muzzle, {10, 0, 0}, 10.0f, 1.0f, 2.0f, kEnemyMask);
    w.Run(1.5f);
    ASSERT_FALSE(ball->IsFlying());
    ball->gameObject()->SetActive(false);
    ball->OnSpawn();
    ball->ShotNotTarget(muzzle, {20, 0, 0}, 10.0f, 6.0f, 2.0f, kEnemyMask);
    w.Run(4.0f);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(ball->IsFlying());
}

}  // namespace
