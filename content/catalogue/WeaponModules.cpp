/*
 * Builds the records of the side cannons, the roof laser and the roof mortar, and the pooled
 * templates of the balls, shells and ability circles. Each record pairs a table of values with a
 * callback that, given a level, puts the module component on the root, hangs the visible parts
 * under the model and wires the component's references to them. The callback holds its own copy of
 * the aim, so the same code serves the player's weapons and those turned against the player. The
 * sounds and the laser's ring mesh are made on first use and then shared by every module built.
 * AddWeaponPools registers the projectile templates apart from the records, tied to them by the
 * poolable types and, for the mortar, by one table of circle radii.
 */
#include "content/catalogue/WeaponModules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/PoolEntry.h"
#include "content/catalogue/DefaultModules.h"
#include "content/catalogue/ModuleRecord.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/modules/SideCannonsModule.h"
#include "game/castle/modules/TopLaserModule.h"
#include "game/castle/modules/TopMortarModule.h"
#include "game/castle/weapon/AttackZone.h"
#include "game/castle/weapon/CannonBool.h"
#include "game/castle/weapon/MortarCore.h"
#include "game/castle/weapon/Zemt_Laser.h"
#include "game/core/pool/ObjectPoolManager.h"

#include "content/catalogue/ModelParts.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The ground layer alone; both the cannons and the mortar get it as their floor layer, while
// enemies come from the aim's mask.
constexpr int kFloorMask = MaskOf(kGroundLayer);
// Radius of the mortar's ability circle by ability level; the circle markers are drawn to match.
constexpr std::array<float, 4> kCircleRadii{3.5f, 4.5f, 5.5f, 6.5f};
// Explosion radius of a mortar shell by automatic level.
constexpr std::array<float, 4> kShellBlast{3.0f, 3.5f, 4.0f, 4.5f};
// Sets both the number of turrets built and the upper end of the laser's charges, so the two
// change together and a record can't promise more beams than the model has.
constexpr int kLaserTurrets = 4;

const Color kIron{0.2f, 0.2f, 0.22f, 1.0f};
const Color kWood{0.45f, 0.3f, 0.15f, 1.0f};
const Color kFire{1.0f, 0.55f, 0.1f, 1.0f};
// Used for the marker discs and for the colour fields of the ball and shell, so a marker starts in
// the colour its component is told.
const Color kMark{0.95f, 0.2f, 0.15f, 0.6f};

// A flat disc lying on the ground, for markers and craters.
engine::MeshRenderer* Disc(GameObject& parent, const std::string& name, float radius, const Color& color) {
    // The scale is a diameter, hence the doubled radius: 3.5 gives a disc 7 across. The small lift
    // keeps the disc above its parent's origin, where it would otherwise lie in the same plane as
    // flat ground.
    GameObject* go =
        Part(parent, name, PrimitiveType::Cylinder, {0, 0.03f, 0}, {2 * radius, 0.02f, 2 * radius}, Glow(name, color));
    return go->GetComponent<engine::MeshRenderer>();
}

// The laser's range drawn as a thin ring round the castle, in the decal's unit square: a line on
// the ground reads as a reach, where a filled sheet would hide the field.
std::shared_ptr<engine::Mesh> RangeRing() {
    // The lambda runs once, on the first call, and every range decal then points at this one mesh,
    // so changing its vertices later would change the ring of every laser.
    static const std::shared_ptr<engine::Mesh> ring = [] {
        constexpr int kSegments = 72;
        constexpr float kOuter = 0.5f;
        constexpr float kInner = 0.485f;
        auto mesh = std::make_shared<engine::Mesh>("Range Ring");
        std::vector<Vector3> vertices;
        std::vector<uint32_t> triangles;
        // The bound is inclusive: 73 pairs make 146 vertices, and the last pair lies where the
        // first does after a full turn. That repeat lets the triangle loop run straight on without
        // wrapping its indices.
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSegments);
            const float c = std::cos(angle), s = std::sin(angle);
            // Outer points take the even indices and inner points the odd ones; the triangle loop
            // depends on this order. The outer radius of 0.5 just fills a unit square, so a decal
            // 20 wide shows a ring of radius 10 that is 0.3 thick.
            vertices.emplace_back(kOuter * c, kOuter * s, 0.0f);
            vertices.emplace_back(kInner * c, kInner * s, 0.0f);
        }
        for (uint32_t i = 0; i < uint32_t(kSegments); ++i) {
            const uint32_t a = 2 * i;
            // Two triangles fill the quad between pair i and the next: a and a + 2 are outer, a +
            // 1 and a + 3 inner. For the last segment a is 142, so the highest index is 145, the
            // last vertex. Seen from the -z side, where the normals point, the winding is
            // clockwise.
            triangles.insert(triangles.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
        }
        // The normals take their count from the vertex list, so this must come before the list is
        // moved into the mesh; a moved-from vector can't be relied on for its size.
        mesh->normals.assign(vertices.size(), Vector3(0.0f, 0.0f, -1.0f));
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }();
    return ring;
}

