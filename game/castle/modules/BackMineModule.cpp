#include "game/castle/modules/BackMineModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Mine.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kMineSpacingTime = 0.02f;
constexpr float kGroundRay = 20.0f;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

// The mine pool holds no idle mine and may make no more, so asking it would only be refused.
bool AllMinesOut(ObjectPoolManager* pools) {
    PoolData* pool = pools ? pools->Pool(PoolableType::Mine) : nullptr;
    return pool && pool->Config && pool->Available.empty() && pool->LiveCount() >= pool->Config->maxSize;
}

int RowLength(int count) {
    if (count < 11) return 6;
    if (count < 15) return 8;
    return 10;
}

}  // namespace

void BackMineModule::Initialize(CastleBase* castleBase, CastleBodyBase* body,
                                std::shared_ptr<UpgradeData_Module> record) {
    ModuleBase::Initialize(castleBase, body, std::move(record));
}

void BackMineModule::Start() { hit = engine::RaycastHit(); }

void BackMineModule::Action_Auto() {
    ModuleBase::Action_Auto();
    Play(_soundShotAuto);
    Burst(UpgradeData_Module::TruncateToInt(charges_Auto), damage_Auto, flightTimeAuto, automatic_Lavel);
}

void BackMineModule::Action_Ability() {
    if (!TryStartAbility()) return;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    Play(_soundShotAbil);
    const int count = UpgradeData_Module::TruncateToInt(charges_Ability);
    Burst(count, damage_Ability, flightTimeAbil, ability_Lavel);
    steps.After(this, static_cast<float>(count > 0 ? count : 0) * kMineSpacingTime, [this] { End_Action_Ability(); });
}

void BackMineModule::End_Action_Ability() {
    actionAbility = false;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Ability();
}

void BackMineModule::Available_Ability() {
    availableAbility = true;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Showing_Ability();
}

void BackMineModule::Disassembly() {
    steps.KillAll();
    ModuleBase::Disassembly();
}

void BackMineModule::OnDisable() {
    // The burst's end dies with the switch-off; without it the ability would stay running for good.
    steps.KillAll();
    if (actionAbility) End_Action_Ability();
}

void BackMineModule::UpgradeModule_Lavel(int cooldown_Lavel, int abilityLavel, int automaticLavel) {
    ModuleBase::UpgradeModule_Lavel(cooldown_Lavel, abilityLavel, automaticLavel);
    ability_Lavel = abilityLavel;
    automatic_Lavel = automaticLavel;
}

engine::Vector2 BackMineModule::GridOffset(int index, int count, float spacing) {
    const int row = RowLength(count);
    const int place = index % row;
    // Places alternate right of centre and left of it, one more spacing out every second place:
    // 0, -s, +s, -2s, +2s, ...
    const float x = static_cast<float>((place + 1) / 2) * spacing;
    const float side = place % 2 == 0 ? 1.0f : -1.0f;
    return {x * side, -static_cast<float>(index / row) * spacing};
}

void BackMineModule::Burst(int count, float damage, float flightTime, int level) {
    for (int k = 0; k < count; ++k)
        steps.After(this, static_cast<float>(k) * kMineSpacingTime,
                    [this, k, count, damage, flightTime, level] { ThrowMine(k, count, damage, flightTime, level); });
}

void BackMineModule::ThrowMine(int index, int count, float damage, float flightTime, int level) {
    if (CastleDown()) return;
    engine::Transform* grid = pointsEndMine.Get();
    engine::Transform* start = pointStartMine.Get();
    if (!grid || !start) return;
    const engine::Vector2 offset = GridOffset(index, count, shiftPositionMineSet);
    const engine::Vector3 point = grid->TransformPoint(engine::Vector3(offset.x, 0.0f, offset.y));
    // A point with no ground below it lays no mine; the next mine still takes the next point.
    if (!engine::Physics::Raycast(point, engine::Vector3(0.0f, -1.0f, 0.0f), hit, kGroundRay, floorLayer.value)) return;
    // With every pooled mine out, the one that has waited longest is thrown again: a burst always
    // lays its mines.
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    Mine* mine = AllMinesOut(pools) ? Mine::OldestArmed() : nullptr;
    if (!mine && pools) mine = pools->Get<Mine>(PoolableType::Mine);
    if (!mine) mine = Mine::OldestArmed();
    if (!mine) return;
    if (explosionLayer.value != 0) mine->explosionLayer = explosionLayer;
    if (mineLayer >= 0) mine->gameObject()->SetLayer(mineLayer);
    mine->ShotMine(start, hit.point, damage, flightTime, arcHeightAbil, level);
}

}  // namespace game
