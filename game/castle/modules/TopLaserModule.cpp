/*
 * Scans for enemies on a repeating real-time timer and burns them with one endless tween per beam.
 * ShotAuto refreshes enemies and gives idle beams a target through SetTarget; each burn then looks
 * its target up in that list every frame and kills itself once the target is missing. However a
 * burn ends, its kill callback runs Release, which switches the beam off and frees its slot. The
 * per-beam lists share one index and one size, so they must be resized together, after the burns
 * on removed beams have ended.
 */
#include "game/castle/modules/TopLaserModule.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/DecalProjector.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/DetectZone.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/castle/weapon/Zemt_Laser.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {
// An enemy inside the range but beyond this many nearest ones is not listed, so a beam burning it
// lets go.
constexpr int kScanCount = 50;
constexpr float kTurnSpeed = 12.0f;

engine::Transform* AimPoint(BasicEntity* entity) {
    if (!entity) return nullptr;
    // An entity without an aiming point is aimed at where it stands.
    engine::Transform* centre = entity->TargetCenterPoint();
    return centre ? centre : entity->transform();
}
}  // namespace

// Negative charges count as none. Going from 3 charges to 1 ends the burns of beams 1 and 2, cuts
// the lists to one entry and switches those two turrets off. Added beams start idle, with false in
// freeLaser.
void TopLaserModule::UpgradeModule_Automatic(float damage, int charges) {
    ModuleBase::UpgradeModule_Automatic(damage, charges);
    const size_t beams = static_cast<size_t>(std::max(charges, 0));
    // Burns on beams that are going away end first, while their entries still exist to be cleared.
    ReleaseFrom(beams);
    freeLaser.resize(beams, false);
    atakedEnemies.resize(beams);
    beamTimers.resize(beams);
    beamBurns.resize(beams, 0);
    // Only turrets whose state changes are switched, so running beams are not switched off and on.
    for (size_t i = 0; i < _laserMortar.size(); ++i)
        if (engine::Transform* turret = _laserMortar[i].Get()) turret->gameObject()->SetActive(i < beams);
}

void TopLaserModule::UpgradeModule_Cooldown(float cooldownAuto, float cooldownAbility) {
    ModuleBase::UpgradeModule_Cooldown(cooldownAuto, cooldownAbility);
    // Both sizes use the stored value after the base call. The decal takes a full width, so a
    // radius of 15 gives 30 by 30; its depth z is kept.
    if (_detectZone) _detectZone->radius = cooldown_Auto;
    if (engine::DecalProjector* decal = _DecalProjector.Get())
        decal->size = engine::Vector3(2.0f * cooldown_Auto, 2.0f * cooldown_Auto, decal->size.z);
}

void TopLaserModule::UpgradeModule_Lavel(int cooldown_Lavel, int abilityLavel, int automaticLavel) {
    ModuleBase::UpgradeModule_Lavel(cooldown_Lavel, abilityLavel, automaticLavel);
    ability_Lavel = abilityLavel;
    automatic_Lavel = automaticLavel;
}

void TopLaserModule::Start() {
    engine::Ref<TopLaserModule> self(this);
    // The timer survives its own completion, so ShotAuto can restart it from inside its callback.
    // The link lasts until destruction, which lets OnDisable pause it and OnEnable start it again.
    shotTween = engine::Tween::DelayedCall(
                    dalayCheck,
                    [self] {
                        if (self) self->ShotAuto();
                    },
                    true)
                    .SetAutoKill(false)
                    .SetLink(this, engine::LinkBehaviour::KillOnDestroy);
}

void TopLaserModule::ShotAuto() {
    // The timer is restarted even while the castle is down, so scanning picks up by itself after a
    // revival.
    if (CastleDown()) {
        enemies.clear();
        ReleaseAll();
        ShowDecal(false);
        shotTween.Restart();
        return;
    }
    enemies = _detectZone ? _detectZone->GetClosestEnemies(kScanCount) : std::vector<engine::Ref<BasicEntity>>{};
    ShowDecal(!enemies.empty());
    if (!enemies.empty()) {
        // Enemies already held by a beam are left out, and each pick is erased, so beams spread
        // over different targets. With five enemies, two of them burning, two idle beams draw from
        // three candidates and then from two.
        std::vector<engine::Ref<BasicEntity>> candidates;
        candidates.reserve(enemies.size());
        for (const auto& enemy : enemies) {
            const bool taken = std::any_of(atakedEnemies.begin(), atakedEnemies.end(),
                                           [&enemy](const engine::Ref<BasicEntity>& t) { return t && t == enemy; });
            if (enemy && !taken) candidates.push_back(enemy);
        }
        for (size_t b = 0; b < freeLaser.size() && !candidates.empty(); ++b) {
            // True means busy here. A beam whose enemy has just dropped out of the list is still
            // busy during this scan; its burn ends on its next update, and a later scan gives it a
            // new target.
            if (freeLaser[b]) continue;
            const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
            BasicEntity* enemy = candidates[static_cast<size_t>(pick)].Get();
            candidates.erase(candidates.begin() + pick);
            SetTarget(enemy, static_cast<int>(b));
        }
    }
    shotTween.Restart();
}

