/*
 * Builds the records of the front ram, the back mine layer and the three crews, plus the pooled
 * templates for arrows, mines and ram flashes. A record function gathers its texts and upgrade
 * limits and passes them to MakeModuleRecord with a builder. That builder runs later, when a level
 * template is built, and puts the game component on the root and simple shapes under the model.
 * The mine layer and the archers also take an Aim, which decides whom they target. Projectiles are
 * not part of a record: AddCrewPools registers their templates separately.
 */
#include "content/catalogue/CrewModules.h"

#include <array>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/PoolEntry.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/ModuleRecord.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/modules/BackMineModule.h"
#include "game/castle/modules/CrewArchers.h"
#include "game/castle/modules/CrewCarpenters.h"
#include "game/castle/modules/CrewMarchants.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/modules/FrontRam.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/modules/VFX_Impact.h"
#include "game/castle/weapon/Arrow.h"
#include "game/castle/weapon/Mine.h"
#include "game/core/pool/ObjectPoolManager.h"

#include "content/catalogue/ModelParts.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr int kFloorMask = MaskOf(kGroundLayer);
// Only the pooled mine uses this mask; the mine layer and the archers take their target mask from
// the Aim they are given.
constexpr int kEnemyMask = MaskOf(kEnemyLayer);
// Blast radius for each castle level, indexed from 0. MineTemplate reads one entry per level up to
// kModuleLevels, so raising that count needs more entries here.
constexpr std::array<float, 4> kMineRadius{2.0f, 2.5f, 3.0f, 3.5f};

const Color kIron{0.22f, 0.22f, 0.25f, 1.0f};
const Color kWood{0.5f, 0.33f, 0.16f, 1.0f};
const Color kCloth{0.2f, 0.45f, 0.25f, 1.0f};
const Color kGold{0.95f, 0.8f, 0.2f, 1.0f};
// An alpha below 1 makes Glow move the material to the transparent queue, so raising it to 1 also
// changes the draw order.
const Color kFire{1.0f, 0.5f, 0.1f, 0.7f};
const Color kMarker{1.0f, 0.2f, 0.15f, 0.6f};

// The clips are generated in code, so no sound files are needed.
struct Sounds {
    std::shared_ptr<engine::AudioClip> ramHit = engine::AudioClip::NoiseBurst("Ram Hit", 0.3f, 0.55f);
    std::shared_ptr<engine::AudioClip> ramOut = engine::AudioClip::Chirp("Ram Out", 180.0f, 320.0f, 0.2f, 0.3f);
    std::shared_ptr<engine::AudioClip> mines = engine::AudioClip::Chirp("Mines Out", 500.0f, 250.0f, 0.2f, 0.3f);
    std::shared_ptr<engine::AudioClip> bow = engine::AudioClip::Chirp("Bow", 1200.0f, 700.0f, 0.08f, 0.2f);
};

// The clips are made on the first call and then shared by the modules that use them, instead of
// being generated again for each level template.
const Sounds& CrewSounds() {
    static const Sounds sounds;
    return sounds;
}

