#include "game/castle/modules/TopMortarModule.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/AttackZone.h"
#include "game/castle/weapon/Broadside.h"
#include "game/castle/weapon/LevelEntry.h"
#include "game/castle/weapon/MortarCore.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {
constexpr float kRainStep = 0.15f;
constexpr float kCircleShownAfterRain = 2.0f;
constexpr float kRainSpread = 0.9f;

void PlayShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}
}  // namespace

void TopMortarModule::UpgradeModule_Lavel(int cooldown_Lavel, int abilityLavel, int automaticLavel) {
    ModuleBase::UpgradeModule_Lavel(cooldown_Lavel, abilityLavel, automaticLavel);
    ability_Lavel = abilityLavel;
    automatic_Lavel = automaticLavel;
}

void TopMortarModule::Start() { Prepare(); }

void TopMortarModule::Prepare() {
    if (prepared) return;
    prepared = true;
    hit = {};
    if (_detectZone) _detectZone->radius = _detectRadius;
    engine::Ref<TopMortarModule> self(this);
    shotTween = engine::Tween::DelayedCall(
                    dalayCheck,
                    [self] {
                        if (self) self->ShotAuto();
                    },
                    true)
                    .SetAutoKill(false)
                    .SetLink(this, engine::LinkBehaviour::KillOnDestroy)
                    .Pause();
}

void TopMortarModule::Action_Auto() {
    // Switched off, its retry would be held and leave the shot pending for good.
    if (auto_activ || !isActiveAndEnabled()) return;
    Prepare();
    auto_activ = true;
    ShotAuto();
}

void TopMortarModule::ShotAuto() {
    // A shot still waiting when the castle died is given up; the revival starts a new one.
    if (CastleDown()) {
        auto_activ = false;
        return;
    }
    std::vector<engine::Ref<BasicEntity>> found;
    if (_detectZone) found = _detectZone->GetStrongestEnemies(1);
    if (found.empty() || !found[0]) {
        shotTween.Restart();
        return;
    }
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    PlayShot(_soundShot);
    Fire(found[0]->transform()->position(), damage_Auto);
    auto_activ = false;
    ModuleBase::Action_Auto();
}

bool TopMortarModule::Fire(const engine::Vector3& target, float damage) {
    if (!ObjectPoolManager::Instance) return false;
    MortarCore* shell = ObjectPoolManager::Instance->Get<MortarCore>(PoolableType::MortarCore);
    if (!shell) return false;
    shell->Shot(explosionLayer, _pointMortar.Get(), target, damage, flightTime, arcHeight, automatic_Lavel);
    return true;
}

void TopMortarModule::Action_Ability() {
    // Switched off, the rain and its end would die unrun and leave the ability running for good.
    if (!isActiveAndEnabled() || !TryStartAbility()) return;
    const engine::Vector3 centre = _pointMortar ? _pointMortar->position() : transform()->position();

    RemoveMarker();
    if (Broadside::RayDown(centre, floorLayer, hit) && ObjectPoolManager::Instance) {
        if (AttackZone* zone = ObjectPoolManager::Instance->Get<AttackZone>(PoolableType::AttackZone)) {
            zone->Set(hit.point, ability_Lavel);
            marker = zone;
            markerShowing = zone->Showing();
        }
    }

    const int shells = PendingSteps::Repeats(charges_Ability);
    for (int k = 0; k < shells; ++k)
        calls.After(this, kRainStep * static_cast<float>(k), [this, centre] { AbilityShell(centre); });
    calls.After(this, kCircleShownAfterRain + kRainStep * static_cast<float>(shells), [this] {
        End_Action_Ability();
        RemoveMarker();
    });
}

void TopMortarModule::AbilityShell(const engine::Vector3& centre) {
    if (CastleDown()) return;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    PlayShot(_soundShot);
    const float* circle = LevelEntry(_radiusZoneAbil, ability_Lavel);
    const float radius = kRainSpread * (circle ? std::max(*circle, 0.0f) : 0.0f);
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    const float distance = std::sqrt(engine::Random::value()) * radius;
    const engine::Vector3 point =
        centre + engine::Vector3(distance * std::cos(angle), 0.0f, distance * std::sin(angle));
    // The rain is the ability, so it deals the ability damage its upgrades buy.
    if (Broadside::RayDown(point, floorLayer, hit)) Fire(hit.point, damage_Ability);
}

void TopMortarModule::RemoveMarker() {
    AttackZone* zone = marker.Get();
    // Once handed back and out again the circle is someone else's showing.
    if (zone && zone->Showing() == markerShowing && zone->gameObject()->activeSelf())
        zone->gameObject()->SetActive(false);
    marker.Reset();
}

void TopMortarModule::End_Action_Ability() { actionAbility = false; }

void TopMortarModule::Available_Ability() { availableAbility = true; }

void TopMortarModule::Recovery() {
    // The retry belongs to the wait that the revival ends; left running it would fire a second
    // shell beside the one the next tick starts.
    shotTween.Pause();
    auto_activ = false;
}

void TopMortarModule::Disassembly() {
    shotTween.Kill();
    calls.KillAll();
    RemoveMarker();
    ModuleBase::Disassembly();
}

void TopMortarModule::OnDisable() {
    // Switched off, the pending retry and rain die with their links; nothing may stay waiting on them.
    shotTween.Pause();
    calls.KillAll();
    RemoveMarker();
    auto_activ = false;
    if (actionAbility) End_Action_Ability();
}

void TopMortarModule::OnDestroy() {
    shotTween.Kill();
    calls.KillAll();
    RemoveMarker();
    ModuleBase::OnDestroy();
}

}  // namespace game
