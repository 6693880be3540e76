/*
 * Carries a module from fitting to removal and runs its two cooldowns. Initialize hangs the model
 * on the body, subscribes to the upgrade record and the pause, and only then starts the record;
 * the UpgradeModule handlers turn what it sends into stats scaled by the castle. Each tick derives
 * a progress from game time and a stored start time, and the actions reset that pair. Pause moves
 * the start times forward, and Unsubscribe undoes the subscriptions on refitting, removal or
 * destruction.
 */
#include "game/castle/modules/ModuleBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/castle/visuals/VisualAbilities.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"

namespace game {

// Every missing part is logged and then passed over, so a module without a model or mount still
// gets its stats and cooldowns.
void ModuleBase::Initialize(CastleBase* castleBase, CastleBodyBase* body, std::shared_ptr<UpgradeData_Module> record) {
    const std::string& name = gameObject()->name;
    // A second fitting must not leave the first record or a doubled pause listener behind.
    Unsubscribe();

    if (!model) {
        engine::Debug::LogError(engine::Format("Модуль '{0}' без модели", name));
    } else if (!date) {
        engine::Debug::LogError(engine::Format("Модуль '{0}' без данных модуля: точка крепления неизвестна", name));
    } else if (!body) {
        engine::Debug::LogError(engine::Format("Модуль '{0}' установлен без корпуса", name));
    } else if (engine::GameObject* mount = body->GetLocation(date->location)) {
        model->transform()->SetParent(mount->transform(), true);
        model->transform()->SetLocalPosition(engine::Vector3(0.0f));
    } else {
        engine::Debug::LogError(
            engine::Format("Модуль '{0}': у корпуса нет точки крепления '{1}'", name, date->location));
    }

    // Set before the record is started, because the upgrade handlers read the castle's damage and
    // cooldown extras.
    castle = castleBase;
    upgradeDate = std::move(record);
    if (!castleBase) engine::Debug::LogError(engine::Format("Модуль '{0}' установлен без замка", name));

    if (upgradeDate) {
        upgradeDate->Upgrade_Automatic.Add(this, &ModuleBase::UpgradeModule_Automatic);
        upgradeDate->Upgrade_Ability.Add(this, &ModuleBase::UpgradeModule_Ability);
        upgradeDate->Upgrade_Cooldown.Add(this, &ModuleBase::UpgradeModule_Cooldown);
        upgradeDate->Upgrade_Legendary.Add(this, &ModuleBase::UpgradeModule_Legendary);
        upgradeDate->Upgrade_Lavel.Add(this, &ModuleBase::UpgradeModule_Lavel);
        subscribedRecord = upgradeDate;
    } else {
        engine::Debug::LogError(engine::Format("Модуль '{0}' установлен без записи улучшений", name));
    }

    if (GameCicle* pause = GameCicle::Instance) {
        pause->Pause.Add(this, &ModuleBase::Pause);
        subscribedPause = pause;
    } else {
        engine::Debug::LogWarning(engine::Format("Модуль '{0}': нет объекта паузы", name));
    }

    // Must follow the subscriptions above, or the values the record announces here would not reach
    // this module.
    if (upgradeDate) upgradeDate->Initialize();

    // A freshly fitted module starts charged: its first automatic tick acts at once, with no
    // cooldown to wait out.
    progressAbilityAuto = 1.0f;
    progressAbilityManual = 1.0f;
}

void ModuleBase::Upgrade_Cooldown_Auto() {
    // Not fitted yet (or fitted without a record): there are no stats to act on.
    if (!upgradeDate) return;
    // Once full, the progress is no longer recomputed, so a cooldown lengthened later cannot take
    // the charge back. With a 4 s cooldown started at 10, time 12 gives 0.5 and time 14 gives 1.
    // The negated test also recomputes a NaN.
    if (!(progressAbilityAuto >= 1.0f))
        progressAbilityAuto = CooldownProgress(engine::Time::time(), lastTimeCheckAuto, cooldown_Auto);
    // Acts before announcing, so listeners get 0 after an action that restarts the cooldown, and 1
    // from a kind that holds its charge, as the ram does while armed.
    if (progressAbilityAuto >= 1.0f) Action_Auto();
    OnProgressAbilityAuto.Invoke(progressAbilityAuto);
}

void ModuleBase::Upgrade_Cooldown_Ability() {
    if (!upgradeDate) return;
    if (!(progressAbilityManual >= 1.0f))
        progressAbilityManual = CooldownProgress(engine::Time::time(), lastTimeCheckManual, cooldown_Ability);
    OnProgressAbilityManual.Invoke(progressAbilityManual);
    // The flag limits the report to one per charge; starting the ability clears it.
    if (progressAbilityManual >= 1.0f && !availableAbility) Available_Ability();
}

void ModuleBase::Action_Auto() {
    OnAbilityAuto.Invoke();
    progressAbilityAuto = 0.0f;
    lastTimeCheckAuto = engine::Time::time();
}

void ModuleBase::Action_Ability() {
    actionAbility = true;
    availableAbility = false;
    // A call before the charge is full leaves the running cooldown alone instead of restarting it.
    if (progressAbilityManual >= 1.0f) {
        progressAbilityManual = 0.0f;
        lastTimeCheckManual = engine::Time::time();
    }
}

void ModuleBase::End_Action_Ability() { actionAbility = false; }

void ModuleBase::Available_Ability() { availableAbility = true; }

void ModuleBase::UpgradeModule_Automatic(float damage, int charges) {
    // The extra is a fraction read at this moment: damage 40 with an extra of 0.25 gives 50. A
    // later change of the extra counts only when the record calls again.
    const float extra = castle ? castle->GetExtraDamage(typeDamage) : 0.0f;
    damage_Auto = damage * (1.0f + extra);
    charges_Auto = static_cast<float>(charges);
}

void ModuleBase::UpgradeModule_Ability(float damage, float charges) {
    const float extra = castle ? castle->GetExtraDamage(typeDamage) : 0.0f;
    damage_Ability = damage * (1.0f + extra);
    charges_Ability = charges;
}

void ModuleBase::UpgradeModule_Cooldown(float cooldownAuto, float cooldownAbility) {
    const float extra = castle ? castle->GetExtraCooldown(typeModule) : 0.0f;
    // Bonuses shorten a cooldown to a tenth at most: stacked to -100% they would otherwise make
    // the module act on every frame (or, past it, never).
    const float share = std::max(1.0f + extra, kShortestCooldownShare);
    // An extra of -0.3 turns 10 s into 7 s; one of -1.2 gives a share of -0.2, raised to 0.1,
    // hence 1 s. The outer limit turns a negative record value into 0, which CooldownProgress
    // treats as full.
    cooldown_Auto = std::max(0.0f, cooldownAuto * share);
    cooldown_Ability = std::max(0.0f, cooldownAbility * share);
}

void ModuleBase::UpgradeModule_Legendary(bool type_0, bool type_1) {
    legendary_0 = type_0;
    legendary_1 = type_1;
    if (VisualAbilities* visuals = _visualAbilities.Get()) visuals->SetLegendary(type_0, type_1);
}

void ModuleBase::UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel) {
    VisualAbilities* visuals = _visualAbilities.Get();
    if (!visuals) return;
    visuals->SetCooldown(cooldown_Lavel);
    visuals->SetAbility(ability_Lavel);
    visuals->SetAutomatic(automatic_Lavel);
}