// The component is added first because the ram's resting position and scale are read from it
// below. The beam and head hang on the "Ram" object, so they move and scale with it, while the
// frame stays still.
game::ModuleBase* BuildRam(GameObject& root, GameObject& model, int level) {
    auto* m = root.AddComponent<game::FrontRam>();
    // Levels count from 0, so the growth runs from 1.0 to 1.45 at level 3.
    const float grow = 1.0f + 0.15f * static_cast<float>(level);
    Part(model, "Frame", PrimitiveType::Cube, {0, 0, 0}, {0.8f * grow, 0.25f, 0.4f}, kWood);
    GameObject* ram = Empty(model, "Ram", m->inactivePoz);
    ram->transform()->SetLocalScale(m->inactiveSize);
    GameObject* beam =
        Part(*ram, "Beam", PrimitiveType::Cylinder, {0, 0, 0.5f}, {0.25f * grow, 0.5f * grow, 0.25f * grow}, kWood);
    // A cylinder stands along its local y; the quarter turn about x lays it along z, the way the
    // ram strikes. At level 0 the beam then spans z 0 to 1 in the ram's space, and the head sits
    // at its far end.
    beam->transform()->SetLocalRotation(engine::Euler(90, 0, 0));
    Part(*ram, "Head", PrimitiveType::Cube, {0, 0, 1.05f * grow}, {0.45f * grow, 0.45f * grow, 0.2f}, kIron);
    m->_ram = ram->transform();
    // The striking zone sits in front of the castle, on the ram's own object so it hears the contacts,
    // and clear of the ground so every re-arming does not report a touch of the landscape.
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    // A trigger reports overlaps without pushing bodies away. The zone moves forward faster than
    // its radius grows: it covers z 1.2 to 3.2 at level 0 and 1.5 to 4.1 at level 3.
    trigger->isTrigger = true;
    trigger->center = {0, 1.1f, 2.2f + 0.2f * static_cast<float>(level)};
    trigger->radius = 1.0f + 0.1f * static_cast<float>(level);
    // Starts switched off, so a freshly built ram reports no contacts before the zone is armed.
    trigger->SetEnabled(false);
    m->_sphereCollider = trigger;
    // Stays 0.4 ahead of the zone's centre at each level, since both move forward by 0.2 per
    // level; change the two together.
    m->contactPoint = Empty(root, "Contact Point", {0, 1.1f, 2.6f + 0.2f * static_cast<float>(level)})->transform();
    m->speedBoost_Ability = 0.3f + 0.1f * static_cast<float>(level);
    m->pushImpulse = 8.0f + 2.0f * static_cast<float>(level);
    m->delayCocking = 0.2f;
    m->easeCocking = engine::Ease::OutBack;
    m->_soundAttack = CrewSounds().ramHit;
    m->_soundAvailable = CrewSounds().ramOut;
    return m;
}

// Only the chute grows with the level. The aim supplies both the layers the mines hurt and the
// layer they are put on, so the same builder serves castles with different targets.
game::ModuleBase* BuildMineLayer(GameObject& root, GameObject& model, int level, const Aim& aim) {
    auto* m = root.AddComponent<game::BackMineModule>();
    const float grow = 1.0f + 0.1f * static_cast<float>(level);
    Part(model, "Chute", PrimitiveType::Cube, {0, 0, 0}, {0.6f * grow, 0.35f, 0.6f * grow}, kIron);
    Part(model, "Hatch", PrimitiveType::Cylinder, {0, 0.2f, -0.1f}, {0.35f, 0.05f, 0.35f}, kMarker);
    // Both points hang on the root rather than the model, so moving or scaling the model leaves
    // them in place. Negative z is behind the castle: mines start 1 back and 1.5 up, and the grid
    // lies 3.5 back.
    m->pointsEndMine = Empty(root, "Mine Grid", {0, 1.0f, -3.5f})->transform();
    m->pointStartMine = Empty(root, "Mine Start", {0, 1.5f, -1.0f})->transform();
    m->floorLayer = kFloorMask;
    m->explosionLayer = aim.targetMask;
    m->mineLayer = aim.shotLayer;
    m->shiftPositionMineSet = 2.5f;
    m->_soundShotAuto = CrewSounds().mines;
    m->_soundShotAbil = CrewSounds().mines;
    return m;
}