// What the zone looks for comes from the aim alone, so a module turned on the player needs no
// other detector.
game::DetectZone* Zone(GameObject& parent, const Aim& aim) {
    auto* zone = parent.AddChild("Detect Zone")->AddComponent<game::DetectZone>();
    zone->layerEnemy = aim.targetMask;
    return zone;
}

// The default initialisers synthesise the clips whenever a Sounds is constructed, which is why the
// code goes through WeaponSounds instead of making its own.
struct Sounds {
    std::shared_ptr<engine::AudioClip> cannon = engine::AudioClip::NoiseBurst("Cannon Shot", 0.35f, 0.45f);
    std::shared_ptr<engine::AudioClip> broadside = engine::AudioClip::NoiseBurst("Broadside", 0.6f, 0.6f);
    std::shared_ptr<engine::AudioClip> laser = engine::AudioClip::Chirp("Laser Lock", 900.0f, 1400.0f, 0.15f, 0.25f);
    std::shared_ptr<engine::AudioClip> mortar = engine::AudioClip::Chirp("Mortar Shot", 220.0f, 90.0f, 0.25f, 0.45f);
};

const Sounds& WeaponSounds() {
    // Constructed on the first call and kept until the program ends, so modules can share the
    // clips without making them again.
    static const Sounds sounds;
    return sounds;
}

// One side's cannon group: `count` barrels pointing outward (side -1 left, +1 right), their muzzles
// and the points beside the castle below which their balls land.
void CannonSide(GameObject& group, float side, int count, std::vector<engine::Ref<engine::Transform>>& muzzles,
                std::vector<engine::Ref<engine::Transform>>& aims) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on the group's origin whatever the count: three barrels stand at -0.42,
        // 0 and 0.42, two at -0.21 and 0.21.
        const float z = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 0.42f;
        GameObject* barrel =
            Part(group, "Cannon", PrimitiveType::Cylinder, {0.2f * side, 0, z}, {0.18f, 0.22f, 0.18f}, kIron);
        // A cylinder stands along y; a quarter turn about z lays it along x, pointing out from the
        // castle's side.
        barrel->transform()->SetLocalRotation(engine::Euler(0, 0, 90));
        // Muzzle and aim point are added in the same pass, so index i in both vectors belongs to
        // the same barrel. Keep the two in step when adding or skipping a barrel.
        muzzles.emplace_back(Empty(group, "Muzzle", {0.45f * side, 0, z})->transform());
        // Odd barrels aim 0.8 farther out than even ones, and z is spread fourfold, so barrels
        // 0.42 apart aim at points 1.68 apart. The balls then fall in a staggered band and not on
        // one spot.
        aims.emplace_back(
            Empty(group, "Aim", {(6.0f + 0.8f * static_cast<float>(i % 2)) * side, 1.0f, z * 4.0f})->transform());
    }
}

