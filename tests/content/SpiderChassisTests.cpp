/*
 * Plays the default scene through queued key events and checks the castle's legged chassis: that
 * it walks, stomps, leaves prints and plants its feet anew after a restart. SpiderGame builds the
 * scene, waits for the start screen and dismisses it with Return, so a test starts in play. Its
 * accessors look up the current chassis and gait at each call, because the L key swaps the chassis
 * and a kept pointer could go stale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/DefaultScene.h"
#include "content/Layers.h"
#include "content/catalogue/SpiderChassis.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/chassis/spider/StepEffects.h"
#include "game/castle/chassis/spider/TwoBoneLegs.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

// Too big to be absorbed; keeps the kinds of damage it took.
class Stompable : public game::BasicEntity {
public:
    std::vector<game::TypeDamage> taken;
    void Damage(float value, game::TypeDamage type) override {
        // Recorded before the base class handles the hit, so the entry is there whatever the hit
        // does to the creature.
        taken.push_back(type);
        game::BasicEntity::Damage(value, type);
    }
};

struct SpiderGame {
    engine::testing::World world;

    SpiderGame() {
        input().SetScreenSize(1280, 720);
        content::BuildDefaultScene(world.engine());
        // The start screen takes some frames to appear, and Return is meant for it. The 200-frame
        // cap keeps a scene that never shows it from hanging the test.
        for (int i = 0; i < 200 && !StartScreenShown(); ++i) world.Frame();
        Press(KeyCode::Return);
    }
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    bool StartScreenShown() const {
        const game::ObjectPoolManager* pools = game::ObjectPoolManager::Instance;
        return pools && pools->_startScreen && pools->_startScreen->gameObject()->activeInHierarchy();
    }
    void Press(KeyCode key) {
        // Down and up get a frame each, so the game sees the key held for one frame and released
        // in the next; a press therefore costs two frames of play.
        input().QueueKey(key, true);
        world.Frame();
        input().QueueKey(key, false);
        world.Frame();
    }
    void Hold(KeyCode key, float seconds) {
        input().QueueKey(key, true);
        world.Seconds(seconds);
        input().QueueKey(key, false);
        world.Frame();
    }
    game::ChassisBase* chassis() const {
        return game::PlayerCastle::Instance ? game::PlayerCastle::Instance->CurrentChassis() : nullptr;
    }
    game::proceduralAnimation* gait() const {
        return chassis() ? chassis()->GetComponent<game::proceduralAnimation>() : nullptr;
    }
    // Unlike gait(), this has no null check: call it only while the castle has a chassis.
    game::ChassisType kind() const { return chassis()->Date()->chassisType; }
    // The farthest any foot is from the frame.
    float Spread() const {
        // Needs the legged chassis, since gait() is null without one. The distance is in 3D, so
        // height counts too.
        float farthest = 0.0f;
        for (const auto& foot : gait()->legIktargets)
            farthest = std::max(farthest, engine::Distance(foot->position(), chassis()->transform()->position()));
        return farthest;
    }
};

TEST(SpiderChassis, TheLegsKeyWalksTheCastleOnLegsThatStompAndLeavePrintsUntilItIsPressedAgain) {
    SpiderGame g;
    ASSERT_NE(g.chassis(), nullptr);
    EXPECT_EQ(g.kind(), game::ChassisType::Wheels);
    g.Press(KeyCode::L);
    ASSERT_EQ(g.kind(), game::ChassisType::SpiderLegs);
    ASSERT_NE(g.gait(), nullptr);
    ASSERT_EQ(g.gait()->nbLegs, content::kSpiderLegs);

    // A row of heavy creatures along the front left foot's track.
    std::vector<Stompable*> row;
    const Vector3 from = g.chassis()->transform()->position();
    // Sixteen triggers from 3.0 to 12.0 ahead (3.0 + 0.6 * 15). Each is 0.8 wide at a spacing of
    // 0.6, so neighbours overlap and leave no gap along the row for a foot to land in.
    for (int i = 0; i < 16; ++i) {
        engine::GameObject* go = g.world.Create("Heavy");
        go->SetLayer(content::kEnemyLayer);
        go->transform()->SetPosition(from + Vector3(-2.1f, 0.0f, 3.0f + 0.6f * float(i)));
        auto* heavy = go->AddComponent<Stompable>();
        heavy->level = 99;
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->radius = 0.4f;
        trigger->isTrigger = true;
        row.push_back(heavy);
    }
    // A copy, not a reference: the gait's own list changes as the feet step, and the comparison
    // below needs the old places.
    const std::vector<Vector3> plantedBefore = g.gait()->lastLegPositions;
    g.Hold(KeyCode::W, 2.5f);
    const Vector3 at = g.chassis()->transform()->position();
    EXPECT_GT(at.z - from.z, 6.0f) << "the legs carry the castle forward";
    int stepped = 0;
    for (size_t i = 0; i < plantedBefore.size(); ++i)
        if (g.gait()->lastLegPositions[i].z > plantedBefore[i].z + 3.0f) ++stepped;
    EXPECT_EQ(stepped, content::kSpiderLegs) << "every foot stepped after the body";
    EXPECT_LT(g.Spread(), 4.5f);

    // Only hits of kind NoneSet count, so damage of another kind cannot make this check pass.
    int stomped = 0;
    for (const Stompable* heavy : row)
        for (game::TypeDamage type : heavy->taken)
            if (type == game::TypeDamage::NoneSet) ++stomped;
    EXPECT_GT(stomped, 0);
    int prints = 0;
    // Entries may be null, and one that is no longer shown does not count.
    for (const auto& print : g.gait()->list_StepEffect)
        if (print && print->Shown()) ++prints;
    EXPECT_GT(prints, 3);

    // Each leg's shin ends on its foot.
    const auto* legs = g.chassis()->GetComponentInChildren<game::TwoBoneLegs>();
    ASSERT_NE(legs, nullptr);
    for (const auto& leg : legs->legs) {
        const engine::Transform* shin = leg.lowerBone.Get();
        // The bone's position is its middle, so its end lies half a length along its up axis: with
        // a lowerLength of 2, 1 unit from the centre.
        const Vector3 end = shin->position() + shin->up() * (leg.lowerLength * 0.5f);
        EXPECT_LT(engine::Distance(end, leg.foot->position()), 0.05f);
    }

    g.Press(KeyCode::L);
    EXPECT_EQ(g.kind(), game::ChassisType::Wheels);
}

TEST(SpiderChassis, ARestartOnLegsPlantsTheFeetAgainUnderTheCastleAtTheSpawnPoint) {
    SpiderGame g;
    g.Press(KeyCode::L);
    ASSERT_EQ(g.kind(), game::ChassisType::SpiderLegs);
    g.Hold(KeyCode::W, 2.0f);
    // Being well away from the start is what gives the later check of z below 1 its meaning.
    ASSERT_GT(g.chassis()->transform()->position().z, 5.0f);
    // Stops at the press that kills, so the test does not depend on how many hits the castle
    // takes.
    for (int i = 0; i < 10 && !game::PlayerCastle::Instance->IsDead(); ++i) g.Press(KeyCode::K);
    ASSERT_TRUE(game::PlayerCastle::Instance->IsDead());
    g.world.Seconds(0.5f);
    g.Press(KeyCode::Return);
    g.world.Seconds(0.5f);
    ASSERT_FALSE(game::PlayerCastle::Instance->IsDead());
    EXPECT_EQ(g.kind(), game::ChassisType::SpiderLegs);
    EXPECT_LT(g.chassis()->transform()->position().z, 1.0f);
    // Measured from the chassis at its new place, so a foot still planted far down the track would
    // show up as a large spread.
    EXPECT_LT(g.Spread(), 4.5f) << "no foot left behind where the castle fell";
}

}  // namespace
