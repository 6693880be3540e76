/*
 * Builds the prefabs of the units and sets up pools for the pooled kinds. A template function
 * creates its main materials and captures them in a builder lambda, which turns a bare root object
 * into a unit: first the game component, then Walker for collider, animator and motion, then the
 * figure. That order counts, because Walker needs the unit component and the figure's pivots go
 * into the UnitMotion that Walker returns. From then on the game component and UnitMotion share
 * one animator.
 */
#include "content/units/UnitTemplates.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/catalogue/ModelParts.h"
#include "content/play/QuestContent.h"
#include "content/units/UnitMotion.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/SmoothPathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Triger.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/units/enemyai/AlienEnemyAI.h"
#include "game/units/enemyai/SheepEnemyAI.h"
#include "game/units/enemyai/UpdateAI.h"
#include "game/units/units/Archer.h"
#include "game/units/units/Peasant.h"
#include "game/units/units/SheepEnemy.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using Material = std::shared_ptr<engine::Material>;
using Type = engine::AnimatorControllerParameterType;

Material Paint(const std::string& name, const Color& color) { return engine::Material::Create(name, color); }

struct Sounds {
    std::shared_ptr<engine::AudioClip> bleat = engine::AudioClip::Chirp("Bleat", 700.0f, 500.0f, 0.25f, 0.25f);
    std::shared_ptr<engine::AudioClip> thud = engine::AudioClip::NoiseBurst("Unit Down", 0.2f, 0.35f);
    std::shared_ptr<engine::AudioClip> slurp = engine::AudioClip::Chirp("Slurp", 300.0f, 900.0f, 0.15f, 0.3f);
    std::shared_ptr<engine::AudioClip> screech = engine::AudioClip::Chirp("Alien Down", 1400.0f, 200.0f, 0.35f, 0.3f);
};

const Sounds& UnitSounds() {
    // Created on the first call and kept for the rest of the program, so units of all kinds share
    // the same clips instead of generating their own.
    static const Sounds sounds;
    return sounds;
}

// A pivot at the hip with a limb hanging down from it, so turning the pivot swings the limb.
engine::Transform* Limb(GameObject& parent, const std::string& name, const Vector3& at, float length, float thickness,
                        const Material& material) {
    // The model's centre lies half a length below the pivot, which keeps the top of the limb at
    // the joint: a leg of 0.42 has its centre at -0.21. Turning the model itself would spin it
    // about its middle.
    GameObject* pivot = Empty(parent, name, at);
    Part(*pivot, name + " Model", PrimitiveType::Cylinder, {0, -length * 0.5f, 0},
         {thickness, length * 0.5f, thickness}, material);
    return pivot->transform();
}

// What every walking unit carries: its trigger collider, a path agent and its destination setter,
// an animator with the given flags and the speed parameter, the motion reporter and the figure's
// motion. Returns the motion for the figure to fill.
UnitMotion* Walker(GameObject& root, game::UnitBase& unit, std::initializer_list<const char*> flags,
                   std::initializer_list<const char*> triggers, float radius, float naturalSpeed,
                   bool withAgent = true) {
    root.SetLayer(kEnemyLayer);
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    collider->radius = radius;
    // Raising the centre by the radius rests the sphere on the root's ground level: a radius of
    // 0.55 spans heights 0 to 1.1. The aim point shares that centre.
    collider->center = {0, radius, 0};
    unit._collider = collider;
    unit.targetCenterPoint = Empty(root, "Aim", {0, radius, 0})->transform();
    // A caller that passes false must assign the unit's agent and destination setter itself, as
    // OlderSheepTemplate does.
    if (withAgent) {
        unit.AI = root.AddComponent<engine::PathAgent>();
        unit.aiDestinationSetter = root.AddComponent<engine::DestinationSetter>();
    }
    auto* animator = root.AddComponent<engine::Animator>();
    // UnitMotion checks in Start which parameters exist, so the lists also choose the motions:
    // without "Eat" a figure doesn't graze, without "Death" it doesn't tip over.
    for (const char* flag : flags) animator->AddParameter(flag, Type::Bool);
    for (const char* trigger : triggers) animator->AddParameter(trigger, Type::Trigger);
    // The key must name the parameter that UnitMotion looks up as "NormalizedSpeed"; with any
    // other name the limbs would not swing.
    animator->AddParameter(std::string(game::UpdateAI::NormalizedSpeedKey), Type::Float);
    auto* reporter = root.AddComponent<game::UpdateAI>();
    reporter->anim = animator;
    reporter->naturalSpeed = naturalSpeed;
    // Units that don't derive from FleeUnit give a null cast and skip this; they still get the
    // reporter component.
    if (auto* flee = dynamic_cast<game::FleeUnit*>(&unit)) flee->UpdateAI = reporter;
    auto* motion = root.AddComponent<UnitMotion>();
    motion->animator = animator;
    return motion;
}