game::ModuleBase* BuildSideCannons(GameObject& root, GameObject& model, int level, const Aim& aim) {
    auto* m = root.AddComponent<game::SideCannonsModule>();
    Part(model, "Deck", PrimitiveType::Cube, {0, 0, 0}, {0.5f, 0.2f, 0.9f}, kWood);
    m->_detectZone = Zone(model, aim);
    // Everything CannonSide places is local to these groups, so the 0.9 offset adds to its
    // distances: the nearer aim points lie 6.9 from the model's centre line, not 6.
    GameObject* left = Empty(model, "Left Cannons", {-0.9f, 0, 0});
    GameObject* right = Empty(model, "Right Cannons", {0.9f, 0, 0});
    m->Left_Side = left->transform();
    m->Right_Side = right->transform();
    // Two a side at level 0 and one more with each level, so level 3 has five a side.
    const int cannons = 2 + level;
    CannonSide(*left, -1.0f, cannons, m->left_Cannons, m->left_PointsShot);
    CannonSide(*right, 1.0f, cannons, m->right_Cannons, m->right_PointsShot);
    // Taken from the first barrel of each side, so both CannonSide calls must come before it;
    // front() on an empty vector is undefined, and the count of at least two at level 0 rules that
    // out.
    m->_arrows = {m->left_Cannons.front(), m->right_Cannons.front()};
    m->pointA = Empty(*left, "Blank Shot", {-5.0f, 1.0f, 2.5f})->transform();
    m->pointB = Empty(*right, "Blank Shot", {5.0f, 1.0f, 2.5f})->transform();
    m->floorLayer = kFloorMask;
    m->enemyLayer = aim.targetMask;
    m->_soundShotAuto = WeaponSounds().cannon;
    m->_soundShotAbil = WeaponSounds().broadside;
    return m;
}

game::ModuleBase* BuildTopLaser(GameObject& root, GameObject& model, int level, const Aim& aim) {
    auto* m = root.AddComponent<game::TopLaserModule>();
    Part(model, "Base", PrimitiveType::Cube, {0, 0.1f, 0}, {1.1f, 0.2f, 0.6f}, kIron);
    m->_detectZone = Zone(model, aim);
    // Only the green part follows the level, from 0.15 at level 0 to 0.6 at level 3, turning the
    // beam from red towards orange. The turret barrels take the same colour.
    const Color beamColor{1.0f, 0.15f + 0.15f * static_cast<float>(level), 0.1f, 1.0f};
    for (int i = 0; i < kLaserTurrets; ++i) {
        // Four turrets stand at -0.39, -0.13, 0.13 and 0.39. The start and the step are worked out
        // for four, so another turret count needs both changed to keep the row centred.
        GameObject* turret = Empty(model, "Turret", {-0.39f + 0.26f * static_cast<float>(i), 0.3f, 0});
        Part(*turret, "Dome", PrimitiveType::Sphere, {0, 0, 0}, {0.22f, 0.22f, 0.22f}, kIron);
        Part(*turret, "Barrel", PrimitiveType::Cube, {0, 0.02f, 0.16f}, {0.06f, 0.06f, 0.3f}, beamColor);
        // The barrel ends at 0.16 + 0.15 = 0.31, so the beam starts just beyond its tip.
        GameObject* beamObject = Empty(*turret, "Beam", {0, 0.02f, 0.32f});
        auto* line = beamObject->AddComponent<engine::LineRenderer>();
        line->sharedMaterial = Glow("Laser Beam", beamColor);
        line->SetWidth(0.05f + 0.02f * static_cast<float>(level));
        // Two points, the start and the end of a straight beam.
        line->SetPositionCount(2);
        auto* beam = beamObject->AddComponent<game::Zemt_Laser>();
        beam->Laser = line;
        beam->HitEffect = Part(*beamObject, "Hit", PrimitiveType::Sphere, {0, 0, 0}, {0.35f, 0.35f, 0.35f},
                               Glow("Laser Hit", {1.0f, 0.6f, 0.3f, 0.8f}));
        // The turret and its beam are added together, so the same index in both lists means the
        // same turret.
        m->_laserMortar.emplace_back(turret->transform());
        m->_Zemt_Laser.emplace_back(beam);
    }
    GameObject* range = Empty(model, "Range", {0, 0, 0});
    // The ring mesh lies in the xy plane; a quarter turn about x lays it flat on the ground.
    range->transform()->SetLocalRotation(engine::Euler(90, 0, 0));
    auto* decal = range->AddComponent<engine::DecalProjector>();
    decal->material = Glow("Laser Range", {1.0f, 0.25f, 0.1f, 0.7f});
    decal->shape = RangeRing();
    // At 1 by 1 the ring has a radius of only 0.5. Its width and height are diameters, so a reach
    // of 7 needs 14 in both.
    decal->size = {1.0f, 1.0f, 4.6f};
    // The ring starts hidden, so a newly built laser doesn't show its reach.
    decal->SetEnabled(false);
    m->_DecalProjector = decal;
    m->_soundShot = WeaponSounds().laser;
    return m;
}

