/*
 * Checks how a single sheep, made from a template and placed straight in the scene, answers hits,
 * walks, dangers and events raised for the whole game. A test builds a UnitWorld, gets a sheep
 * from OlderSheep, then drives it by calling its state and zone methods directly or by letting
 * time run, and reads back its state, targets and agent flags. Timers belong to the sheep, so the
 * time passed between two calls is often what is being tested. The pause, player-death and castle
 * level-up signals are static and reach the sheep without a reference to it.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "engine/core/VectorMath.h"

namespace {

using engine::Vector3;
using game::SheepEnemy;
using State = game::SheepEnemy::SheepState;
using unittest::UnitWorld;

// The builder wires every reference by hand: the agent, the destination setter, the animator with
// its four bools, and the collider as a trigger. It assigns no pool kind, since this sheep never
// comes from a pool.
engine::Prefab OlderSheepPrefab() {
    return engine::Prefab("Older Sheep", [](engine::GameObject& root) {
        auto* sheep = root.AddComponent<SheepEnemy>();
        sheep->aiPath = root.AddComponent<engine::SmoothPathAgent>();
        sheep->aiDestinationSetter = root.AddComponent<engine::DestinationSetter>();
        sheep->_animator = unittest::AnimatorWith(root, {"Death", "Move", "Run", "Eat"});
        auto* collider = root.AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        sheep->_collider = collider;
        sheep->experiencePoints = 0;
    });
}

// Home is written after the sheep is placed, so the two can differ: at {8, 0, 0} with home {0, 0,
// 0} it starts 8 units away. The frame that follows gives it a first update before the test acts
// on it.
SheepEnemy* OlderSheep(UnitWorld& w, const Vector3& at, const Vector3& home) {
    auto* sheep = w.Make<SheepEnemy>(OlderSheepPrefab(), at);
    sheep->startPosition = home;
    w.world.Frame();
    return sheep;
}

// Adds 0 or 1 per object. The IsAlive test comes first, so an object already destroyed but still
// listed is neither counted nor asked for its name.
int Named(UnitWorld& w, const std::string& name) {
    int n = 0;
    for (engine::GameObject* go : w.world.engine().scene().Objects()) n += go->IsAlive() && go->name == name;
    return n;
}

TEST(OlderSheep, AnyHitKillsItOnceItsRewardsComeLaterAndASecondHitDoesNotCancelThem) {
    // Zero is tried beside 5 to show that the hit itself kills, whatever its strength.
    for (float damage : {0.0f, 5.0f}) {
        SCOPED_TRACE(damage);
        UnitWorld w;
        SheepEnemy* sheep = OlderSheep(w, {0, 0, 0}, {0, 0, 0});
        int deaths = 0;
        float paidAt = 0;
        sheep->OnDeath.Add([&](game::BasicEntity*) {
            ++deaths;
            paidAt = UnitWorld::Now();
        });
        const float hitAt = UnitWorld::Now();
        sheep->Damage(damage, game::TypeDamage::Arrow);
        EXPECT_EQ(sheep->currentState, State::Dead);
        EXPECT_EQ(sheep->lives, 100.0f) << "lives are not lowered";
        // The second hit lands 1.0 s after the first, while the reward due at 1.8 s is still
        // pending. Had it restarted the wait, payment would come near 2.8 s and deaths would still
        // be 0 at the check after 2.0 s.
        w.Run(1.0f);
        sheep->Damage(damage, game::TypeDamage::Arrow);
        w.Run(1.0f);
        EXPECT_EQ(deaths, 1);
        EXPECT_NEAR(paidAt - hitAt, 1.8f, 0.03f);
        // Brings the total to 4.0 s, past the 1.8 s reward plus 1.5 s of sinking, which ends at
        // about 3.3 s.
        w.Run(2.0f);
        EXPECT_FALSE(sheep->gameObject()->activeSelf()) << "sunk 1.5 s after and switched off";
    }
}

TEST(OlderSheep, AWalkHeadsHomeWhenFarFromItAndIsTurnedBackBeyondOneAndAHalfRadii) {
    UnitWorld w;
    SheepEnemy* sheep = OlderSheep(w, {8, 0, 0}, {0, 0, 0});
    sheep->EnterState(State::Walking);
    EXPECT_EQ(sheep->currentWalkTarget, Vector3(0, 0, 0));
    EXPECT_TRUE(sheep->aiPath->canMove);
    EXPECT_FLOAT_EQ(sheep->aiPath->maxSpeed, sheep->walkSpeed);

    // At 2 units from home the sheep picks a point of its own instead of going home. The distance
    // is measured from where it stands, and 1e-4 absorbs float rounding.
    SheepEnemy* near = OlderSheep(w, {2, 0, 0}, {0, 0, 0});
    near->EnterState(State::Walking);
    const float out = engine::Distance(near->currentWalkTarget, {2, 0, 0});
    EXPECT_GE(out, 3.0f - 1e-4f);
    EXPECT_LE(out, near->walkRadius + 1e-4f);
    // Moved by hand to 9 units from home. No state is entered again, so the new target has to come
    // from the sheep's own check while walking.
    near->transform()->SetPosition({9, 0, 0});
    w.Run(0.55f);
    EXPECT_EQ(near->currentWalkTarget, Vector3(0, 0, 0));
}

TEST(OlderSheep, ItsWalkAndRunTargetsAreOnePointEachForItsWholeLife) {
    UnitWorld w;
    SheepEnemy* sheep = OlderSheep(w, {0, 0, 0}, {0, 0, 0});
    engine::Transform* danger = w.world.Create("Danger")->transform();
    danger->SetPosition({0, 0, -2});
    engine::GameObject* probe = w.world.Create("Probe");
    // Passing false keeps the probe's local pose, so it sits on its parent at {0, 0, -2}. The
    // collider is on the child while the position was set on the parent.
    probe->transform()->SetParent(danger, false);
    auto* collider = probe->AddComponent<engine::SphereCollider>();
    // Five rounds of walking, fleeing and losing the danger. A target object made per round would
    // show up as a count above 1.
    for (int i = 0; i < 5; ++i) {
        sheep->EnterState(State::Walking);
        sheep->TrigerEnterZone(collider);
        sheep->TrigerExitZone(collider);
    }
    w.Run(11.0f);
    EXPECT_EQ(Named(w, "WalkTarget"), 1);
    EXPECT_EQ(Named(w, "RunTarget"), 1);
    // Destroy is deferred, so a frame must pass before the objects are counted.
    engine::Destroy(sheep->gameObject());
    w.world.Frame();
    EXPECT_EQ(Named(w, "WalkTarget") + Named(w, "RunTarget"), 0) << "they go with the sheep";
}

TEST(OlderSheep, ADangerInItsZoneMakesItFleeASecondIsIgnoredAndTheFirstLeavingClearsIt) {
    UnitWorld w;
    SheepEnemy* sheep = OlderSheep(w, {0, 0, 0}, {0, 0, 0});
    auto* first = w.world.Create("First")->AddComponent<engine::SphereCollider>();
    first->transform()->SetPosition({0, 0, -2});
    auto* second = w.world.Create("Second")->AddComponent<engine::SphereCollider>();
    sheep->TrigerEnterZone(first);
    EXPECT_EQ(sheep->currentState, State::RunningAway);
    // The danger is at z = -2 and the sheep at 0, so straight away from it means toward positive
    // z.
    EXPECT_GT(sheep->aiDestinationSetter->target->position().z, 9.0f) << "straight away from the danger";
    sheep->TrigerEnterZone(second);
    EXPECT_EQ(sheep->_danger.Get(), first->transform());
    // The second collider never became the danger, so its leaving must not clear the first one.
    sheep->TrigerExitZone(second);
    EXPECT_EQ(sheep->_danger.Get(), first->transform());
    sheep->TrigerExitZone(first);
    EXPECT_EQ(sheep->_danger.Get(), nullptr);
}

TEST(OlderSheep, TheLevelUpPointsItAtTheCastleAndThePauseHoldsTheAgentItWalksWith) {
    UnitWorld w;
    SheepEnemy* sheep = OlderSheep(w, {0, 0, 0}, {0, 0, 0});
    game::PlayerCastle::OnCastleLevelUp.Invoke(w.castle);
    EXPECT_EQ(sheep->aiDestinationSetter->target.Get(), w.chassis->transform());
    // Walking sets canMove, so the pause has a moving agent to stop and the resume has something
    // to restore.
    sheep->EnterState(State::Walking);
    game::BasicEntity::SetIsPause(true);
    EXPECT_FALSE(sheep->aiPath->canMove);
    game::BasicEntity::SetIsPause(false);
    EXPECT_TRUE(sheep->aiPath->canMove);
    // The player's death means nothing to it.
    game::BasicEntity::SetPlayerIsDead(true);
    EXPECT_EQ(sheep->currentState, State::Walking);
}

}  // namespace
