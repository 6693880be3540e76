/*
 * Runs an automatic salvo as a small state machine around auto_activ. Action_Auto opens it, and
 * SalvoCheck then either waits another 0.5 s on shotTween or schedules the broadsides and EndSalvo
 * in calls. The flag stays set through both the waiting and the firing, which keeps a second salvo
 * from starting on top. Every path that drops the pending steps while the module stays in use must
 * also clear the flag, as Recovery and OnDisable do.
 */
#include "game/castle/modules/SideShipCannonsModule.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Broadside.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {
constexpr float kSalvoStep = 0.4f;
constexpr float kCheckPeriod = 0.5f;

void MoveTo(const engine::Ref<engine::Transform>& group, engine::GameObject* mount) {
    if (group && mount) group->SetPosition(mount->transform()->position());
}

// One enemy is enough to answer the question, so no more are asked for. A missing zone counts as
// empty.
bool AnyEnemy(const engine::Ref<DetectZone>& zone) { return zone && !zone->GetClosestEnemies(1).empty(); }
}  // namespace

void SideShipCannonsModule::Initialize(CastleBase* castleBase, CastleBodyBase* body,
                                       std::shared_ptr<UpgradeData_Module> record) {
    ModuleBase::Initialize(castleBase, body, std::move(record));
    if (!body) return;
    MoveTo(Right_Side, body->GetLocation(Location::Side_Right));
    MoveTo(Left_Side, body->GetLocation(Location::Side_Left));
}

void SideShipCannonsModule::Start() { Prepare(); }

// Called from both Start and Action_Auto, whichever comes first; the flag makes the second call do
// nothing, so the timer is built once.
void SideShipCannonsModule::Prepare() {
    if (prepared) return;
    prepared = true;
    hit = {};
    for (const auto* zone : {&_detectZone_Left, &_detectZone_Right})
        if (*zone) (*zone)->radius = _damageRadius;
    engine::Ref<SideShipCannonsModule> self(this);
    // Built paused, because only SalvoCheck may begin a wait. It is not killed on completion, so
    // Restart can reuse it, and its link lasts until destruction, so it outlives a switch-off.
    shotTween = engine::Tween::DelayedCall(kCheckPeriod,
                                           [self] {
                                               if (self) self->SalvoCheck();
                                           })
                    .SetAutoKill(false)
                    .SetLink(this, engine::LinkBehaviour::KillOnDestroy)
                    .Pause();
}

void SideShipCannonsModule::Action_Auto() {
    // Switched off, whatever it scheduled would die unrun and leave the salvo open for good.
    if (auto_activ || !isActiveAndEnabled()) return;
    Prepare();
    auto_activ = true;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Showing_Ability();
    // Checked at once, so an enemy already at one side is fired on without the 0.5 s wait.
    SalvoCheck();
}

void SideShipCannonsModule::SalvoCheck() {
    if (!auto_activ) return;
    const CastleBase* owner = castle.Get();
    if (!owner || owner->isDead) {
        auto_activ = false;
        // Named on the base class to restart the cooldown; the plain call would reach this class's
        // override and open a new salvo.
        ModuleBase::Action_Auto();
        return;
    }
    if (!AnyEnemy(_detectZone_Left) && !AnyEnemy(_detectZone_Right)) {
        shotTween.Restart();
        return;
    }
    const int broadsides = PendingSteps::Repeats(charges_Auto);
    for (int k = 0; k < broadsides; ++k)
        calls.After(this, kSalvoStep * static_cast<float>(k), [this] { BroadsideShot(); });
    // Two broadsides run at 0 and 0.4 s and the salvo closes at 0.8 s. EndSalvo is scheduled apart
    // from them, so it still closes the salvo when the castle falls midway and the broadsides
    // return early.
    calls.After(this, kSalvoStep * static_cast<float>(broadsides), [this] { EndSalvo(); });
}

void SideShipCannonsModule::BroadsideShot() {
    if (CastleDown()) return;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundShotAbil);
    // The salvo is the automatic action, so it deals the automatic damage its upgrades buy.
    const Broadside::Shot shot{
        PoolableType::CannonBool_Abil, damage_Auto, flightTimeAbil, arcHeightAbil, enemyLayer, floorLayer};
    Broadside::FireSide(this, calls, left_Cannons, left_PointsShot, shot, &hit);
    Broadside::FireSide(this, calls, right_Cannons, right_PointsShot, shot, &hit);
}

// The cooldown restarts here and not in Action_Auto, so the time spent waiting for an enemy and
// firing is not part of it.
void SideShipCannonsModule::EndSalvo() {
    auto_activ = false;
    ModuleBase::Action_Auto();
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Ability();
}

void SideShipCannonsModule::Action_Ability() { TryStartAbility(); }

void SideShipCannonsModule::End_Action_Ability() {
    actionAbility = false;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Hiding_Ability();
}

void SideShipCannonsModule::Available_Ability() { availableAbility = true; }

// The wait timer is paused and not killed, since Prepare will not build another and later checks
// need to restart it.
void SideShipCannonsModule::Recovery() {
    // A wait or salvo begun before the death is over; left running it would restart the cooldown
    // a second time when it ends.
    shotTween.Pause();
    calls.KillAll();
    auto_activ = false;
    ModuleBase::Action_Auto();
}

void SideShipCannonsModule::Pause(bool paused) { ModuleBase::Pause(paused); }

void SideShipCannonsModule::Disassembly() {
    shotTween.Kill();
    calls.KillAll();
    ModuleBase::Disassembly();
}

// Unlike EndSalvo and Recovery, this leaves the cooldown alone and only closes the salvo.
void SideShipCannonsModule::OnDisable() {
    // Switched off mid-salvo, its scheduled steps die with the link; the wait must not stay open
    // behind them, or the module would never fire again once switched back on.
    shotTween.Pause();
    calls.KillAll();
    auto_activ = false;
}

void SideShipCannonsModule::OnDestroy() {
    shotTween.Kill();
    calls.KillAll();
    ModuleBase::OnDestroy();
}

}  // namespace game