game::ModuleBase* BuildTopMortar(GameObject& root, GameObject& model, int level, const Aim& aim) {
    auto* m = root.AddComponent<game::TopMortarModule>();
    // Thickens the base and barrel and raises the muzzle together: 1 at level 0, 1.36 at level 3,
    // where the muzzle stands at 1.02 instead of 0.75.
    const float grow = 1.0f + 0.12f * static_cast<float>(level);
    Part(model, "Base", PrimitiveType::Cylinder, {0, 0.1f, 0}, {0.7f * grow, 0.1f, 0.7f * grow}, kIron);
    GameObject* barrel = Part(model, "Barrel", PrimitiveType::Cylinder, {0, 0.4f, 0.05f},
                              {0.3f * grow, 0.3f * grow, 0.3f * grow}, kIron);
    barrel->transform()->SetLocalRotation(engine::Euler(-20, 0, 0));
    m->_pointMortar = Empty(model, "Muzzle", {0, 0.75f * grow, 0.15f})->transform();
    m->_detectZone = Zone(model, aim);
    // The reach of detection grows by 2 a level, from 12 at level 0 to 18 at level 3.
    m->_detectRadius = 12.0f + 2.0f * static_cast<float>(level);
    m->flightTime = 1.6f;
    m->arcHeight = 6.0f;
    m->floorLayer = kFloorMask;
    m->explosionLayer = aim.targetMask;
    // One radius for each ability level, in the order in which CircleTemplate adds its discs, so
    // an index means the same level in both.
    m->_radiusZoneAbil.assign(kCircleRadii.begin(), kCircleRadii.end());
    m->_soundShot = WeaponSounds().mortar;
    return m;
}

engine::Prefab CannonBallTemplate(game::PoolableType type) {
    // One template body serves both kinds of ball; this flag picks the name, the larger size and
    // whether the pointer is on. It is captured by value because the prefab's callback outlives
    // this call.
    const bool broadside = type == game::PoolableType::CannonBool_Abil;
    return engine::Prefab(broadside ? "Broadside Ball" : "Cannon Ball", [type, broadside](GameObject& root) {
        auto* ball = root.AddComponent<game::CannonBool>();
        ball->poolType = type;
        ball->typeDamage = game::TypeDamage::Cannonball;
        ball->OnPointer = broadside;
        ball->OnCrater = true;
        ball->_InnerColor = kMark;
        const float size = broadside ? 0.35f : 0.28f;
        ball->cannonBool = Part(root, "Ball", PrimitiveType::Sphere, {0, 0, 0}, Vector3(size), kIron)->transform();
        GameObject* explosion = Part(root, "Explosion", PrimitiveType::Sphere, {0, 0, 0}, Vector3(1.6f),
                                     Glow("Explosion", {1.0f, 0.5f, 0.1f, 0.7f}));
        // The explosion and the dust are switched off as whole objects, so a ball starts without
        // its impact effects.
        explosion->SetActive(false);
        ball->_vfxExplosion = explosion->transform();
        GameObject* dust = Part(root, "Dust", PrimitiveType::Cylinder, {0, 0.05f, 0}, {2.2f, 0.05f, 2.2f},
                                Glow("Dust", {0.6f, 0.5f, 0.35f, 0.5f}));
        dust->SetActive(false);
        ball->_vfxGroundEffectOnImpact = dust->transform();
        ball->meshRenderer_pointer = Disc(root, "Marker", 0.6f, kMark);
        // Read back from the disc's renderer, so the component and the disc name the same
        // material. The disc must therefore be made first.
        ball->sharedMaterial_pointer = ball->meshRenderer_pointer->sharedMaterial;
        ball->meshRenderer_EarthenCrater = Disc(root, "Crater", 0.7f, {0.25f, 0.18f, 0.1f, 1.0f});
        ball->sharedMaterial_EarthenCrater = ball->meshRenderer_EarthenCrater->sharedMaterial;
        // Only the renderer is turned off here, not the object, so showing the crater takes
        // SetEnabled on this renderer.
        ball->meshRenderer_EarthenCrater->SetEnabled(false);
    });
}