// Level 0 has two archers and level 3 has five. Each gets a figure, a bow point and a slot in
// eventsArray.
game::ModuleBase* BuildArchers(GameObject& root, GameObject& model, int level, const Aim& aim) {
    auto* m = root.AddComponent<game::CrewArchers>();
    // The zone searches for the same layers the arrows are meant to hit, so both must come from
    // the one aim.
    auto* zone = Empty(model, "Detect Zone", {0, 0, 0})->AddComponent<game::DetectZone>();
    zone->layerEnemy = aim.targetMask;
    m->_detectZone = zone;
    m->_damageRadius = 12.0f + 1.5f * static_cast<float>(level);
    const int archers = 2 + level;
    // Sized to the number of archers, so it matches the bow points added to _archers in the loop;
    // keep the two counts equal.
    m->eventsArray.resize(static_cast<size_t>(archers));
    for (int i = 0; i < archers; ++i) {
        // Centres the row on the model with 0.35 between neighbours: three archers stand at -0.35,
        // 0 and 0.35.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(archers - 1)) * 0.35f;
        GameObject* archer = Empty(model, "Archer", {x, 0, 0});
        Part(*archer, "Body", PrimitiveType::Capsule, {0, 0.25f, 0}, {0.18f, 0.25f, 0.18f}, kCloth);
        Part(*archer, "Head", PrimitiveType::Sphere, {0, 0.58f, 0}, {0.14f, 0.14f, 0.14f}, {0.9f, 0.75f, 0.6f, 1.0f});
        m->_archers.emplace_back(Empty(*archer, "Bow", {0, 0.5f, 0.1f})->transform());
    }
    m->floorLayer = kFloorMask;
    m->enemyLayer = aim.targetMask;
    m->IsAccurateShot = true;
    m->_soundShot = CrewSounds().bow;
    return m;
}

// Draws one more figure than the level number, so level 0 still shows one carpenter. The figures
// are only looks; the repair amounts come from the record's limits.
game::ModuleBase* BuildCarpenters(GameObject& root, GameObject& model, int level) {
    auto* m = root.AddComponent<game::CrewCarpenters>();
    for (int i = 0; i <= level; ++i) {
        // Half the level is the middle index, which keeps the row centred: at level 1 the two
        // stand at -0.175 and 0.175.
        GameObject* carpenter = Empty(model, "Carpenter", {(static_cast<float>(i) - 0.5f * level) * 0.35f, 0, 0});
        Part(*carpenter, "Body", PrimitiveType::Capsule, {0, 0.25f, 0}, {0.18f, 0.25f, 0.18f}, kWood);
        Part(*carpenter, "Hammer", PrimitiveType::Cube, {0.12f, 0.45f, 0}, {0.06f, 0.2f, 0.06f}, kIron);
    }
    return m;
}

// Uses the same centred row as the carpenters, with level + 1 figures.
game::ModuleBase* BuildMerchants(GameObject& root, GameObject& model, int level) {
    auto* m = root.AddComponent<game::CrewMarchants>();
    for (int i = 0; i <= level; ++i) {
        GameObject* merchant = Empty(model, "Merchant", {(static_cast<float>(i) - 0.5f * level) * 0.35f, 0, 0});
        Part(*merchant, "Body", PrimitiveType::Capsule, {0, 0.25f, 0}, {0.18f, 0.25f, 0.18f},
             {0.55f, 0.2f, 0.5f, 1.0f});
        Part(*merchant, "Purse", PrimitiveType::Sphere, {0.14f, 0.2f, 0}, {0.12f, 0.12f, 0.12f}, kGold);
    }
    return m;
}

// The arrow points along its local z. The shaft is turned from y to z and reaches 0.35 either way,
// so the tip at 0.36 caps its front end.
engine::Prefab ArrowTemplate() {
    return engine::Prefab("Arrow", [](GameObject& root) {
        root.AddComponent<game::Arrow>();
        GameObject* shaft = Part(root, "Shaft", PrimitiveType::Cylinder, {0, 0, 0}, {0.05f, 0.35f, 0.05f}, kWood);
        shaft->transform()->SetLocalRotation(engine::Euler(90, 0, 0));
        Part(root, "Tip", PrimitiveType::Cube, {0, 0, 0.36f}, {0.08f, 0.08f, 0.1f}, kIron);
    });
}