// The four-legged woolly figure of both sheep kinds.
void SheepFigure(GameObject& root, UnitMotion& motion, const Material& wool, const Material& face, bool horns) {
    // The nesting decides what moves together. Tipping the figure takes everything along, lifting
    // the body carries the wool, tail and head, and the legs hang from the figure so that the hips
    // stay level while the body bobs.
    GameObject* figure = Empty(root, "Figure", {0, 0, 0});
    GameObject* body = Empty(*figure, "Body", {0, 0.62f, 0});
    Part(*body, "Wool", PrimitiveType::Sphere, {0, 0, 0}, {0.8f, 0.62f, 1.05f}, wool);
    Part(*body, "Tail", PrimitiveType::Sphere, {0, 0.08f, -0.52f}, Vector3(0.18f), wool);
    GameObject* head = Empty(*body, "Head", {0, 0.18f, 0.48f});
    Part(*head, "Face", PrimitiveType::Sphere, {0, 0.02f, 0.2f}, {0.3f, 0.32f, 0.42f}, face);
    Part(*head, "Ear L", PrimitiveType::Sphere, {-0.17f, 0.12f, 0.12f}, {0.16f, 0.06f, 0.1f}, face);
    Part(*head, "Ear R", PrimitiveType::Sphere, {0.17f, 0.12f, 0.12f}, {0.16f, 0.06f, 0.1f}, face);
    if (horns) {
        const Material horn = Paint("Sheep Horn", {0.75f, 0.68f, 0.5f, 1});
        Part(*head, "Horn L", PrimitiveType::Sphere, {-0.17f, 0.12f, 0.05f}, {0.12f, 0.16f, 0.16f}, horn);
        Part(*head, "Horn R", PrimitiveType::Sphere, {0.17f, 0.12f, 0.05f}, {0.12f, 0.16f, 0.16f}, horn);
    }
    motion.figure = figure->transform();
    motion.body = body->transform();
    motion.head = head->transform();
    // Front left and back right swing together.
    motion.legs = {Limb(*figure, "Leg FL", {-0.2f, 0.42f, 0.3f}, 0.42f, 0.11f, face),
                   Limb(*figure, "Leg FR", {0.2f, 0.42f, 0.3f}, 0.42f, 0.11f, face),
                   Limb(*figure, "Leg BR", {0.2f, 0.42f, -0.3f}, 0.42f, 0.11f, face),
                   Limb(*figure, "Leg BL", {-0.2f, 0.42f, -0.3f}, 0.42f, 0.11f, face)};
    // The legs above are listed so that diagonal pairs share a parity: FL and BR are entries 0 and
    // 2, FR and BL are 1 and 3. UnitMotion swings by parity, so reordering the list changes the
    // gait.
    motion.stride = 32.0f;
    motion.cadence = 2.4f;
}

