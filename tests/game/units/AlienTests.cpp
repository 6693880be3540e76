/*
 * Checks how an alien sheds and regrows tentacles under the laser, attacks the castle with its
 * pack, dies, and comes back from its pool. A test starts from HomeAlien, PooledAlien or
 * PackWorld, then sets lives, states or the castle's place directly, steps the world and reads the
 * alien's public fields. Run lengths matter, because many of them end just before or just after a
 * timed event. Tests of reuse draw from the pool until the same alien comes out again, since what
 * they check is whether anything of its earlier life is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "UnitWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/VectorMath.h"
#include "game/units/GroupAlienController.h"

namespace {

using engine::Vector3;
using game::AlienEnemyAI;
using game::AlienState;
using unittest::UnitWorld;

// The size is cast to int first, so the subtraction is signed.
int Shed(const AlienEnemyAI& alien) { return int(alien.TailAnimators.size()) - alien.AttachedTentacles(); }

// An alien bound at home that has walked there, its first frame done.
AlienEnemyAI* HomeAlien(UnitWorld& w, const Vector3& home = {}) {
    // Placed straight from the prefab rather than drawn from a pool, for tests in which the alien
    // is not handed back.
    auto* alien = w.Placed<AlienEnemyAI>(unittest::AlienPrefab(), home);
    w.Run(0.4f);
    return alien;
}

// An alien handed out by a pool of the given size and bound at the origin, its first frame done.
AlienEnemyAI* PooledAlien(UnitWorld& w, int poolSize = 2, int most = 100) {
    w.AddPools({{game::PoolableType::Alien_Red, unittest::AlienPrefab(), poolSize, most}});
    auto* alien = w.pools->Get<AlienEnemyAI>(game::PoolableType::Alien_Red);
    auto [start, move] = w.SlotPoints({0, 0, 0});
    // Bound without a pack, so no pack's attack event can reach it and the test alone drives it.
    alien->SetStartPosition(nullptr, start, move, 0);
    w.Run(0.4f);
    return alien;
}

// A pool of aliens and attack effects, and a pack of one, placed at the origin.
struct PackWorld {
    UnitWorld w;
    game::GroupAlienController* pack = nullptr;

    // The pools come first, because the pack draws its aliens from them when told that they are
    // ready. Three formation positions are given, so sizes 1 to 3 have a slot for each alien.
    explicit PackWorld(int size = 1) {
        w.AddPools({{game::PoolableType::Alien_Red, unittest::AlienPrefab(), 4},
                    {game::PoolableType::VFX_Impact_Atack, unittest::ImpactPrefab(), 2}});
        engine::GameObject* go = w.world.Create("Pack");
        pack = go->AddComponent<game::GroupAlienController>();
        pack->typeObject = game::PoolableType::Alien_Red;
        pack->groupSize = size;
        pack->formationPositions = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
        // The pack gets a frame of its own before the pool signal, which the test then gives by
        // hand.
        w.world.Frame();
        pack->PoolIsInitialized();
        w.Run(0.5f);
    }
    // The index isn't checked here: it must be below the number of aliens the pack has placed.
    AlienEnemyAI* Alien(int i = 0) const { return pack->aliens()[size_t(i)]; }
};

TEST(Alien, TheLaserShedsTentaclesInStepWithLostLivesAndRegrowthBringsThemBack) {
    UnitWorld w;
    AlienEnemyAI* alien = HomeAlien(w);
    ASSERT_EQ(alien->TailAnimators.size(), 4u);
    alien->StartDamage();
    // Four tentacles over 100 lives make one for every 25, and the rows follow lives / 25 rounded
    // up: 76 / 25 = 3.04 keeps 4, while 75 / 25 = 3 keeps 3. The pairs 76 and 75, 51 and 50 sit on
    // either side of a threshold.
    const struct {
        float lives;
        int kept;
    } burns[] = {{100, 4}, {76, 4}, {75, 3}, {51, 3}, {50, 2}, {1, 1}};
    for (const auto& b : burns) {
        SCOPED_TRACE(b.lives);
        // Lives are written directly, which gives exact values without going through Damage(). The
        // count is read after a frame.
        alien->lives = b.lives;
        w.world.Frame();
        EXPECT_EQ(alien->AttachedTentacles(), b.kept);
    }
    EXPECT_TRUE(alien->checkDanger.IsActive()) << "the laser switched its danger scan on";
    // Shed tentacles fall where they lie and shrink away; the alien moves on without them.
    engine::Transform* shed = alien->TailAnimators[3]->transform();
    EXPECT_FALSE(shed->IsChildOf(alien->transform()));
    w.Run(1.6f);
    EXPECT_NEAR(shed->localScale().x, 0.0f, 1e-4f);

    // Starts on the threshold itself, where 50 / 25 = 2 tentacles are kept. Read as lives per
    // second, a speed of 10 adds 3 in 0.3 s, and 53 / 25 rounds up to 3; the next 5 s cover the
    // rest of the way to 100.
    alien->lives = 50.0f;
    alien->recoverySpeed = 10.0f;
    alien->StopDamage();
    w.Run(0.3f);
    EXPECT_EQ(alien->AttachedTentacles(), 3) << "tentacle 2 comes back once the lives pass 50";
    EXPECT_TRUE(alien->TailAnimators[2]->transform()->IsChildOf(alien->transform()));
    w.Run(5.0f);
    EXPECT_EQ(alien->lives, alien->maxLives) << "healing stops exactly at full";
    EXPECT_EQ(alien->AttachedTentacles(), 4);
    // Every tentacle must be back in its own stored place, not just somewhere on the alien.
    // Position is compared exactly, while scale gets a small tolerance.
    for (size_t i = 0; i < 4; ++i) {
        engine::Transform* t = alien->TailAnimators[i]->transform();
        EXPECT_EQ(t->localPosition(), alien->starPos[i]);
        EXPECT_NEAR(t->localScale().x, alien->starScale[i].x, 1e-4f);
        EXPECT_NEAR(alien->TailAnimators[i]->wavingSpeed, 3.0f, 1e-6f);
    }
    EXPECT_FALSE(alien->laser_Tween.IsActive());
}

TEST(Alien, ANewLockOnDuringRegrowthStopsItAndShedsAgain) {
    UnitWorld w;
    AlienEnemyAI* alien = HomeAlien(w);
    alien->StartDamage();
    // 30 / 25 rounds up to 2, so two tentacles are already off when the healing starts.
    alien->lives = 30.0f;
    w.world.Frame();
    alien->StopDamage();
    w.Run(0.2f);
    const float healed = alien->lives;
    EXPECT_GT(healed, 30.0f);
    alien->StartDamage();
    // Set below the healed value. Had the healing gone on, lives would have risen above 10 within
    // the 0.2 s, and the exact comparison would fail.
    alien->lives = 10.0f;
    w.Run(0.2f);
    EXPECT_EQ(alien->lives, 10.0f) << "no more healing under the beam";
    EXPECT_EQ(alien->AttachedTentacles(), 1);
}

TEST(Alien, AnAttackingAlienKeepsItsTentaclesAndDoesNotFleeFromTheLaser) {
    UnitWorld w;
    AlienEnemyAI* alien = HomeAlien(w);
    // At 30 the castle is far outside the 12 at which an alien grabs, so no strike can end the
    // attack while the laser is tested.
    w.PlaceCastle({0, 0, 30});
    alien->Attack(true);
    ASSERT_EQ(alien->currentState, AlienState::Attack);
    alien->StartDamage();
    // Leaves 40 of 100 lives. By the shedding rule 40 / 25 would keep 2 tentacles, so finding all
    // 4 shows that the attack state holds the shedding back.
    alien->Damage(60.0f, game::TypeDamage::Laser);
    w.Run(0.3f);
    EXPECT_EQ(alien->AttachedTentacles(), 4);
    EXPECT_EQ(alien->currentState, AlienState::Attack);
    EXPECT_EQ(alien->lives, 40.0f);
}

TEST(Alien, KilledUnderTheLaserItLosesEveryTentacleAndHasThemAllBackAtItsNextUse) {
    UnitWorld w;
    AlienEnemyAI* alien = PooledAlien(w);
    alien->StartDamage();
    alien->Damage(100.0f, game::TypeDamage::Laser);
    w.world.Frame();
    EXPECT_EQ(alien->currentState, AlienState::Dead);
    EXPECT_EQ(alien->AttachedTentacles(), 0);
    alien->StopDamage();
    // At 1.7 s after the kill the shed tentacles must still be switched on; the next step goes to
    // 2.1 s, past both the return to the pool and the put-away.
    w.Run(1.7f);
    EXPECT_TRUE(alien->TailAnimators[0]->gameObject()->activeSelf());
    w.Run(0.4f);
    // Sunk and handed back before the put-away was due: the tentacles left the field with it.
    for (const auto& tail : alien->TailAnimators) EXPECT_FALSE(tail->gameObject()->activeInHierarchy());
    w.Run(0.2f);
    AlienEnemyAI* again = nullptr;
    // The pool may hand out a different alien first, so this draws until the same one returns,
    // four times at most. The others stay out and can't come up twice.
    for (int i = 0; i < 4 && again != alien; ++i) again = w.pools->Get<AlienEnemyAI>(game::PoolableType::Alien_Red);
    ASSERT_EQ(again, alien);
    for (size_t i = 0; i < 4; ++i) {
        engine::Transform* t = alien->TailAnimators[i]->transform();
        EXPECT_TRUE(t->IsChildOf(alien->transform()));
        EXPECT_EQ(t->localPosition(), alien->starPos[i]);
        EXPECT_NEAR(t->localScale().x, alien->starScale[i].x, 1e-4f);
        EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    }
}

TEST(Alien, TheTwoSecondPutAwayNeverReachesTheAlienOnceItIsHandedOutAgain) {
    UnitWorld w;
    // With a pool of one that may not grow, the next alien drawn can only be this one, so no
    // search loop is needed.
    AlienEnemyAI* alien = PooledAlien(w, 1, 1);
    alien->StartDamage();
    alien->Damage(100.0f, game::TypeDamage::Laser);
    alien->StopDamage();
    // Sunk and handed back at 1.9 s, out again before the put-away was due.
    w.Run(1.95f);
    ASSERT_FALSE(alien->gameObject()->activeSelf());
    ASSERT_EQ(w.pools->Get<AlienEnemyAI>(game::PoolableType::Alien_Red), alien);
    // Brings the time since the kill to 2.45 s. A put-away left over from the earlier life would
    // have fired at 2 s and switched the tentacles off.
    w.Run(0.5f);
    for (const auto& tail : alien->TailAnimators) EXPECT_TRUE(tail->gameObject()->activeSelf());
}

TEST(Alien, APackAttackGrabsWithinTwelveStrikesForTenWithinFourWalksHomeAndComesBackAfterTenSeconds) {
    PackWorld p;
    AlienEnemyAI* alien = p.Alien();
    ASSERT_NE(alien, nullptr);
    // 8 lies between the two ranges: near enough to grab at 12, too far to strike at 4.
    p.w.PlaceCastle({0, 0, 8});
    p.pack->Attack.Invoke(true);
    ASSERT_EQ(alien->currentState, AlienState::Attack);
    // The first tick within 12 only grabs: each tentacle reaches for its attack point.
    alien->AI->canMove = false;
    // The alien is held still, so the distance stays at 8 and the tick can't turn into a strike.
    p.w.Run(0.12f);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(alien->TailAnimators[k]->reachTarget.Get(), p.w.body->atakPoints[k]->transform());
    EXPECT_TRUE(p.w.castleHits.empty());
    // Exactly 4 away, which also shows that the strike range includes its limit.
    p.w.PlaceCastle({0, 0, 4});
    p.w.Run(0.12f);
    ASSERT_EQ(p.w.castleHits.size(), 1u);
    EXPECT_EQ(p.w.castleHits[0].second, 10.0f);
    EXPECT_EQ(alien->currentState, AlienState::ReturningToStart);
    EXPECT_EQ(alien->TailAnimators[0]->reachTarget.Get(), nullptr) << "the grip is released";
    EXPECT_EQ(alien->aiDestinationSetter->target.Get(), alien->_movePoint.Get());
    // One effect taken from the pool for one strike.
    EXPECT_EQ(p.w.Pool(game::PoolableType::VFX_Impact_Atack).Active.size(), 1u);

    // Out of its danger range but still held by the pack: it walks home, then attacks again.
    p.w.PlaceCastle({0, 0, 11});
    // About 0.24 s of the attack have passed, so this ends near 9.24 s, before the 10 s repeat.
    // The one second that follows crosses it.
    p.w.Run(9.0f);
    EXPECT_EQ(alien->currentState, AlienState::Wandering);
    p.w.Run(1.0f);
    EXPECT_EQ(alien->currentState, AlienState::Attack) << "the 10 s repeat while the pack still holds the castle";
}

TEST(Alien, TheAttackHookIgnoresARepeatAndFalseOnlyStopsTheRepeats) {
    PackWorld p;
    AlienEnemyAI* alien = p.Alien();
    // At 40 no grab or strike can happen, so state changes come from the calls below alone.
    p.w.PlaceCastle({0, 0, 40});
    alien->Attack(true);
    // Copies of the handles. If they still equal the alien's own after the second call, neither
    // tween was restarted.
    const engine::TweenHandle attack = alien->attackTween;
    const engine::TweenHandle repeat = alien->repeatAttack;
    alien->Attack(true);
    EXPECT_EQ(alien->attackTween, attack);
    EXPECT_EQ(alien->repeatAttack, repeat);
    alien->Attack(false);
    EXPECT_FALSE(alien->repeatAttack.IsActive());
    EXPECT_EQ(alien->currentState, AlienState::Attack) << "the attack under way goes on";
    // Coming back after a strike, a second true must not leave the first repeat running as well.
    alien->EnterState(AlienState::ReturningToStart);
    alien->Attack(true);
    // Kept as a copy because the alien's own field is overwritten by the next Attack(true); the
    // old repeat can then still be asked whether it runs.
    const engine::TweenHandle second = alien->repeatAttack;
    alien->EnterState(AlienState::ReturningToStart);
    alien->Attack(true);
    EXPECT_FALSE(second.IsActive());
}

TEST(Alien, AnEatenAlienStopsStrikingAndTheGripItHadIsReleased) {
    PackWorld p;
    AlienEnemyAI* alien = p.Alien();
    p.w.PlaceCastle({0, 0, 8});
    alien->AI->canMove = false;
    p.pack->Attack.Invoke(true);
    // Long enough for the grab at distance 8, so there is a grip to release when the alien is
    // eaten.
    p.w.Run(0.12f);
    alien->Eat();
    EXPECT_EQ(alien->TailAnimators[0]->reachTarget.Get(), nullptr);
    // Well inside the strike range for a whole second, so an attack that had survived Eat() would
    // show up as a hit.
    p.w.PlaceCastle({0, 0, 2});
    p.w.Run(1.0f);
    EXPECT_TRUE(p.w.castleHits.empty());
}

TEST(Alien, APackHearsOnlyTheAliensItPlacedAndEachOfThemOnce) {
    PackWorld p;
    AlienEnemyAI* alien = p.Alien();
    // One alien in the pack, one handler on its event.
    EXPECT_EQ(p.pack->Attack.size(), 1u);
    // Bound again to the same pack (a refill of its slot): still one handler.
    alien->SetStartPosition(p.pack, p.pack->StartPoints()[0].Get(), p.pack->MovePoints()[0].Get(), 0);
    EXPECT_EQ(p.pack->Attack.size(), 1u);
    // Handed back to the pool and out to another pack: the first one no longer reaches it.
    alien->gameObject()->SetActive(false);
    // Checked with no frame in between: switching the alien off must unsubscribe it at once.
    EXPECT_EQ(p.pack->Attack.size(), 0u);
    p.w.Run(0.1f);
    // This pack has no aliens of its own and serves only as a second source of the attack event.
    auto* other = p.w.world.Create("Other Pack")->AddComponent<game::GroupAlienController>();
    AlienEnemyAI* again = nullptr;
    for (int i = 0; i < 6 && again != alien; ++i) again = p.w.pools->Get<AlienEnemyAI>(game::PoolableType::Alien_Red);
    ASSERT_EQ(again, alien);
    auto [start, move] = p.w.SlotPoints({30, 0, 30});
    alien->SetStartPosition(other, start, move, 0);
    p.w.PlaceCastle({30, 0, 50});
    // The old pack calls first and must go unheard. The new pack's call then proves that the alien
    // was able to attack all along.
    p.pack->Attack.Invoke(true);
    EXPECT_NE(alien->currentState, AlienState::Attack);
    other->Attack.Invoke(true);
    EXPECT_EQ(alien->currentState, AlienState::Attack);
}

TEST(Alien, ABodyWithFewerAttackPointsThanTentaclesGrabsWithWhatItHas) {
    PackWorld p;
    AlienEnemyAI* alien = p.Alien();
    // Two points for four tentacles: index 1 is the last with something to reach for, and index 2
    // must stay without a target.
    p.w.body->atakPoints.resize(2);
    p.w.PlaceCastle({0, 0, 8});
    alien->AI->canMove = false;
    p.pack->Attack.Invoke(true);
    p.w.Run(0.12f);
    EXPECT_EQ(alien->TailAnimators[1]->reachTarget.Get(), p.w.body->atakPoints[1]->transform());
    EXPECT_EQ(alien->TailAnimators[2]->reachTarget.Get(), nullptr);
    // The strike still has to land with only part of the tentacles holding on.
    p.w.PlaceCastle({0, 0, 3});
    p.w.Run(0.12f);
    EXPECT_EQ(p.w.castleHits.size(), 1u);
}

TEST(Alien, TentaclesShedByAnAlienSwitchedOffAliveLeaveWithItAndComeBackAtItsNextUse) {
    UnitWorld w;
    AlienEnemyAI* alien = PooledAlien(w);
    alien->StartDamage();
    // 20 / 25 rounds up to 1, so three tentacles are off, yet the alien is alive and its death
    // sequence plays no part.
    alien->lives = 20.0f;
    w.world.Frame();
    ASSERT_EQ(Shed(*alien), 3);
    alien->gameObject()->SetActive(false);
    for (const auto& tail : alien->TailAnimators)
        EXPECT_FALSE(tail->gameObject()->activeInHierarchy()) << "hidden with the alien, not left in the field";
    // The pool gets two frames to take the alien back before the search begins.
    w.world.Frames(2);
    AlienEnemyAI* again = nullptr;
    for (int i = 0; i < 4 && again != alien; ++i) again = w.pools->Get<AlienEnemyAI>(game::PoolableType::Alien_Red);
    ASSERT_EQ(again, alien);
    EXPECT_EQ(Shed(*alien), 0);
    for (size_t i = 0; i < 4; ++i) {
        engine::Transform* t = alien->TailAnimators[i]->transform();
        EXPECT_TRUE(t->IsChildOf(alien->transform()));
        EXPECT_EQ(t->localPosition(), alien->starPos[i]);
        // Compared exactly, and no frame has run since the alien was drawn: the scale must be set
        // outright on reuse, not grown back over time.
        EXPECT_EQ(t->localScale(), alien->starScale[i]);
        EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    }
}

TEST(Alien, TheWalkHomeIsGivenUpFiveSecondsAfterItBegan) {
    UnitWorld w;
    AlienEnemyAI* alien = HomeAlien(w, {0, 0, 0});
    // Puts the world's clock past 5 s beforehand, so a limit measured from the start of the game
    // instead of the start of the walk would end it at once.
    w.Run(8.0f);
    alien->AI->canMove = false;
    alien->transform()->SetPosition({20, 0, 0});
    alien->EnterState(AlienState::Recovering);
    alien->EnterState(AlienState::ReturningToStart);
    // 4.8 s and then 5.3 s after the walk began, one on each side of the 5 s limit.
    w.Run(4.8f);
    EXPECT_EQ(alien->currentState, AlienState::ReturningToStart) << "the game clock is past 5 s already";
    w.Run(0.5f);
    EXPECT_EQ(alien->currentState, AlienState::Wandering);
}

TEST(Alien, ItDiesAtOnceAndPlaysItsDeathSound) {
    UnitWorld w;
    AlienEnemyAI* alien = HomeAlien(w);
    int deaths = 0;
    alien->OnDeath.Add([&](game::BasicEntity*) { ++deaths; });
    alien->Death();
    // The event must have been raised inside Death() itself, exactly once, as no frame has run
    // since the call.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(alien->AI->canMove);
    w.world.Frame();
    EXPECT_EQ(w.Played("alien.death"), 1);
}

}  // namespace
