/*
 * Fires the side cannons through delayed calls kept in one list, calls. Action_Auto and
 * Action_Ability only schedule; AutoShot and BroadsideShot fire later and check again whether the
 * castle is down, since it may have fallen in between. The ability's end waits in the same list as
 * its broadsides, so OnDisable, which kills that list, has to close a running ability itself.
 */
#include "game/castle/modules/SideCannonsModule.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Broadside.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {
constexpr float kSalvoStep = 0.4f;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

// Takes over the mount's position only, not its rotation. With either one missing, the group stays
// where it is.
void MoveTo(const engine::Ref<engine::Transform>& group, engine::GameObject* mount) {
    if (group && mount) group->SetPosition(mount->transform()->position());
}
}  // namespace

void SideCannonsModule::Initialize(CastleBase* castleBase, CastleBodyBase* body,
                                   std::shared_ptr<UpgradeData_Module> record) {
    ModuleBase::Initialize(castleBase, body, std::move(record));
    if (!body) return;
    MoveTo(Right_Side, body->GetLocation(Location::Side_Right));
    MoveTo(Left_Side, body->GetLocation(Location::Side_Left));
}

void SideCannonsModule::Start() {
    hit = {};
    if (_detectZone) _detectZone->radius = _damageRadius;
}

void SideCannonsModule::Action_Auto() {
    // Switched off, the shots would die unrun; the full cooldown waits for the module instead.
    if (!isActiveAndEnabled()) return;
    ModuleBase::Action_Auto();
    const int shots = PendingSteps::Repeats(charges_Auto);
    // The first shot gets a delay of 0 and each later one 0.4 s more, so three shots wait 0, 0.4
    // and 0.8 s.
    for (int k = 0; k < shots; ++k) calls.After(this, kSalvoStep * static_cast<float>(k), [this] { AutoShot(); });
}

void SideCannonsModule::AutoShot() {
    if (CastleDown()) return;
    Broadside::Shot shot{
        PoolableType::CannonBool_Auto, damage_Auto, flightTimeAuto, arcHeightAuto, enemyLayer, floorLayer};
    // Gives null for an index that _arrows does not have, so a short list is never read past its
    // end.
    auto muzzle = [this](size_t i) { return i < _arrows.size() ? _arrows[i].Get() : nullptr; };

    std::vector<engine::Ref<BasicEntity>> found;
    if (_detectZone) found = _detectZone->GetClosestEnemies(1);
    if (!found.empty() && found[0]) {
        Play(_soundShotAuto);
        // Read once, so both balls of the pair get the same landing point.
        const engine::Vector3 target = found[0]->transform()->position();
        Broadside::Launch(shot, muzzle(0), target);
        Broadside::Launch(shot, muzzle(1), target);
        return;
    }
    // Also reached when the zone returned an entry whose enemy is gone, not only when it found
    // nobody.
    if (!blankShot) return;
    Play(_soundShotAuto);
    const engine::Ref<engine::Transform>* origins[] = {&pointA, &pointB};
    for (size_t i = 0; i < 2; ++i) {
        const engine::Ref<engine::Transform>& origin = *origins[i];
        // Each ball is decided alone: a missing origin or a ray that meets no floor drops that
        // ball, and the other can still fly. pointA goes with muzzle 0, pointB with muzzle 1.
        if (origin && Broadside::RayDown(origin->position(), floorLayer, hit))
            Broadside::Launch(shot, muzzle(i), hit.point);
    }
}

void SideCannonsModule::Action_Ability() {
    // Switched off, the broadsides and the end would die unrun and leave the ability running.
    if (!isActiveAndEnabled() || !TryStartAbility()) return;
    const int broadsides = PendingSteps::Repeats(charges_Ability);
    for (int k = 0; k < broadsides; ++k)
        calls.After(this, kSalvoStep * static_cast<float>(k), [this] { BroadsideShot(); });
    // The end takes the slot after the last broadside: with three broadsides at 0, 0.4 and 0.8 s
    // it runs at 1.2 s.
    calls.After(this, kSalvoStep * static_cast<float>(broadsides), [this] { End_Action_Ability(); });
}

void SideCannonsModule::BroadsideShot() {
    if (CastleDown()) return;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    Play(_soundShotAbil);
    const Broadside::Shot shot{
        PoolableType::CannonBool_Abil, damage_Ability, flightTimeAbil, arcHeightAbil, enemyLayer, floorLayer};
    // Both sides get the module's own list, so cannon steps kept there count in PendingShots and
    // die with KillAll.
    Broadside::FireSide(this, calls, left_Cannons, left_PointsShot, shot, &hit);
    Broadside::FireSide(this, calls, right_Cannons, right_PointsShot, shot, &hit);
}

void SideCannonsModule::End_Action_Ability() {
    actionAbility = false;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Ability();
}

void SideCannonsModule::Available_Ability() {
    availableAbility = true;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Showing_Ability();
}

void SideCannonsModule::Disassembly() {
    calls.KillAll();
    ModuleBase::Disassembly();
}

void SideCannonsModule::Pause(bool paused) { ModuleBase::Pause(paused); }

void SideCannonsModule::OnDisable() {
    // The scheduled end dies with the other calls; the ability must not stay running behind it.
    calls.KillAll();
    if (actionAbility) End_Action_Ability();
}

void SideCannonsModule::OnDestroy() {
    calls.KillAll();
    ModuleBase::OnDestroy();
}

}  // namespace game