void ModuleBase::OnDestroy() {
    // A module destroyed with its castle gets no Disassembly; the store's record would keep its
    // dead listeners for the rest of the run.
    Unsubscribe();
}

void ModuleBase::Disassembly() {
    // Brings the model back under the module, so it no longer hangs on the mount of a body the
    // module has left.
    if (model) model->transform()->SetParent(transform(), true);
    Unsubscribe();
    // After unsubscribing, the end of a pause no longer arrives here. Left set, the flag would
    // make the next pause's start look like a second one and be ignored.
    pauseOpen = false;
}

void ModuleBase::Recovery() {}

void ModuleBase::Pause(bool paused) {
    const float now = engine::Time::time();
    if (paused) {
        // A second start would move the start time and lose the span already paused.
        if (pauseOpen) return;
        pauseOpen = true;
        startPause = now;
        // Only the listeners are shown 0; the stored progress stays, and the next tick announces
        // the real value again.
        OnProgressAbilityAuto.Invoke(0.0f);
        OnProgressAbilityManual.Invoke(0.0f);
        return;
    }
    // An end without a start (a module fitted during the pause) has no span to shift by.
    if (!pauseOpen) return;
    pauseOpen = false;
    const float span = now - startPause;
    startPause = span;
    // Moving the start by the paused span preserves the time already served. A cooldown started at
    // 10 and paused from 12 to 20 gets start 18, so at 20 it again counts 2 s.
    lastTimeCheckAuto += span;
    lastTimeCheckManual += span;
}

void ModuleBase::SafeTween(const engine::TweenHandle&) {}

void ModuleBase::KillTween(const engine::TweenHandle&) {}

void ModuleBase::KillAllTweens() {}

bool ModuleBase::TryStartAbility() {
    // Refuses before touching any state. After a true result the caller has to see that
    // actionAbility is cleared, as End_Action_Ability does, or no further start succeeds.
    if (!(progressAbilityManual >= 1.0f) || actionAbility) return false;
    actionAbility = true;
    availableAbility = false;
    progressAbilityManual = 0.0f;
    lastTimeCheckManual = engine::Time::time();
    return true;
}

bool ModuleBase::CastleDown() const {
    const CastleBase* owner = castle.Get();
    // A module without a castle counts as not down, so it is not blocked.
    return owner && owner->IsDead();
}

float ModuleBase::CooldownProgress(float now, float startTime, float cooldown) {
    // Also keeps a same-frame tick with no cooldown from dividing 0 by 0 and sticking at NaN.
    if (!(cooldown > 0.0f)) return 1.0f;
    const float progress = (now - startTime) / cooldown;
    // The clamp gives 0 for a start time still ahead of now and 1 for any overrun.
    return std::isnan(progress) ? 0.0f : engine::Mathf::Clamp01(progress);
}

// Forgets both sources after removing the listeners, so a repeated call does nothing. The shared
// pointer keeps the record alive until then, while the pause object may already be gone and is
// checked.
void ModuleBase::Unsubscribe() {
    if (subscribedRecord) {
        subscribedRecord->Upgrade_Automatic.Remove(this, &ModuleBase::UpgradeModule_Automatic);
        subscribedRecord->Upgrade_Ability.Remove(this, &ModuleBase::UpgradeModule_Ability);
        subscribedRecord->Upgrade_Cooldown.Remove(this, &ModuleBase::UpgradeModule_Cooldown);
        subscribedRecord->Upgrade_Legendary.Remove(this, &ModuleBase::UpgradeModule_Legendary);
        subscribedRecord->Upgrade_Lavel.Remove(this, &ModuleBase::UpgradeModule_Lavel);
        subscribedRecord.reset();
    }
    if (GameCicle* pause = subscribedPause.Get()) pause->Pause.Remove(this, &ModuleBase::Pause);
    subscribedPause.Reset();
}

}  // namespace game