// One pooled mine carries the parts of every level, so a mine can serve a module of any level. The
// lists filled in the loop run in parallel: index lv must mean the same level in each, so add to
// them together and in order.
engine::Prefab MineTemplate() {
    return engine::Prefab("Mine", [](GameObject& root) {
        auto* mine = root.AddComponent<game::Mine>();
        auto* trigger = root.AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        mine->sphereCollider = trigger;
        mine->explosionLayer = kEnemyMask;
        // The four level markers share this one material, so changing it recolours them together.
        mine->sharedMaterial_pointer = Glow("Mine Marker", kMarker);
        GameObject* skin = Empty(root, "Skin", {0, 0, 0});
        mine->skin = skin->transform();
        for (int lv = 0; lv < kModuleLevels; ++lv) {
            // At level 1 the body is 0.43 wide, its marker 0.774 and its blast 5.0, from a radius
            // of 2.5.
            const float size = 0.35f + 0.08f * static_cast<float>(lv);
            mine->min_LV.emplace_back(Part(*skin, engine::Format("Mine_{0}", lv), PrimitiveType::Cylinder,
                                           {0, 0.08f, 0}, {size, 0.08f, size}, kIron)
                                          ->transform());
            mine->radiusCollider_Lv.push_back(kMineRadius[static_cast<size_t>(lv)]);
            GameObject* marker = Part(root, engine::Format("Marker_{0}", lv), PrimitiveType::Cylinder, {0, 0.02f, 0},
                                      {size * 1.8f, 0.01f, size * 1.8f}, mine->sharedMaterial_pointer);
            mine->meshRenderer_pointer.emplace_back(marker->GetComponent<engine::MeshRenderer>());
            // The scale of a sphere is its diameter, hence the doubling, which makes the flash as
            // wide as the blast radius says. Its height is half of that.
            const float blast = 2.0f * kMineRadius[static_cast<size_t>(lv)];
            GameObject* effect = Part(root, engine::Format("Blast_{0}", lv), PrimitiveType::Sphere, {0, 0.3f, 0},
                                      {blast, blast * 0.5f, blast}, Glow("Mine Blast", kFire));
            // The blast spheres start hidden; otherwise a mine would show its explosions while
            // still lying in wait.
            effect->SetActive(false);
            mine->vfxExplosion_Lv.emplace_back(effect->transform());
        }
    });
}

// The type written into poolType must match the one AddCrewPools registers this template under.
engine::Prefab ImpactTemplate() {
    return engine::Prefab("Ram Impact", [](GameObject& root) {
        auto* impact = root.AddComponent<game::VFX_Impact>();
        impact->poolType = game::PoolableType::VFX_Impact_Ram;
        impact->liveTime = 0.5f;
        Part(root, "Flash", PrimitiveType::Sphere, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, Glow("Ram Flash", kFire));
    });
}

}  // namespace

std::shared_ptr<game::ModuleData> FrontRamRecord() {
    // The fields are filled by position and most are plain strings, so two swapped texts would
    // still compile and only show up wrong on screen.
    const ModuleLine line{
        "Таран", "Таран на носу замка", "FrontRam",      game::Location::Front,    game::TypeDamage::Ram,
        "Урон",  "Урон каждого удара",  "Ударов за раз", "Секунды до нового удара"};
    // The cooldown limits run downwards, 6 to 2, because an upgrade shortens the wait. The named
    // fields must keep the order in which ModuleStats declares them.
    return MakeModuleRecord(line,
                            {.damage_Auto = {15.0f, 80.0f, 100},
                             .charges_Auto = {2.0f, 6.0f, 150},
                             .cooldown_Auto = {6.0f, 2.0f, 120},
                             .damage_Ability = {30.0f, 150.0f, 150},
                             .charges_Ability = {3.0f, 8.0f, 200},
                             .cooldown_Ability = {15.0f, 6.0f, 180}},
                            BuildRam);
}

std::shared_ptr<game::ModuleData> BackMineRecord() { return BackMineRecordFor(kPlayerAim); }