engine::Prefab ShellTemplate() {
    return engine::Prefab("Mortar Shell", [](GameObject& root) {
        auto* shell = root.AddComponent<game::MortarCore>();
        shell->poolType = game::PoolableType::MortarCore;
        shell->typeDamage = game::TypeDamage::Cannonball;
        shell->_OuterColor = kMark;
        // Each pass adds one entry to every per-level list, so index lv picks the matching core,
        // trail, marker, crater, blast and radii. A level left out of one list would shift the
        // rest of that list.
        for (size_t lv = 0; lv < kShellBlast.size(); ++lv) {
            const std::string n = std::to_string(lv);
            const float grow = 1.0f + 0.2f * static_cast<float>(lv);
            shell->core_LV.emplace_back(
                Part(root, "Shell " + n, PrimitiveType::Sphere, {0, 0, 0}, Vector3(0.4f * grow), kIron)->transform());
            shell->skin_LV.emplace_back(Part(root, "Trail " + n, PrimitiveType::Sphere, {0, 0.4f, 0},
                                             Vector3(0.2f * grow), Glow("Trail", kFire))
                                            ->transform());
            shell->meshRenderer_pointer.emplace_back(Disc(root, "Marker " + n, 0.5f * grow, kMark));
            shell->meshRenderer_Crater.emplace_back(Disc(root, "Crater " + n, 0.6f * grow, {0.25f, 0.18f, 0.1f, 1.0f}));
            // The sphere's scale is a diameter, so twice the blast radius makes the visible blast
            // as large as the radius stored below: 3.0 at level 0 is drawn 6 across.
            GameObject* blast = Part(root, "Blast " + n, PrimitiveType::Sphere, {0, 0, 0},
                                     Vector3(2.0f * kShellBlast[lv]), Glow("Blast", {1.0f, 0.45f, 0.1f, 0.5f}));
            blast->SetActive(false);
            shell->vfxExplosion_Lv.emplace_back(blast->transform());
            shell->radiusCollider_Lv.push_back(kShellBlast[lv]);
            shell->radiusCore_Lv.push_back(0.4f * grow);
        }
        // Taken from the disc of level 0, so the loop must have filled the list by now.
        shell->sharedMaterial_pointer = shell->meshRenderer_pointer.front()->sharedMaterial;
    });
}

engine::Prefab CircleTemplate() {
    return engine::Prefab("Attack Circle", [](GameObject& root) {
        auto* circle = root.AddComponent<game::AttackZone>();
        circle->poolType = game::PoolableType::AttackZone;
        // Set before the loop because the discs are coloured from this field.
        circle->_InnerColor = {1.0f, 0.3f, 0.1f, 0.3f};
        for (size_t lv = 0; lv < kCircleRadii.size(); ++lv)
            circle->meshRenderer_pointer_lv.emplace_back(
                Disc(root, "Circle " + std::to_string(lv), kCircleRadii[lv], circle->_InnerColor));
        circle->sharedMaterial_pointer = circle->meshRenderer_pointer_lv.front()->sharedMaterial;
    });
}

}  // namespace

std::shared_ptr<game::ModuleData> SideCannonsRecord() { return SideCannonsRecordFor(kPlayerAim); }

