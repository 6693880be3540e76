#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TypeDamage.h"
#include "game/core/TypeModule.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CastleBase;
class CastleBodyBase;
class GameCicle;
class ModuleData;
class UpgradeData_Module;
class VisualAbilities;

// Base of every weapon module and crew: an automatic action on its own cooldown, a manual ability
// on another, six stats pushed in by the module's upgrade record, and the progress events the HUD
// fills follow. The castle fits it, ticks it after every frame and takes it off again.
class ModuleBase : public engine::Behaviour {
public:
    // The module's own catalogue item, set on the template.
    std::shared_ptr<ModuleData> date;
    // Per-level visuals and animation cues of the module.
    engine::Ref<VisualAbilities> _visualAbilities;
    // The visible model; hangs on the body's mount while fitted.
    engine::Ref<engine::GameObject> model;
    // Tag of every hit the module deals; selects its damage extra.
    TypeDamage typeDamage = TypeDamage::NoneSet;
    // Selects its cooldown extra.
    TypeModule typeModule = TypeModule::None;
    // The castle it is fitted to.
    engine::Ref<CastleBase> castle;
    // The upgrade record it listens to.
    std::shared_ptr<UpgradeData_Module> upgradeDate;

    // The smallest share of its record's cooldown a module keeps under its castle's cooldown bonuses.
    static constexpr float kShortestCooldownShare = 0.1f;

    // Raised by the base automatic action.
    engine::Event<> OnAbilityAuto;
    // Declared for the manual ability; nothing raises it.
    engine::Event<> OnAbilityManual;
    // Automatic cooldown progress, 0..1.
    engine::Event<float> OnProgressAbilityAuto;
    // Manual cooldown progress, 0..1.
    engine::Event<float> OnProgressAbilityManual;

    // Seconds of the automatic cooldown.
    float cooldown_Auto = 0.0f;
    // Seconds of the manual cooldown.
    float cooldown_Ability = 0.0f;
    // Damage of the automatic action (per hit, or per second for a beam).
    float damage_Auto = 0.0f;
    // Charges of the automatic action, a whole number.
    float charges_Auto = 0.0f;
    // Damage of the ability.
    float damage_Ability = 0.0f;
    // Charges of the ability (a whole number, or seconds for the ram).
    float charges_Ability = 0.0f;
    // First legendary flag.
    bool legendary_0 = false;
    // Second legendary flag.
    bool legendary_1 = false;
    // Game time at which the automatic cooldown last started.
    float lastTimeCheckAuto = 0.0f;
    // Game time at which the manual cooldown last started.
    float lastTimeCheckManual = 0.0f;
    // Automatic progress, 0..1.
    float progressAbilityAuto = 0.0f;
    // Manual progress, 0..1.
    float progressAbilityManual = 0.0f;
    // An ability is running.
    bool actionAbility = false;
    // The ability has been announced as ready.
    bool availableAbility = false;
    // Game time at which a pause began; after the pause, the paused span.
    float startPause = 0.0f;

    ~ModuleBase() override = 0;

    // The module's catalogue item.
    const std::shared_ptr<ModuleData>& Date() const { return date; }
    // Current automatic cooldown in seconds.
    float Cooldown_Auto() const { return cooldown_Auto; }
    // Current manual cooldown in seconds.
    float Cooldown_Ability() const { return cooldown_Ability; }
    // Current automatic damage.
    float Damage_Auto() const { return damage_Auto; }
    // Current automatic charges.
    float Charges_Auto() const { return charges_Auto; }
    // Current ability damage.
    float Damage_Ability() const { return damage_Ability; }
    // Current ability charges.
    float Charges_Ability() const { return charges_Ability; }

    // Fits the module to the body, follows the record and the global pause, loads the stats and
    // fills both progresses.
    virtual void Initialize(CastleBase* castle, CastleBodyBase* body, std::shared_ptr<UpgradeData_Module> record);
    // The automatic tick: grows the progress, acts when full, announces the progress.
    virtual void Upgrade_Cooldown_Auto();
    // The manual tick: grows the progress, announces it, reports the ability ready once per charge-up.
    virtual void Upgrade_Cooldown_Ability();
    // Raises OnAbilityAuto and restarts the automatic cooldown.
    virtual void Action_Auto();
    // The press of the manual button; the base only keeps the books.
    virtual void Action_Ability();
    // The ability's effect is over.
    virtual void End_Action_Ability();
    // The manual cooldown is full.
    virtual void Available_Ability();

protected:
    // The record's automatic damage and charges, damage scaled by the castle's extra.
    virtual void UpgradeModule_Automatic(float damage, int charges);
    // The record's ability damage and charges, damage scaled by the castle's extra.
    virtual void UpgradeModule_Ability(float damage, float charges);
    // The record's two cooldowns, scaled by the castle's cooldown extra.
    virtual void UpgradeModule_Cooldown(float cooldownAuto, float cooldownAbility);
    // The record's legendary flags, shown by the visuals.
    virtual void UpgradeModule_Legendary(bool type_0, bool type_1);
    // The record's tier levels, shown by the visuals.
    virtual void UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel);
    // Lets go of the record and the pause, which outlive the module; kinds that replace it call it.
    void OnDestroy() override;

public:
    // Takes the model back and stops listening to the record and the pause.
    virtual void Disassembly();
    // The castle revived; nothing in the base.
    virtual void Recovery();
    // Shifts the cooldown clocks over a pause.
    virtual void Pause(bool paused);

protected:
    // Nothing: kinds tie their timers to the module themselves.
    void SafeTween(const engine::TweenHandle& tween);
    // Nothing.
    void KillTween(const engine::TweenHandle& tween);
    // Nothing.
    void KillAllTweens();

    // The guarded ability start: false (and nothing changes) unless the ability is ready and idle.
    bool TryStartAbility();
    // The castle it serves has died; a module acts on nothing until the castle is revived.
    bool CastleDown() const;

    // Cooldown progress from a start time; a cooldown that is not positive counts as full at once.
    static float CooldownProgress(float now, float startTime, float cooldown);

private:
    void Unsubscribe();

    // The record and pause object the listeners were added to, so they come off the same ones.
    std::shared_ptr<UpgradeData_Module> subscribedRecord;
    engine::Ref<GameCicle> subscribedPause;
    // Between a pause's start and its end; an unpaired start or end is ignored.
    bool pauseOpen = false;
};

inline ModuleBase::~ModuleBase() = default;

}  // namespace game