// The two-legged figure of peasants and archers; returns the left arm's shoulder.
engine::Transform* PersonFigure(GameObject& root, UnitMotion& motion, const Material& tunic, const Material& skin,
                                const Material& legs) {
    GameObject* figure = Empty(root, "Figure", {0, 0, 0});
    GameObject* body = Empty(*figure, "Body", {0, 0.95f, 0});
    Part(*body, "Tunic", PrimitiveType::Cube, {0, 0.05f, 0}, {0.5f, 0.62f, 0.3f}, tunic);
    Part(*body, "Belt", PrimitiveType::Cube, {0, -0.2f, 0}, {0.52f, 0.07f, 0.32f}, legs);
    GameObject* head = Empty(*body, "Head", {0, 0.42f, 0});
    Part(*head, "Face", PrimitiveType::Sphere, {0, 0.14f, 0}, Vector3(0.3f), skin);
    // Shoulders belong to the body and bob with it, while the hips below belong to the figure and
    // don't.
    engine::Transform* left = Limb(*body, "Arm L", {-0.32f, 0.3f, 0}, 0.55f, 0.12f, tunic);
    engine::Transform* right = Limb(*body, "Arm R", {0.32f, 0.3f, 0}, 0.55f, 0.12f, tunic);
    motion.figure = figure->transform();
    motion.body = body->transform();
    motion.head = head->transform();
    // The hip height equals the leg length, 0.68, which puts the feet at the figure's ground
    // level. Legs and arms are both listed left first; UnitMotion gives arms the opposite sign, so
    // an arm swings against the leg on its own side.
    motion.legs = {Limb(*figure, "Leg L", {-0.13f, 0.68f, 0}, 0.68f, 0.15f, legs),
                   Limb(*figure, "Leg R", {0.13f, 0.68f, 0}, 0.68f, 0.15f, legs)};
    motion.arms = {left, right};
    motion.stride = 38.0f;
    motion.cadence = 1.8f;
    motion.bob = 0.05f;
    return left;
}

// What the castle gains from a unit it absorbs or kills.
void Reward(game::BasicEntity& unit, int level, float lives, int experience, game::CurrencyCost content) {
    unit.level = level;
    // Both are set from one number, so a unit starts with full lives.
    unit.lives = unit.maxLives = lives;
    unit.experiencePoints = experience;
    unit.resourceContent = content;
    unit.isGetEatCoin = true;
    unit.weightInTank = 1;
}

// What differs between the alien kinds; everything else about them is fixed in AlienTemplate.
struct AlienLook {
    Color skin;
    int level;
    game::CurrencyCost reward;
    bool mob;
    int tentacles;
};

AlienLook LookOf(game::PoolableType kind) {
    switch (kind) {
        case game::PoolableType::Alien_Black: return {{0.16f, 0.16f, 0.2f, 1}, 2, {5, 1, 0}, true, 5};
        case game::PoolableType::Alien_Violet: return {{0.55f, 0.25f, 0.85f, 1}, 2, {4, 2, 0}, true, 5};
        // The one kind here that doesn't take part in mob attacks.
        case game::PoolableType::Alien_Start: return {{0.35f, 0.85f, 0.45f, 1}, 1, {3, 0, 0}, false, 4};
        case game::PoolableType::Alien_Atack: return {{0.95f, 0.45f, 0.1f, 1}, 3, {6, 0, 1}, true, 6};
        // Alien_Red has no case of its own and lands here, as would any kind added to the enum
        // without a case.
        default: return {{0.85f, 0.15f, 0.15f, 1}, 1, {4, 1, 0}, true, 4};
    }
}

// One tentacle: a chain of segments hanging down and out from the body, each segment's first child
// the next one, so the tail animation bends the whole chain.
engine::TailAnimator* Tentacle(GameObject& rig, int index, int count, const Material& skin) {
    // Spreads the tentacles evenly round the body: with five of them, index 2 points to 144
    // degrees.
    const float yaw = 360.0f * float(index) / float(count);
    GameObject* root = rig.AddChild("Tentacle " + std::to_string(index));
    // The product applies the 55 degree pitch first and the yaw second, so each tentacle droops in
    // its own outward direction. In the other order the ring itself would be tilted.
    root->transform()->SetLocalRotation(engine::Euler(0, yaw, 0) * engine::Euler(55.0f, 0, 0));
    // Turned by the yaw alone, so that the roots form a level ring of radius 0.28.
    root->transform()->SetLocalPosition(engine::Euler(0, yaw, 0) * Vector3(0, 0, 0.28f));
    GameObject* at = root;
    constexpr int kSegments = 4;
    for (int s = 0; s < kSegments; ++s) {
        GameObject* segment = at->AddChild("Segment");
        // The first segment starts at the root and the later ones 0.22 further along their parent,
        // since each is a child of the one before. The flesh is 0.26 long, a little more than that
        // step, to leave no gaps.
        segment->transform()->SetLocalPosition({0, 0, s == 0 ? 0.0f : 0.22f});
        // Tapers towards the tip: 0.16, 0.13, 0.10, 0.07. A sixth segment would reach 0.01 and a
        // seventh would go negative, so a longer chain needs a smaller step.
        const float thick = 0.16f - 0.03f * float(s);
        Part(*segment, "Flesh", PrimitiveType::Sphere, {0, 0, 0.11f}, {thick, thick, 0.26f}, skin);
        at = segment;
    }
    auto* tail = root->AddComponent<engine::TailAnimator>();
    tail->slither = 0.6f;
    tail->curl = 0.3f;
    tail->spring = 0.4f;
    // A slightly different speed for each index lets the tentacles drift out of step instead of
    // waving as one.
    tail->wavingSpeed = 1.5f + 0.1f * float(index);
    tail->wavingRange = 0.35f;
    return tail;
}

}  // namespace