// The callback captures the aim by value, since the record goes on using it after this function
// has returned and the caller's aim may be gone.
std::shared_ptr<game::ModuleData> SideCannonsRecordFor(const Aim& aim) {
    const ModuleLine line{"Бортовые пушки",     "Пушки по бортам замка",      "SideCannonsModule",
                          game::Location::Side, game::TypeDamage::Cannonball, "Урон",
                          "Урон каждого ядра",  "Выстрелов за залп",          "Секунды между залпами"};
    // The first two numbers of each entry are where a value starts and where upgrades take it:
    // automatic damage climbs from 10 to 60, while the pause between volleys falls from 4 to 1.5
    // seconds.
    return MakeModuleRecord(
        line,
        {.damage_Auto = {10.0f, 60.0f, 100},
         .charges_Auto = {1.0f, 5.0f, 150},
         .cooldown_Auto = {4.0f, 1.5f, 120},
         .damage_Ability = {20.0f, 120.0f, 150},
         .charges_Ability = {1.0f, 4.0f, 200},
         .cooldown_Ability = {14.0f, 6.0f, 180}},
        [aim](GameObject& root, GameObject& model, int level) { return BuildSideCannons(root, model, level, aim); });
}

std::shared_ptr<game::ModuleData> TopLaserRecord() { return TopLaserRecordFor(kPlayerAim); }

std::shared_ptr<game::ModuleData> TopLaserRecordFor(const Aim& aim) {
    // The last label names the beams' range where the other weapons name seconds, because the
    // laser keeps its range in the cooldown entry.
    const ModuleLine line{
        "Лазер", "Лазерные турели на крыше",    "TopLaserModule", game::Location::Top, game::TypeDamage::Laser,
        "Урон",  "Урон в секунду каждого луча", "Число лучей",    "Дальность лучей"};
    // The laser has no ability: the flag says so, and its ability entries have equal ends, so they
    // stay constant.
    return MakeModuleRecord(
        line,
        {.damage_Auto = {8.0f, 40.0f, 100},
         .charges_Auto = {1.0f, static_cast<float>(kLaserTurrets), 150},
         // The automatic cooldown value is the beams' range, so it rises as it is bought.
         .cooldown_Auto = {7.0f, 10.0f, 120},
         .damage_Ability = {1.0f, 1.0f, 0},
         .charges_Ability = {1.0f, 1.0f, 0},
         .cooldown_Ability = {10.0f, 10.0f, 0},
         .isNoAbility = true},
        [aim](GameObject& root, GameObject& model, int level) { return BuildTopLaser(root, model, level, aim); });
}

std::shared_ptr<game::ModuleData> TopMortarRecord() { return TopMortarRecordFor(kPlayerAim); }

std::shared_ptr<game::ModuleData> TopMortarRecordFor(const Aim& aim) {
    const ModuleLine line{"Мортира",
                          "Мортира на крыше",
                          "TopMortarModule",
                          game::Location::Top,
                          game::TypeDamage::Cannonball,
                          "Урон",
                          "Урон каждого снаряда",
                          "Снарядов в обстреле",
                          "Секунды между выстрелами"};
    // Automatic fire stays at one shell, as both ends of its charges are 1; only the ability's
    // barrage grows, from 4 shells to 12.
    return MakeModuleRecord(
        line,
        {.damage_Auto = {15.0f, 80.0f, 100},
         .charges_Auto = {1.0f, 1.0f, 0},
         .cooldown_Auto = {5.0f, 2.0f, 120},
         .damage_Ability = {15.0f, 80.0f, 150},
         .charges_Ability = {4.0f, 12.0f, 200},
         .cooldown_Ability = {15.0f, 7.0f, 180}},
        [aim](GameObject& root, GameObject& model, int level) { return BuildTopMortar(root, model, level, aim); });
}

void AddWeaponPools(game::ObjectPoolManager& pools) {
    constexpr int kMost = 120;
    // The type is given twice, as the pool's key and inside the template as the ball's poolType.
    // The two must agree, or a ball would name a pool other than the one that made it.
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::CannonBool_Auto,
                                          CannonBallTemplate(game::PoolableType::CannonBool_Auto), 10, kMost));
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::CannonBool_Abil,
                                          CannonBallTemplate(game::PoolableType::CannonBool_Abil), 30, kMost));
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::MortarCore, ShellTemplate(), 15, kMost));
    pools.poolConfigs.push_back(PoolEntry(game::PoolableType::AttackZone, CircleTemplate(), 2, kMost));
}

}  // namespace content
