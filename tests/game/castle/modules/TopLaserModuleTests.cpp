#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/World.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/castle/weapon/Zemt_Laser.h"
#include "tests/game/castle/modules/ArtilleryWorld.h"

using artillerytest::ArtilleryWorld;
using artillerytest::Foe;
using game::Location;

namespace {

// A laser with `turrets` turrets, each carrying one beam with its line and hit effect, a range
// decal and a scan zone.
game::TopLaserModule* MakeLaser(ArtilleryWorld& w, int turrets = 3) {
    auto* m = w.Make<game::TopLaserModule>(Location::Top);
    m->_detectZone = w.Zone(m, "Zone");
    for (int i = 0; i < turrets; ++i) {
        engine::GameObject* turret = w.world.Create("Turret", m->transform());
        turret->transform()->SetPosition({static_cast<float>(i) - 1.0f, 3, 0});
        engine::GameObject* beamObject = w.world.Create("Beam", turret->transform());
        beamObject->AddComponent<engine::LineRenderer>();
        auto* beam = beamObject->AddComponent<game::Zemt_Laser>();
        beam->HitEffect = w.world.Create("Hit", beamObject->transform());
        m->_laserMortar.emplace_back(turret->transform());
        m->_Zemt_Laser.emplace_back(beam);
    }
    engine::GameObject* decal = w.world.Create("Decal", m->transform());
    m->_DecalProjector = decal->AddComponent<engine::DecalProjector>();
    m->_DecalProjector->size = {1, 1, 4};
    return m;
}

std::shared_ptr<game::UpgradeData_Module> LaserStats(float range, float beams, float damagePerSecond = 10.0f) {
    auto record = ArtilleryWorld::Stats(range, 5, beams, 1, Location::Top);
    record->damage_Auto = damagePerSecond;
    return record;
}

int ShowingBeams(const game::TopLaserModule& m) {
    int n = 0;
    for (const auto& beam : m._Zemt_Laser) n += beam && beam->isActiveAndEnabled() && beam->IsActive() ? 1 : 0;
    return n;
}

std::vector<const game::BasicEntity*> Targets(const game::TopLaserModule& m) {
    std::vector<const game::BasicEntity*> out;
    for (const auto& t : m.atakedEnemies)
        if (t) out.push_back(t.Get());
    return out;
}

// Three charges give three turrets and beams; two enemies take two beams, one each, and the third
// stays idle until a third enemy is picked up at the next scan; raising the charges keeps the
// running beams on their targets.
TEST(TopLaser, BeamsFollowTheChargesOneEnemyEach) {
    ArtilleryWorld w;
    auto* m = MakeLaser(w, 4);
    Foe* a = w.Enemy("A", {3, 0, 0});
    Foe* b = w.Enemy("B", {0, 0, 4});
    auto record = LaserStats(8, 3);
    w.Mount(m, record);
    EXPECT_TRUE(m->_laserMortar[2]->gameObject()->activeSelf());
    EXPECT_FALSE(m->_laserMortar[3]->gameObject()->activeSelf());
    ASSERT_EQ(m->freeLaser.size(), 3u);

    w.Run(0.6f);
    EXPECT_EQ(m->BusyBeams(), 2);
    EXPECT_EQ(ShowingBeams(*m), 2);
    auto targets = Targets(*m);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_EQ(a->started, 1);
    EXPECT_EQ(b->started, 1);

    Foe* c = w.Enemy("C", {-3, 0, 0});
    w.Run(0.5f);
    EXPECT_EQ(m->BusyBeams(), 3);
    EXPECT_EQ(c->started, 1);

    const auto before = m->atakedEnemies;
    record->UpgradeModule_Automatic(0.0f, 1);
    ASSERT_EQ(m->freeLaser.size(), 4u);
    EXPECT_TRUE(m->_laserMortar[3]->gameObject()->activeSelf());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(m->atakedEnemies[i], before[i]);
    w.Run(1.0f);
    EXPECT_EQ(m->BusyBeams(), 3);
    EXPECT_EQ(ShowingBeams(*m), 3);
    for (Foe* f : {a, b, c}) {
        EXPECT_EQ(f->started, 1);
        EXPECT_EQ(f->stopped, 0);
    }
}

// The automatic damage is damage per second, dealt every frame by one beam only, on game time; the
// turret turns to face its enemy.
TEST(TopLaser, BurnsItsEnemyAtTheDamagePerSecond) {
    ArtilleryWorld w;
    auto* m = MakeLaser(w);
    Foe* enemy = w.Enemy("Enemy", {5, 0, 3}, 1000.0f);
    w.Mount(m, LaserStats(8, 3, 10.0f));
    w.Run(0.7f);
    ASSERT_EQ(m->BusyBeams(), 1) << "two beams never share an enemy";
    const float before = enemy->lives;
    w.Run(2.0f);
    EXPECT_NEAR(before - enemy->lives, 20.0f, 0.25f);

    engine::Time::SetTimeScale(0.5f);
    const float halfSpeed = enemy->lives;
    w.Run(2.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(halfSpeed - enemy->lives, 10.0f, 0.25f);

    size_t turret = 0;
    while (turret < m->atakedEnemies.size() && !m->atakedEnemies[turret]) ++turret;
    ASSERT_LT(turret, m->_laserMortar.size());
    const engine::Vector3 facing = m->_laserMortar[turret]->forward();
    engine::Vector3 toEnemy = enemy->transform()->position() - m->_laserMortar[turret]->position();
    toEnemy.y = 0.0f;
    EXPECT_GT(engine::Dot(facing, toEnemy) / engine::Magnitude(toEnemy), 0.99f);
}

// The automatic cooldown value is the range: the scan radius and the decal's size follow it, and
// the decal shows only while something is in range.
TEST(TopLaser, CooldownValueSetsRangeAndDecal) {
    ArtilleryWorld w;
    auto* m = MakeLaser(w);
    Foe* inside = w.Enemy("Inside", {7.5f, 0, 0}, 100.0f, 0.1f);
    Foe* outside = w.Enemy("Outside", {0, 0, -8.6f}, 100.0f, 0.1f);
    w.Mount(m, LaserStats(8, 3));
    EXPECT_FLOAT_EQ(m->_detectZone->radius, 8.0f);
    EXPECT_EQ(m->_DecalProjector->size, engine::Vector3(16, 16, 4));
    w.Run(0.6f);
    EXPECT_EQ(inside->started, 1);
    EXPECT_EQ(outside->started, 0);
    EXPECT_TRUE(m->_DecalProjector->enabled());

    inside->transform()->SetPosition({30, 0, 0});
    w.Run(0.6f);
    EXPECT_FALSE(m->_DecalProjector->enabled());
    EXPECT_EQ(m->BusyBeams(), 0);
    EXPECT_EQ(inside->stopped, 1);
}

struct ReleaseCase {
    const char* name;
    std::function<void(Foe*)> event;
    int stopDamage;
};

// An enemy that dies, walks out of range, is switched off or destroyed under a beam is let go at
// the first update after the next scan; only one that still exists hears StopDamage.
TEST(TopLaser, LetsGoOfAnEnemyTheScanNoLongerLists) {
    const ReleaseCase cases[] = {
        {"dies", [](Foe* f) { f->Damage(10000.0f, game::TypeDamage::Laser); }, 1},
        {"leaves the range",
         [](Foe* f) {
             f->transform()->SetPosition({40, 0, 0});
         },
         1},
        {"switched off", [](Foe* f) { f->gameObject()->SetActive(false); }, 1},
        {"destroyed", [](Foe* f) { engine::Destroy(f->gameObject()); }, 0},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArtilleryWorld w;
        auto* m = MakeLaser(w);
        Foe* enemy = w.Enemy("Enemy", {4, 0, 0}, 1000.0f);
        engine::Ref<Foe> ref(enemy);
        w.Mount(m, LaserStats(8, 2));
        w.Run(0.6f);
        ASSERT_EQ(m->BusyBeams(), 1);
        c.event(enemy);
        w.Run(0.58f);
        EXPECT_EQ(m->BusyBeams(), 0);
        EXPECT_EQ(ShowingBeams(*m), 0);
        if (ref) {
            EXPECT_EQ(ref->stopped, c.stopDamage);
        }
        EXPECT_EQ(w.world.ErrorCount(), 0);
    }
}

// Taken off, the laser stops scanning and lets go of every enemy; lowering the charges while beams
// are busy lets go of the beams that go away and keeps the rest.
TEST(TopLaser, DisassemblyAndFewerChargesReleaseTheirBeams) {
    ArtilleryWorld w;
    auto* m = MakeLaser(w);
    std::vector<Foe*> foes = {w.Enemy("A", {3, 0, 0}, 1000.0f), w.Enemy("B", {0, 0, 3}, 1000.0f),
                              w.Enemy("C", {-3, 0, 0}, 1000.0f)};
    auto record = LaserStats(8, 3);
    w.Mount(m, record);
    w.Run(0.6f);
    ASSERT_EQ(m->BusyBeams(), 3);
    const game::BasicEntity* kept = m->atakedEnemies[0].Get();

    record->UpgradeModule_Automatic(0.0f, -2);
    ASSERT_EQ(m->freeLaser.size(), 1u);
    EXPECT_EQ(m->atakedEnemies[0].Get(), kept);
    EXPECT_EQ(ShowingBeams(*m), 1);
    int stopped = 0;
    for (Foe* f : foes) stopped += f->stopped;
    EXPECT_EQ(stopped, 2);
    w.Run(0.6f);
    EXPECT_EQ(m->BusyBeams(), 1);

    m->Disassembly();
    stopped = 0;
    for (Foe* f : foes) stopped += f->stopped;
    EXPECT_EQ(stopped, 3);
    std::vector<float> lives;
    for (Foe* f : foes) lives.push_back(f->lives);
    w.Run(1.5f);
    EXPECT_EQ(m->BusyBeams(), 0);
    for (size_t i = 0; i < foes.size(); ++i) EXPECT_EQ(foes[i]->lives, lives[i]);
    EXPECT_EQ(w.world.ErrorCount(), 0);
}

// A beam reaches its target in 0.1 s and its hit effect in 0.2 s, then follows the target and
// scales its textures with its length; going idle hides it, and a new target restarts both moves.
TEST(ZemtLaser, ExtendsToItsTargetFollowsItAndGoesIdle) {
    engine::testing::World world;
    engine::GameObject* go = world.Create("Beam");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* beam = go->AddComponent<game::Zemt_Laser>();
    beam->MainTextureLength = 2.0f;
    beam->HitEffect = world.Create("Hit", go->transform());
    engine::Transform* target = world.Create("Target")->transform();
    target->SetPosition({0, 0, 4});
    world.Frame();
    ASSERT_FALSE(beam->IsActive());
    ASSERT_FALSE(line->enabled());

    beam->SetTarget(target);
    world.Frames(3);
    EXPECT_TRUE(line->enabled());
    EXPECT_GT(line->GetPosition(1).z, 0.5f);
    EXPECT_LT(line->GetPosition(1).z, 4.0f) << "still extending";
    EXPECT_FALSE(beam->endMove_2);
    world.Frames(4);
    EXPECT_TRUE(beam->endMove_2);
    EXPECT_FALSE(beam->endMove);
    world.Frames(6);
    EXPECT_TRUE(beam->endMove);
    target->SetPosition({3, 0, 4});
    world.Frame();
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(3, 0, 4));
    EXPECT_EQ(beam->HitEffect->transform()->position(), engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(beam->Length.x, 2.0f * 5.0f);

    beam->DisablePrepare();
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f));
    EXPECT_EQ(beam->HitEffect->transform()->position(), engine::Vector3(0.0f));

    beam->SetTarget(target);
    world.Frames(3);
    beam->SetTarget(target);
    world.Frames(3);
    EXPECT_FALSE(beam->endMove_2) << "the first grow, cut short, does not finish the second";
}

}  // namespace