engine::Prefab SheepTemplate() {
    const Material wool = Paint("Sheep Wool", {0.95f, 0.95f, 0.9f, 1});
    const Material face = Paint("Sheep Face", {0.18f, 0.16f, 0.16f, 1});
    // The lambda holds shared pointers by value, which keeps the materials alive after this
    // function returns and lets the units it builds share them.
    return engine::Prefab("Sheep", [wool, face](GameObject& root) {
        auto* sheep = root.AddComponent<game::SheepEnemyAI>();
        sheep->poolType = game::PoolableType::Sheep;
        Reward(*sheep, 1, 30.0f, 2, {2, 0, 0});
        sheep->questItem = kSheepItem;
        sheep->walkSpeed = 1.4f;
        sheep->runSpeed = 4.5f;
        sheep->dangerRange = 9.0f;
        // The last argument is the speed at which the stride looks natural. It repeats walkSpeed,
        // so change both together or the legs will no longer match the walk.
        UnitMotion* motion = Walker(root, *sheep, {"Move", "Eat", "Death", "Idle"}, {}, 0.55f, 1.4f);
        sheep->animator = motion->animator;
        sheep->_soundEat = UnitSounds().bleat;
        sheep->_soundDeath = UnitSounds().thud;
        SheepFigure(root, *motion, wool, face, false);
    });
}

engine::Prefab OlderSheepTemplate() {
    const Material wool = Paint("Older Sheep Wool", {0.72f, 0.7f, 0.66f, 1});
    const Material face = Paint("Older Sheep Face", {0.3f, 0.24f, 0.2f, 1});
    return engine::Prefab("Older Sheep", [wool, face](GameObject& root) {
        auto* sheep = root.AddComponent<game::SheepEnemy>();
        sheep->poolType = game::PoolableType::Sheep;
        Reward(*sheep, 1, 20.0f, 2, {2, 0, 0});
        sheep->questItem = kSheepItem;
        // Passing false leaves out the standard path agent, because this sheep moves with a
        // SmoothPathAgent, added next.
        UnitMotion* motion = Walker(root, *sheep, {"Death", "Move", "Run", "Eat"}, {}, 0.6f, 2.0f, false);
        auto* path = root.AddComponent<engine::SmoothPathAgent>();
        // The agent begins switched off in both ways, so the sheep stays where it is placed until
        // something lets it move.
        path->canMove = false;
        path->isStopped = true;
        sheep->aiPath = path;
        sheep->aiDestinationSetter = root.AddComponent<engine::DestinationSetter>();
        sheep->_animator = motion->animator;
        sheep->_soundEat = UnitSounds().bleat;
        sheep->_soundDeath = UnitSounds().thud;
        SheepFigure(root, *motion, wool, face, true);
        root.transform()->SetLocalScale(Vector3(1.15f));
        // What enters the zone is a danger only when it is the player castle.
        GameObject* zone = root.AddChild("Danger Zone");
        zone->SetLayer(kTriggerLayer);
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 6.0f;
        auto* triger = zone->AddComponent<game::Triger>();
        triger->_collider = sphere;
        // The callbacks below hold this reference and test it before use, rather than keeping a
        // raw pointer to a sheep that may be gone.
        engine::Ref<game::SheepEnemy> ref(sheep);
        // Searches upwards from the collider, so any part of the castle's hierarchy counts. A null
        // collider, or no castle at present, gives false.
        const auto castleOnly = [](engine::Collider* other) {
            return other && game::PlayerCastle::Instance &&
                   other->GetComponentInParent<game::PlayerCastle>() == game::PlayerCastle::Instance;
        };
        triger->TriggerEnter.Add(zone, [ref, castleOnly](engine::Collider* other) {
            if (ref && castleOnly(other)) ref->TrigerEnterZone(other);
        });
        triger->TriggerExit.Add(zone, [ref](engine::Collider* other) {
            if (ref) ref->TrigerExitZone(other);
        });
    });
}