void TopLaserModule::SetTarget(BasicEntity* attackedEnemy, int laser) {
    if (!attackedEnemy || laser < 0 || static_cast<size_t>(laser) >= freeLaser.size()) return;
    const size_t b = static_cast<size_t>(laser);
    // Ended before the new entries are written, because the old burn's release clears the beam's
    // target and busy flag.
    beamTimers[b].Kill();
    engine::Ref<BasicEntity> enemy(attackedEnemy);
    atakedEnemies[b] = enemy;
    freeLaser[b] = true;
    // Numbers this burn, so that its release can tell whether the beam has since moved on to
    // another.
    const uint32_t burn = ++beamBurns[b];
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->Ability();

    engine::Ref<TopLaserModule> self(this);
    // The callbacks need the handle of the tween they belong to, which exists only after the chain
    // below has returned, so they share a slot that is filled then. The tweened value is
    // discarded; the tween serves for its per-frame update and its kill callback. The module and
    // the enemy are held as Refs and tested on each run, as either may be gone by then.
    auto stop = std::make_shared<engine::TweenHandle>();
    *stop = engine::Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetAutoKill(false)
                .SetLink(this, engine::LinkBehaviour::KillOnDisable)
                .OnStart([self, b, enemy, stop] {
                    if (!self || !enemy) {
                        stop->Kill();
                        return;
                    }
                    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(self->_soundShot);
                    if (b < self->_Zemt_Laser.size())
                        if (Zemt_Laser* beam = self->_Zemt_Laser[b].Get()) beam->SetTarget(AimPoint(enemy.Get()));
                    enemy->StartDamage();
                })
                .OnUpdate([self, b, enemy, stop] {
                    TopLaserModule* module = self.Get();
                    const bool listed = module && enemy && !module->CastleDown() &&
                                        std::any_of(module->enemies.begin(), module->enemies.end(),
                                                    [&enemy](const engine::Ref<BasicEntity>& e) { return e == enemy; });
                    if (!listed) {
                        stop->Kill();
                        return;
                    }
                    // The damage is a rate per second: 20 over a 0.02 s frame deals 0.4. It is
                    // read from the module each frame, so an upgrade also reaches burns already
                    // running.
                    enemy->Damage(module->damage_Auto * engine::Time::deltaTime(), module->typeDamage);
                    if (b < module->_laserMortar.size())
                        module->RotateTowardsTarget(module->_laserMortar[b].Get(), AimPoint(enemy.Get()), kTurnSpeed);
                })
                .OnKill([self, b, burn, enemy] {
                    if (self) self->Release(b, burn, enemy);
                });
    beamTimers[b] = *stop;
}

void TopLaserModule::Release(size_t b, uint32_t burn, const engine::Ref<BasicEntity>& enemy) {
    if (b < _Zemt_Laser.size())
        if (Zemt_Laser* beam = _Zemt_Laser[b].Get()) beam->DisablePrepare();
    if (enemy) enemy->StopDamage();
    // The beam's entries are cleared only by the burn that owns them: if burn 4 ends late while
    // the count is already 5, the target and timer of burn 5 stay.
    if (b >= freeLaser.size() || beamBurns[b] != burn) return;
    atakedEnemies[b] = {};
    freeLaser[b] = false;
    beamTimers[b] = {};
}

void TopLaserModule::ReleaseFrom(size_t first) {
    // Each kill runs its burn's release, which clears the beam's entries.
    for (size_t b = first; b < beamTimers.size(); ++b) {
        // Copied, because the release run by Kill empties beamTimers[b] while the call is still in
        // progress.
        const engine::TweenHandle timer = beamTimers[b];
        timer.Kill();
    }
}

void TopLaserModule::ReleaseAll() { ReleaseFrom(0); }

void TopLaserModule::RotateTowardsTarget(engine::Transform* obj, engine::Transform* aim, float speed) {
    if (!obj || !aim) return;
    engine::Vector3 d = aim->position() - obj->position();
    // Dropping the height difference keeps the turret level, so it only turns about the vertical.
    d.y = 0.0f;
    // Closer than 0.1 units on the ground there is no usable direction to look along, so the
    // turret keeps its heading.
    if (engine::SqrMagnitude(d) < 0.01f) return;
    // Covers a share of the remaining angle, not a fixed step: at speed 12 a 0.02 s frame turns
    // 24% of what is left, so the turn slows as it nears the target.
    obj->SetRotation(engine::Slerp(obj->rotation(), engine::LookRotation(d), engine::Time::deltaTime() * speed));
}

void TopLaserModule::ShowDecal(bool show) {
    if (engine::DecalProjector* decal = _DecalProjector.Get()) decal->SetEnabled(show);
}

// Counts the true entries, which mark busy beams despite the list's name.
int TopLaserModule::BusyBeams() const { return static_cast<int>(std::count(freeLaser.begin(), freeLaser.end(), true)); }

void TopLaserModule::Action_Ability() { ModuleBase::Action_Ability(); }

void TopLaserModule::End_Action_Ability() { ModuleBase::End_Action_Ability(); }

void TopLaserModule::Available_Ability() { ModuleBase::Available_Ability(); }

// The scan timer goes first, so no scan can hand out new targets once the beams are released.
void TopLaserModule::Disassembly() {
    shotTween.Kill();
    ReleaseAll();
    ModuleBase::Disassembly();
}

// Nothing to restart, since ShotAuto keeps its timer going while the castle is down.
void TopLaserModule::Recovery() {}

void TopLaserModule::OnEnable() {
    // Back on after being switched off: scanning resumes where the switch-off held it.
    if (shotTween.IsActive()) shotTween.Restart();
}

void TopLaserModule::OnDisable() {
    // Switched off, the beams let go of their enemies now rather than burning on unseen.
    shotTween.Pause();
    ReleaseAll();
    ShowDecal(false);
}

void TopLaserModule::OnDestroy() {
    shotTween.Kill();
    ReleaseAll();
    ModuleBase::OnDestroy();
}

}  // namespace game
