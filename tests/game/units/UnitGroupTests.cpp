/*
 * Exercises groups of sheep, aliens and archers that fill numbered slots from a pool and refill
 * them when members are lost. A group starts spawning when told that the pools are ready, places
 * one member per frame, and queues freed slots in freeItem for timed replacement. Most tests build
 * the pools first and call PoolIsInitialized by hand, because a group created after that signal
 * would otherwise spawn nothing. Moving the castle then wakes the groups or puts them to sleep,
 * and eating members frees their slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitWorld.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/SphereCollider.h"
#include "game/units/ArcherGroupController.h"
#include "game/units/GroupAlienController.h"
#include "game/units/GroupController.h"

namespace {

using engine::Vector3;
using game::GroupController;
using game::SheepState;
using unittest::UnitWorld;

// A herd of sheep at the origin whose pools are ready; the herd has spawned when this returns.
struct HerdWorld {
    UnitWorld w;
    GroupController* herd = nullptr;

    // The pools are ready before the herd exists, so the ready call is made by hand after one
    // frame. One slot fills per frame, and size + 1 frames leave one to spare: 6 for a herd of 5.
    explicit HerdWorld(int size = 5, int poolSize = 8, int poolMost = 100) {
        w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), poolSize, poolMost}});
        herd = w.world.Create("Herd")->AddComponent<GroupController>();
        herd->groupSize = size;
        w.world.Frame();
        herd->PoolIsInitialized();
        w.world.Frames(size + 1);
    }
    // Yields null when the slot's member is not a SheepEnemyAI, so tests ask only for slots they
    // know to be filled.
    game::SheepEnemyAI* Sheep(int i) const { return dynamic_cast<game::SheepEnemyAI*>(herd->sheeps()[size_t(i)]); }
};

TEST(UnitGroups, TheyFillOneSlotPerFrameOnceThePoolsAreReadyAndNotBefore) {
    UnitWorld w;
    engine::GameObject* pools = w.world.Create("Pools");
    // The manager stays off until its table is filled, because switching it on starts the
    // building.
    pools->SetActive(false);
    auto* manager = pools->AddComponent<game::ObjectPoolManager>();
    game::PoolConfig config;
    config.type = game::PoolableType::Sheep;
    config.prefab = unittest::SheepPrefab();
    // Thirty units in batches of 5 take six batches, which spreads the building over several
    // frames and gives the test a stretch where the herd must stay empty.
    config.initialSize = 30;
    config.batchSize = 5;
    manager->poolConfigs.push_back(config);
    pools->SetActive(true);
    auto* herd = w.world.Create("Herd")->AddComponent<GroupController>();
    herd->groupSize = 4;
    std::vector<int> counts;
    int framesBeforeReady = 0;
    for (int i = 0; i < 20; ++i) {
        w.world.Frame();
        if (manager->IsInitialized()) {
            // Sampling starts with the first frame that reports ready. A first count of 1
            // therefore means that the first slot fills in that very frame.
            counts.push_back(int(herd->Members().size()));
        } else {
            ++framesBeforeReady;
            EXPECT_TRUE(herd->Members().empty());
        }
    }
    EXPECT_GT(framesBeforeReady, 2);
    // Four samples show the growth, and at least one more is needed to show that it stops at 4.
    ASSERT_GE(counts.size(), 5u);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[3], 4);
    EXPECT_EQ(counts.back(), 4);
    // Slot i has its own start point, named for it, and its sheep bound to it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(herd->StartPoints()[size_t(i)]->gameObject()->name, "StartSheep_" + std::to_string(i));
        EXPECT_EQ(herd->MovePoints()[size_t(i)]->gameObject()->name, "MoveSheep_" + std::to_string(i));
        EXPECT_EQ(herd->sheeps()[size_t(i)]->Index, i);
    }
    // A group that comes after the pools were ready spawns nothing.
    auto* late = w.world.Create("Late Herd")->AddComponent<GroupController>();
    w.world.Frames(5);
    EXPECT_TRUE(late->Members().empty());
}

TEST(UnitGroups, AHerdWakesAtThirtyAndSleepsOnlyAtFortyFive) {
    HerdWorld h;
    // Between 30 and 45 the herd keeps the state it had: 44 leaves it awake after 30 woke it,
    // while 35 leaves it asleep after 45 put it to sleep. A single threshold would fail one of
    // these two steps.
    const struct {
        float distance;
        bool awake;
    } steps[] = {{31, false}, {30, true}, {44, true}, {45, false}, {35, false}, {29, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.distance);
        h.w.PlaceCastle({0, 0, s.distance});
        // The herd finds the castle's new place by a repeated check, so time has to pass before
        // its state is read.
        h.w.Run(1.05f);
        EXPECT_EQ(h.herd->isActive, s.awake);
        // The scan of each sheep follows the herd: asleep, none of them looks for danger.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(h.Sheep(i)->checkDanger.IsActive(), s.awake);
    }
}

TEST(UnitGroups, AHerdWithoutComputedSlotsScattersItsSheepNearIt) {
    for (game::FormationType type : {game::FormationType::CircleFilled, game::FormationType::Spiral}) {
        SCOPED_TRACE(game::ToString(type));
        UnitWorld w;
        w.AddPools({{game::PoolableType::Sheep, unittest::SheepPrefab(), 8}});
        auto* herd = w.world.Create("Herd")->AddComponent<GroupController>();
        // Off the origin, so that scattering around the herd can be told from scattering around
        // the world's centre. Each start point must lie from 5 to 15 on both x and z.
        herd->transform()->SetPosition({10, 0, 10});
        herd->formationType = type;
        w.world.Frame();
        herd->PoolIsInitialized();
        w.world.Frames(6);
        EXPECT_TRUE(herd->formationPositions.empty());
        for (const auto& point : herd->StartPoints()) {
            const Vector3 at = point->position();
            EXPECT_LE(std::abs(at.x - 10.0f), 5.0f);
            EXPECT_LE(std::abs(at.z - 10.0f), 5.0f);
        }
    }
}

TEST(UnitGroups, LostSlotsComeBackOneAtATimeTheLastFreedFirst) {
    HerdWorld h;
    h.herd->recoverySpeed = 2.0f;
    // The slots are freed in the order 1, 3, 4 and refilled from the back of that list, so they
    // return as 4, 3, 1.
    for (int i : {1, 3, 4}) h.Sheep(i)->Eat();
    EXPECT_EQ(h.herd->freeItem, (std::vector<int>{1, 3, 4}));
    std::vector<std::pair<int, float>> back;
    // Taken after the three were eaten. A slot counts as refilled when its member pointer differs
    // from this copy, which is updated on each change so that a slot is recorded once per change.
    std::vector<game::UnitBase*> before(h.herd->Members().size());
    for (size_t i = 0; i < before.size(); ++i) before[i] = h.herd->Members()[i].Get();
    // The frame limit ends the loop if a replacement never comes; the size check below then fails
    // instead of the test hanging.
    for (int f = 0; f < 400 && back.size() < 3; ++f) {
        h.w.world.Frame();
        for (int i : {1, 3, 4})
            if (h.herd->Members()[size_t(i)].Get() != before[size_t(i)]) {
                back.emplace_back(i, UnitWorld::Now());
                before[size_t(i)] = h.herd->Members()[size_t(i)].Get();
            }
    }
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].first, 4);
    EXPECT_EQ(back[1].first, 3);
    EXPECT_EQ(back[2].first, 1);
    // Times are read once per frame, so the 2 s gap can be off by a frame or so; 0.05 s allows for
    // that.
    EXPECT_NEAR(back[1].second - back[0].second, 2.0f, 0.05f);
    EXPECT_NEAR(back[2].second - back[1].second, 2.0f, 0.05f);
    // Each replacement took its slot's own points.
    EXPECT_EQ(h.Sheep(3)->_startPosition.Get(), h.herd->StartPoints()[3].Get());
    EXPECT_EQ(h.Sheep(3)->Index, 3);
}

TEST(UnitGroups, ASlotReportedTwiceOrByAFormerMemberYieldsOneReplacement) {
    HerdWorld h;
    h.herd->recoverySpeed = 0.5f;
    game::SheepEnemyAI* first = h.Sheep(2);
    first->Eat();
    // Eating has already reported slot 2. The death reports it again, and the list must still hold
    // a single 2, or two replacements would be made for one slot.
    first->Death();
    EXPECT_EQ(h.herd->freeItem, std::vector<int>{2});
    // Just over the 0.5 s recovery time, so the one replacement is in place.
    h.w.Run(0.6f);
    game::SheepEnemyAI* replacement = h.Sheep(2);
    ASSERT_NE(replacement, first);
    // The eaten sheep was still in the field; its late death must not free its successor's slot.
    h.herd->Remove(2);
    // Emptied first, so that any entry found after the late death can only have come from that
    // death.
    h.herd->freeItem.clear();
    first->Death();
    EXPECT_TRUE(h.herd->freeItem.empty());
    EXPECT_EQ(h.Sheep(2), replacement);
}

TEST(UnitGroups, AnExhaustedPoolLeavesTheSlotEmptyUntilItCanFillIt) {
    // Ceiling equal to size means the pool cannot grow: three of the five slots are filled and two
    // wait.
    HerdWorld h(5, 3, 3);
    int placed = 0;
    for (const auto& m : h.herd->Members()) placed += m.Get() != nullptr;
    EXPECT_EQ(placed, 3);
    EXPECT_EQ(h.herd->LiveMembers(), 3);
    h.herd->recoverySpeed = 0.5f;
    // One sheep goes back to the pool; a waiting slot takes it.
    game::SheepEnemyAI* gone = h.Sheep(0);
    gone->Eat();
    // The eaten sheep must first leave the field and reach the pool before it can be drawn again,
    // which takes the count from 3 to 2 and back to 3.
    h.w.Run(2.0f);
    EXPECT_EQ(h.herd->LiveMembers(), 3);
}

TEST(UnitGroups, AReplacementStillPendingWhenItsGroupIsDestroyedDoesNothing) {
    HerdWorld h;
    h.Sheep(0)->Eat();
    ASSERT_TRUE(h.herd->recoveryTween.IsActive());
    // Counted after the eating, while the eaten sheep is still out. Its return alone lowers the
    // number by one; a replacement would bring it back up to the same value.
    const size_t out = h.w.Pool(game::PoolableType::Sheep).Active.size();
    engine::Destroy(h.herd->gameObject());
    h.w.Run(3.0f);
    // The eaten sheep left the field; no replacement came after it.
    EXPECT_EQ(h.w.Pool(game::PoolableType::Sheep).Active.size(), out - 1);
}

TEST(UnitGroups, AWholePackRespawnSendsBackOnlyItsOwnAliens) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Alien_Red, unittest::AlienPrefab(), 6}});
    auto* pack = w.world.Create("Pack")->AddComponent<game::GroupAlienController>();
    pack->typeObject = game::PoolableType::Alien_Red;
    pack->groupSize = 2;
    // Puts the timed replacement far beyond the end of the test, so only the explicit Recovery
    // call can refill the slots.
    pack->recoverySpeed = 100.0f;
    w.world.Frame();
    pack->PoolIsInitialized();
    w.world.Frames(3);
    game::AlienEnemyAI* lost = pack->aliens()[0];
    game::AlienEnemyAI* kept = pack->aliens()[1];
    // Its first alien is eaten, handed back, and taken by someone else.
    lost->Eat();
    lost->gameObject()->SetActive(false);
    w.world.Frames(2);
    game::AlienEnemyAI* taken = nullptr;
    // Draws at most 6 times, the pool's initial size, until the lost alien comes round again. It
    // is then in use by another holder while the pack has already given it up.
    for (int i = 0; i < 6 && taken != lost; ++i)
        taken = w.pools->Get<game::AlienEnemyAI>(game::PoolableType::Alien_Red);
    ASSERT_EQ(taken, lost);
    // Must switch off the pack's present members only. Going by who once filled the slot would
    // also pull the lost alien away from its new holder.
    pack->Recovery();
    EXPECT_TRUE(lost->gameObject()->activeSelf()) << "no longer the pack's";
    EXPECT_FALSE(kept->gameObject()->activeSelf());
    // Two slots at one per frame, with a frame to spare.
    w.world.Frames(3);
    EXPECT_EQ(pack->LiveMembers(), 2);
    EXPECT_TRUE(pack->freeItem.empty()) << "the respawn filled the slot that was waiting";
    EXPECT_EQ(pack->StartPoints().size(), 2u) << "the respawn used the slots' own points again";
}

TEST(UnitGroups, APacksVolumeAnswersThePlayerCastleOnly) {
    UnitWorld w;
    auto* pack = w.world.Create("Pack")->AddComponent<game::GroupAlienController>();
    auto* volume = pack->gameObject()->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 10.0f;
    std::vector<bool> raised;
    pack->Attack.Add([&](bool on) { raised.push_back(on); });
    auto* stranger = w.world.Create("Alien")->AddComponent<engine::SphereCollider>();
    stranger->isTrigger = true;
    // Both the stranger and the castle begin outside the volume's radius of 10, and a few frames
    // settle that before anything enters.
    stranger->transform()->SetPosition({30, 0, 0});
    w.PlaceCastle({40, 0, 0});
    w.world.Frames(3);
    // Well inside the volume, yet no event may be raised, as the collider does not belong to the
    // castle.
    stranger->transform()->SetPosition({2, 0, 0});
    w.world.Frames(3);
    EXPECT_TRUE(raised.empty());
    w.PlaceCastle({3, 0, 0});
    w.world.Frames(3);
    EXPECT_EQ(raised, std::vector<bool>{true});
    w.PlaceCastle({40, 0, 0});
    w.world.Frames(3);
    // One event for entering and one for leaving; frames spent inside must add none.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(UnitGroups, ASquadSwitchedOffMidSpawnKeepsWhatItPlacedAndAWakingSquadSendsItsArchersAndCallsThemBack) {
    UnitWorld w;
    w.AddPools({{game::PoolableType::Archer, unittest::ArcherPrefab(), 6}});
    auto* squad = w.world.Create("Squad")->AddComponent<game::ArcherGroupController>();
    squad->groupSize = 2;
    w.world.Frame();
    squad->PoolIsInitialized();
    // Switched off during its spawn: what it placed stays, and nothing restarts it.
    squad->gameObject()->SetActive(false);
    w.world.Frames(3);
    // No frame ran between the ready call and the switch-off, so the one member was placed within
    // the call itself.
    EXPECT_EQ(squad->Members().size(), 1u);
    squad->gameObject()->SetActive(true);
    // Longer than the 3 s after which a squad's check would start, so an inactive tween shows that
    // switching back on did not restart it.
    w.Run(5.0f);
    EXPECT_FALSE(squad->checkTween.IsActive());

    auto* fresh = w.world.Create("Fresh Squad")->AddComponent<game::ArcherGroupController>();
    fresh->groupSize = 2;
    w.world.Frame();
    fresh->PoolIsInitialized();
    w.world.Frames(3);
    ASSERT_EQ(fresh->LiveMembers(), 2);
    w.PlaceCastle({0, 0, 20});
    // The check starts 3 s after the pools were ready and runs every second.
    w.Run(4.2f);
    ASSERT_TRUE(fresh->isActive);
    for (game::Archer* archer : fresh->archers()) EXPECT_EQ(archer->currentState, game::ArcherState::MovingToTarget);
    w.PlaceCastle({0, 0, 80});
    // One check interval and a little more, enough for the squad to see that the castle has gone
    // and to call its archers home.
    w.Run(1.1f);
    for (game::Archer* archer : fresh->archers()) EXPECT_EQ(archer->currentState, game::ArcherState::MovingToStart);
}

}  // namespace