engine::Prefab PeasantTemplate() {
    const Material tunic = Paint("Peasant Tunic", {0.62f, 0.42f, 0.22f, 1});
    const Material skin = Paint("Peasant Skin", {0.95f, 0.78f, 0.62f, 1});
    const Material legs = Paint("Peasant Legs", {0.35f, 0.3f, 0.25f, 1});
    const Material straw = Paint("Straw Hat", {0.92f, 0.82f, 0.4f, 1});
    return engine::Prefab("Peasant", [tunic, skin, legs, straw](GameObject& root) {
        auto* peasant = root.AddComponent<game::Peasant>();
        peasant->poolType = game::PoolableType::Peasant;
        Reward(*peasant, 1, 40.0f, 3, {3, 0, 0});
        peasant->questItem = kPeasantItem;
        peasant->walkSpeed = 1.6f;
        peasant->runSpeed = 5.0f;
        UnitMotion* motion = Walker(root, *peasant, {"Move", "Death", "Idle"}, {}, 0.6f, 1.6f);
        peasant->animator = motion->animator;
        peasant->_soundDeath = UnitSounds().thud;
        PersonFigure(root, *motion, tunic, skin, legs);
        // The head is known only once PersonFigure has filled the motion, so the hat must come
        // after it. As children of the head, both hat parts follow the body's bob.
        GameObject* head = motion->head->gameObject();
        Part(*head, "Hat Brim", PrimitiveType::Cylinder, {0, 0.28f, 0}, {0.55f, 0.02f, 0.55f}, straw);
        Part(*head, "Hat Top", PrimitiveType::Cylinder, {0, 0.36f, 0}, {0.26f, 0.08f, 0.26f}, straw);
    });
}

engine::Prefab ArcherTemplate() {
    const Material tunic = Paint("Archer Tunic", {0.2f, 0.42f, 0.2f, 1});
    const Material skin = Paint("Archer Skin", {0.9f, 0.72f, 0.58f, 1});
    const Material legs = Paint("Archer Legs", {0.3f, 0.22f, 0.14f, 1});
    const Material hood = Paint("Archer Hood", {0.55f, 0.12f, 0.1f, 1});
    const Material wood = Paint("Archer Bow", {0.45f, 0.28f, 0.1f, 1});
    return engine::Prefab("Archer", [tunic, skin, legs, hood, wood](GameObject& root) {
        auto* archer = root.AddComponent<game::Archer>();
        archer->poolType = game::PoolableType::Archer;
        Reward(*archer, 2, 60.0f, 4, {5, 0, 0});
        archer->questItem = kArcherItem;
        archer->arrowDamage = 4;
        archer->floorLayer = MaskOf(kGroundLayer);
        archer->showHealthBar = true;
        // "Attack" is a trigger, not a flag: UnitMotion answers it by raising the bow arm and
        // resets it, so one shot gives one draw.
        UnitMotion* motion = Walker(root, *archer, {"Move", "Run", "Death", "Ade"}, {"Attack"}, 0.6f, 3.2f);
        archer->animator = motion->animator;
        // The agent exists because Walker was left to add it. Its top speed equals the natural
        // speed passed above, to keep the stride in line with the movement.
        archer->AI->maxSpeed = 3.2f;
        archer->_soundEat = UnitSounds().slurp;
        archer->_soundDeath = UnitSounds().thud;
        engine::Transform* bowArm = PersonFigure(root, *motion, tunic, skin, legs);
        GameObject* head = motion->head->gameObject();
        Part(*head, "Hood", PrimitiveType::Sphere, {0, 0.2f, -0.03f}, {0.34f, 0.3f, 0.36f}, hood);
        // Fixed near the lower end of the 0.55 long arm, so the bow comes up as the shoulder
        // turns.
        Part(*bowArm->gameObject(), "Bow", PrimitiveType::Cube, {0, -0.5f, 0.12f}, {0.05f, 0.9f, 0.06f}, wood);
        // The bow arm is raised to shoot, not swung.
        motion->arms = {motion->arms.back()};
        // PersonFigure lists this arm among the swinging ones, which is why the list is cut down
        // first: left in it, the swing and the draw would both write the same rotation.
        motion->bowArm = bowArm;
        // Belongs to the body, not to the bow arm, so the point where arrows start doesn't move as
        // the arm is raised.
        GameObject* nock = Empty(*motion->body->gameObject(), "Nock", {-0.3f, 0.3f, 0.4f});
        archer->projectileSpawnPoint = nock->transform();
    });
}