std::shared_ptr<game::ModuleData> BackMineRecordFor(const Aim& aim) {
    const ModuleLine line{"Минный заградитель", "Мины позади замка",    "BackMineModule",
                          game::Location::Back, game::TypeDamage::Mine, "Урон",
                          "Урон взрыва мины",   "Мин за раз",           "Секунды между залпами мин"};
    // The builder keeps its own copy of the aim, because the level templates hold on to it after
    // this call returns and a reference would dangle.
    return MakeModuleRecord(
        line,
        {.damage_Auto = {20.0f, 90.0f, 100},
         .charges_Auto = {3.0f, 12.0f, 150},
         .cooldown_Auto = {7.0f, 2.5f, 120},
         .damage_Ability = {30.0f, 140.0f, 150},
         .charges_Ability = {6.0f, 20.0f, 200},
         .cooldown_Ability = {14.0f, 6.0f, 180}},
        [aim](GameObject& root, GameObject& model, int level) { return BuildMineLayer(root, model, level, aim); });
}

std::shared_ptr<game::ModuleData> CrewArchersRecord() { return CrewArchersRecordFor(kPlayerAim); }

std::shared_ptr<game::ModuleData> CrewArchersRecordFor(const Aim& aim) {
    const ModuleLine line{
        "Лучники", "Лучники на стенах замка", "CrewArchers",   game::Location::Crew,   game::TypeDamage::Arrow,
        "Урон",    "Урон каждой стрелы",      "Стрел за залп", "Секунды между залпами"};
    // These charge limits are set apart from the number of figures: the record starts at 2 arrows
    // on each level template, though level 3 shows five archers.
    return MakeModuleRecord(
        line,
        {.damage_Auto = {5.0f, 30.0f, 100},
         .charges_Auto = {2.0f, 8.0f, 150},
         .cooldown_Auto = {3.0f, 1.0f, 120},
         .isNoAbility = true},
        [aim](GameObject& root, GameObject& model, int level) { return BuildArchers(root, model, level, aim); });
}

std::shared_ptr<game::ModuleData> CrewCarpentersRecord() {
    const ModuleLine line{"Плотники",
                          "Чинят замок на ходу",
                          "CrewCarpenters",
                          game::Location::Crew,
                          game::TypeDamage::NoneSet,
                          "Починка",
                          "Сколько жизней возвращает починка",
                          "Не используется",
                          "Секунды между починками"};
    // The damage stat holds the lives a repair gives back, as the texts above tell the player.
    // Charges are fixed at 1, so upgrading them changes nothing.
    return MakeModuleRecord(line,
                            {.damage_Auto = {5.0f, 25.0f, 100},
                             .charges_Auto = {1.0f, 1.0f, 150},
                             .cooldown_Auto = {8.0f, 3.0f, 120},
                             .isNoAbility = true},
                            BuildCarpenters);
}

std::shared_ptr<game::ModuleData> CrewMarchantsRecord() {
    const ModuleLine line{"Торговцы",
                          "Приносят золото в трюм",
                          "CrewMarchants",
                          game::Location::Crew,
                          game::TypeDamage::NoneSet,
                          "Не используется",
                          "Торговцы не сражаются",
                          "Золота за раз",
                          "Секунды между сделками"};
    // Here the charges stand for gold per deal, from 1 to 10, and damage stays at 0 because
    // merchants do not fight.
    return MakeModuleRecord(line,
                            {.damage_Auto = {0.0f, 0.0f, 100},
                             .charges_Auto = {1.0f, 10.0f, 150},
                             .cooldown_Auto = {10.0f, 4.0f, 120},
                             .isNoAbility = true},
                            BuildMerchants);
}

// Entries are appended without a check for duplicates, so call it once per manager.
void AddCrewPools(game::ObjectPoolManager& pools) {
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::Arrow, ArrowTemplate(), 30, 150));
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::Mine, MineTemplate(), 20, 80));
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::VFX_Impact_Ram, ImpactTemplate(), 3, 10));
}

}  // namespace content