engine::Prefab AlienTemplate(game::PoolableType kind) {
    // Resolved once per template and captured by value, so the builder doesn't depend on this
    // function's locals.
    const AlienLook look = LookOf(kind);
    const Material skin = Paint("Alien " + game::ToString(kind), look.skin);
    const Material eye = Glow("Alien Eye", {1.0f, 1.0f, 0.85f, 1});
    const Material pupil = Paint("Alien Pupil", {0.05f, 0.05f, 0.05f, 1});
    return engine::Prefab("Alien " + game::ToString(kind), [kind, look, skin, eye, pupil](GameObject& root) {
        auto* alien = root.AddComponent<game::AlienEnemyAI>();
        alien->poolType = kind;
        // Experience grows with the level: a red alien at level 1 gives 4, the attack kind at
        // level 3 gives 6.
        Reward(*alien, look.level, 100.0f, 3 + look.level, look.reward);
        alien->questItem = kAlienItem;
        alien->attackingMob = look.mob;
        alien->walkSpeed = 1.8f;
        alien->runSpeed = 5.5f;
        alien->recoverySpeed = 4.0f;
        alien->showHealthBar = true;
        // With no flags declared, UnitMotion neither grazes nor tips this figure over; it gets its
        // hover and a forward lean that grows with speed.
        UnitMotion* motion = Walker(root, *alien, {}, {}, 0.7f, 1.8f);
        motion->hovers = true;
        alien->_soundEat = UnitSounds().slurp;
        alien->_soundDeath = UnitSounds().screech;
        GameObject* figure = Empty(root, "Figure", {0, 0, 0});
        GameObject* body = Empty(*figure, "Body", {0, 1.0f, 0});
        Part(*body, "Head", PrimitiveType::Sphere, {0, 0.15f, 0}, {0.85f, 0.75f, 0.85f}, skin);
        Part(*body, "Eye", PrimitiveType::Sphere, {0, 0.28f, 0.33f}, {0.34f, 0.3f, 0.2f}, eye);
        Part(*body, "Pupil", PrimitiveType::Sphere, {0, 0.28f, 0.42f}, {0.14f, 0.16f, 0.06f}, pupil);
        // The tentacles hang from the body, below its middle, so they ride along with the hover.
        GameObject* rig = Empty(*body, "Tentacles", {0, -0.15f, 0});
        for (int i = 0; i < look.tentacles; ++i)
            alien->TailAnimators.emplace_back(Tentacle(*rig, i, look.tentacles, skin));
        // Attached to the root instead of the body, which keeps this point near the ground while
        // the body floats up and down.
        alien->target_2 = Empty(root, "Fall", {0, 0.05f, -0.4f})->transform();
        motion->figure = figure->transform();
        motion->body = body->transform();
    });
}

void AddUnitPools(game::ObjectPoolManager& pools) {
    // The prefab is taken by value and moved into the config, so a pool owns its template and the
    // units it builds share one set of main materials.
    auto add = [&pools](game::PoolableType type, engine::Prefab prefab, int initial, int most) {
        game::PoolConfig config;
        config.type = type;
        config.prefab = std::move(prefab);
        config.initialSize = initial;
        config.maxSize = most;
        pools.poolConfigs.push_back(std::move(config));
    };
    add(game::PoolableType::Sheep, SheepTemplate(), 24, 80);
    add(game::PoolableType::Peasant, PeasantTemplate(), 8, 40);
    add(game::PoolableType::Archer, ArcherTemplate(), 10, 40);
    // A new alien kind must be added to this list to get a pool; a case in LookOf alone isn't
    // enough. The five kinds start with 30 aliens in all and may grow to 150.
    for (game::PoolableType kind :
         {game::PoolableType::Alien_Black, game::PoolableType::Alien_Red, game::PoolableType::Alien_Violet,
          game::PoolableType::Alien_Start, game::PoolableType::Alien_Atack})
        add(kind, AlienTemplate(kind), 6, 30);
}

}  // namespace content
