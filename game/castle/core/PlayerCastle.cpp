/*
 * Runs the player's castle on top of CastleBase. One castle at a time holds the static Instance,
 * and only while it does so does it look up the HUD, camera, joystick and debug panels. Fitting a
 * chassis, crew or module first looks up the stored upgrade record, then lets the base class fit
 * the part, and finally ties the part to its button. The Swap methods take the old part off before
 * the new one goes on, whereas ChangeLevel assembles the whole castle again at the new level.
 */
#include "game/castle/core/PlayerCastle.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/captain/CaptainBase.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/Input.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/camera/MainCamera.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/control/JoysticInput.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/debug/DebagAddArtifacts.h"
#include "game/debug/DebagAddModules.h"
#include "game/debug/DebagUpdateModules.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"

namespace game {

ENGINE_STATIC_RESET(PlayerCastle::Instance);

namespace {

// The static event lists outlive any one castle, so this callback drops handlers left from before
// a reset. The constant's value is not read; it exists so that its initialiser makes the
// registration.
const bool resetStatics = engine::Statics::Register([] {
    PlayerCastle::ChangingState.Clear();
    PlayerCastle::OnCastleLevelUp.Clear();
    PlayerCastle::ModuleUpdate.Clear();
});

// True when the object or one of its parents is already on its way out.
bool GoingAway(const engine::Component* component) {
    // A null component counts as gone, so callers need no check of their own. The loop below
    // starts at the component's own transform and therefore covers its own game object too.
    if (!component || !component->IsAlive() || component->IsDestroyPending()) return true;
    for (engine::Transform* t = component->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

std::shared_ptr<UpgradeData_Module> StoredRecord(const std::shared_ptr<ModuleData>& data,
                                                 const std::shared_ptr<UpgradeData_Module>& fallback) {
    // The stored record wins; the fallback is returned when there is no store, no data or no entry
    // for it.
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    std::shared_ptr<UpgradeData_Module> stored = store && data ? store->GetCurrentModuleUpgradeData(data) : nullptr;
    return stored ? stored : fallback;
}

}  // namespace

void PlayerCastle::Awake() {
    // The castle of a run that just ended is destroyed at the end of this frame; the new one takes over.
    if (Instance && Instance != this && !GoingAway(Instance)) {
        // The castle already registered keeps its place. Until this duplicate is really destroyed,
        // Registered() stays false for it, so it leaves the HUD, camera and joystick alone in the
        // meantime.
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PlayerCastle::Start() {
    // InitializeComponents has to run first, because SetupEventListeners fills the button that
    // healthFilled refers to.
    InitializeComponents();
    SetupEventListeners();
    healthSystem.OnDeath.Add(this, &CastleBase::OnDeath);
}

void PlayerCastle::Update() {
    ChassisBase* chassis = currentChassis.Get();
    if (chassis && input) chassis->Input(input->steering, input->throttle);
    CastleBase::Update();
}

void PlayerCastle::OnDestroy() {
    // Only the registered castle clears Instance: when an old castle is destroyed after a new one
    // has taken over, the new registration must survive.
    if (Instance == this) Instance = nullptr;
    UnbindChassisForwarders();
    Cleanup();
}

engine::GameObject* PlayerCastle::Chassis() const {
    ChassisBase* chassis = currentChassis.Get();
    return chassis ? chassis->gameObject() : nullptr;
}

engine::Transform* PlayerCastle::CameraTarget() const {
    ChassisBase* chassis = currentChassis.Get();
    if (!chassis) return nullptr;
    // The body point is preferred; the chassis's own transform stands in when there is none.
    if (engine::Transform* bodyPoint = chassis->PointCastleBody()) return bodyPoint;
    return chassis->transform();
}

engine::Rigidbody* PlayerCastle::Rigidbody() const {
    ChassisBase* chassis = currentChassis.Get();
    return chassis ? chassis->Rigidbody() : nullptr;
}

engine::GameObject* PlayerCastle::Stamina_Point() const {
    CastleBodyBase* body = castleBody.Get();
    return body ? body->Stamina_Point() : nullptr;
}

// The lookup happens once, at Start. healthFilled stays null without a HUD or when this castle is
// not registered, and the code that updates the bar then skips it.
void PlayerCastle::InitializeComponents() { healthFilled = Hud() ? Hud()->FilledHealth() : nullptr; }

void PlayerCastle::SetupEventListeners() {
    CastleBase::SetupEventListeners();
    if (AbilityButton* button = healthFilled.Get()) {
        button->Init();
        // The bar is filled from the present health, because changes raised while healthFilled was
        // still null could not reach it.
        button->Set(HealthFill(healthSystem.CurrentHealth(), healthSystem.MaxHealth()), healthSystem.MaxHealth(),
                    healthSystem.CurrentHealth());
    }
    engine::Debug::Log("SetupEventListeners");
}

void PlayerCastle::InitializeSystems() {
    ChangingState.Invoke(true, this);
    ModuleUpdate.Invoke();
}

void PlayerCastle::ApplicateChassis(const engine::Prefab& chassis, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    // The stored record replaces upgradeData_Basic before the base class fits the chassis, so
    // whatever the fitting reads from it is already the stored state. Without a store or a stored
    // record the earlier one stays.
    if (UpgradeManagerSO* store = UpgradeManagerSO::Instance())
        if (std::shared_ptr<UpgradeData_Basic> stored = store->GetBasicUpgradeData()) upgradeData_Basic = stored;
    CastleBase::ApplicateChassis(chassis, position, rotation);
    ChassisBase* fitted = currentChassis.Get();
    // When the base class fitted nothing, the forwarders, icon, camera target and steering
    // reference are left as they are.
    if (!fitted) return;
    BindChassisForwarders(fitted);
    if (AbilityButton* button = chassis_b()) {
        // The chassis's own data comes first, then the configured record; with neither, the button
        // gets an empty icon name.
        const std::shared_ptr<ChassisData> data =
            fitted->Date() ? fitted->Date() : (configurateCastle ? configurateCastle->chassisData : nullptr);
        button->Init(data ? data->icon : std::string());
    }
    // The camera and the steering both refer to a point on the chassis, so each fitting has to
    // point them at the new one.
    engine::Transform* point = fitted->PointCastleBody();
    if (MainCamera* camera = Registered() ? MainCamera::Instance : nullptr) camera->SetTarget(point);
    if (game::Input* steering = input.Get()) steering->castleBody = point ? point->gameObject() : nullptr;
}

void PlayerCastle::RemoveChassis() {
    if (!currentChassis) return;
    // The forwarders go while the chassis is still fitted, because taking back the progress
    // subscription needs the chassis that published it.
    UnbindChassisForwarders();
    if (AbilityButton* button = chassis_b()) button->Remove();
    CastleBase::RemoveChassis();
}

void PlayerCastle::BindChassisForwarders(ChassisBase* chassis) {
    // Starting with an unbind keeps a repeated fitting from leaving two sets of forwarders, which
    // would pass each boost on twice.
    UnbindChassisForwarders();
    boundChassis = chassis;
    // Both forwarders are bound to the chassis, so a destroyed chassis is never called.
    AbilityButton* boost = Hud() ? Hud()->FilledBoost() : nullptr;
    if (boost) {
        // The lambda holds a Ref instead of a raw pointer, so progress that arrives after the
        // button is gone is ignored.
        engine::Ref<AbilityButton> button(boost);
        boostProgressToken = chassis->OnProgressBoost.Add(chassis, [button](float progress) {
            if (button) button->Set(progress);
        });
    }
    if (JoysticInput* joystick = Registered() ? JoysticInput::Instance : nullptr) {
        // The joystick is remembered rather than looked up again, so the unbind reaches the one
        // that holds the subscription even if JoysticInput::Instance or this castle's registration
        // has changed since.
        boundJoystick = joystick;
        joystickBoostToken = joystick->OnBoost.Add(chassis, [chassis](bool value) { chassis->OnBoost(value); });
    }
}

void PlayerCastle::UnbindChassisForwarders() {
    // Either publisher may already be gone, and a token of 0 means that nothing was subscribed, so
    // both are checked before a removal. Clearing the references and tokens afterwards makes a
    // second call do nothing.
    if (ChassisBase* chassis = boundChassis.Get())
        if (boostProgressToken) chassis->OnProgressBoost.Remove(boostProgressToken);
    if (JoysticInput* joystick = boundJoystick.Get())
        if (joystickBoostToken) joystick->OnBoost.Remove(joystickBoostToken);
    boundChassis.Reset();
    boundJoystick.Reset();
    boostProgressToken = 0;
    joystickBoostToken = 0;
}

void PlayerCastle::ApplicateCaptain(const std::shared_ptr<CaptainDataBase>& captainData) {
    CastleBase::ApplicateCaptain(captainData);
    CaptainBase* captain = currentCaptain.Get();
    AbilityButton* button = captain_b();
    // The button is left as it was when the base class fitted no captain, when there is no HUD
    // button, or when the data is null.
    if (!captain || !button || !captainData) return;
    button->Init(captainData->icon);
    engine::Ref<AbilityButton> target(button);
    captain->OnProgressAbility.Add(button, [target](float progress) {
        if (target) target->Set(progress);
    });
}

void PlayerCastle::RemoveCaptain() {
    if (!currentCaptain) return;
    CastleBase::RemoveCaptain();
}

void PlayerCastle::ApplicateCrew(const engine::Prefab& crew, const std::shared_ptr<ModuleData>& crewData,
                                 const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    std::shared_ptr<UpgradeData_Module> stored;
    // Unlike the module lookup, this one goes by location and selected crew index as well as by
    // the data. The record passed in is used only when the store yields none.
    if (UpgradeManagerSO* store = UpgradeManagerSO::Instance(); store && crewData)
        stored = store->GetModuleUpgradeData(crewData->location, PlayerConfigurationSO::Instance()->SelectedCrewIndex(),
                                             crewData);
    if (!stored) stored = upgradeData;
    CastleBase::ApplicateCrew(crew, crewData, stored);
    ModuleBase* fitted = currentCrew.Get();
    if (!fitted) return;
    // Bound to the fitted crew: the template never ticks, so following it would show nothing.
    if (AbilityButton* button = crew_b()) button->InitAuto(crewData ? crewData->icon : std::string(), fitted);
    if (DebagUpdateModules* panel = Registered() ? DebagUpdateModules::Instance : nullptr)
        panel->ApplicateCrew(fitted, crewData, stored);
}

void PlayerCastle::RemoveCrew() {
    if (!currentCrew) return;
    if (AbilityButton* button = crew_b()) button->Remove();
    CastleBase::RemoveCrew();
}

void PlayerCastle::ApplicateArtifact(const std::shared_ptr<ArtifactBase>& artifact,
                                     const std::shared_ptr<ArtifactData>& artifactData) {
    if (artifact) {
        // The artifact is initialised before OnArtifactAdded, so listeners meet one that has
        // already been given its castle and data. A null artifact skips both steps, yet the HUD
        // and the debug panel are still called.
        artifact->Initialize(this, artifactData);
        OnArtifactAdded.Invoke();
    }
    if (UI_Manager* hud = Hud()) hud->AddArtifact(artifact, artifactData);
    if (DebagAddArtifacts* panel = Registered() ? DebagAddArtifacts::Instance : nullptr)
        panel->AddArtifact(artifact, artifactData);
}

// The pointer is taken by value, so the artifact stays alive through the removal even if the
// caller's reference sits in a container that the removal changes.
void PlayerCastle::RemoveArtifact(std::shared_ptr<ArtifactBase> artifact) {
    engine::Debug::Log("RemoveArtifact");
    if (!artifact) return;
    const std::shared_ptr<ArtifactData> data = artifact->ArtifactData();
    // Only an artifact whose data is listed in the configuration is taken off the HUD and the
    // debug panel; the base removal below runs for any artifact that is not null.
    if (configurateCastle && std::find(configurateCastle->artifactsData.begin(), configurateCastle->artifactsData.end(),
                                       data) != configurateCastle->artifactsData.end()) {
        if (UI_Manager* hud = Hud()) hud->RemoveArtifact(data);
        if (DebagAddArtifacts* panel = Registered() ? DebagAddArtifacts::Instance : nullptr)
            panel->RemoveArtifact(artifact);
    }
    CastleBase::RemoveArtifact(artifact);
}

void PlayerCastle::AddModul(const std::shared_ptr<ModuleData>& moduleData, const std::shared_ptr<UpgradeData_Module>&) {
    if (!moduleData) return;
    engine::Debug::Log("_AddModul_");
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    // The record passed in is ignored. Only the store's current record counts, and a module
    // without one is not added, whereas ApplicateModul falls back to its argument.
    const std::shared_ptr<UpgradeData_Module> stored = store ? store->GetCurrentModuleUpgradeData(moduleData) : nullptr;
    if (!stored) {
        engine::Debug::Log("upgradeDate == null");
        return;
    }
    engine::Debug::Log(ToString(stored->location));
    CastleBase::AddModul(moduleData, stored);
}

void PlayerCastle::ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                                  const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    if (!module) return;
    const std::shared_ptr<UpgradeData_Module> stored = StoredRecord(moduleData, upgradeData);
    CastleBase::ApplicateModul(module, moduleData, stored);
    // The registry binds the mount button itself; binding it again here would double every handler.
    if (UI_Manager* hud = Hud())
        hud->AddModul(module, moduleData);
    else if (AbilityButton* button = moduleData ? ModuleButton(moduleData->location) : nullptr)
        button->InitAuto(moduleData->icon, module);
    if (DebagUpdateModules* panel = Registered() ? DebagUpdateModules::Instance : nullptr)
        panel->ApplicateModul(module, moduleData, stored);
    if (DebagAddModules* panel = Registered() ? DebagAddModules::Instance : nullptr)
        panel->AddModul(module, moduleData, stored);
}

void PlayerCastle::RemoveModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData) {
    if (!module) return;
    // Callers may pass no data; the module's own data then tells which mount button to clear. The
    // later calls still receive moduleData as it was passed.
    const std::shared_ptr<ModuleData> data = moduleData ? moduleData : module->Date();
    if (AbilityButton* button = data ? ModuleButton(data->location) : nullptr) button->Remove();
    if (DebagUpdateModules* panel = Registered() ? DebagUpdateModules::Instance : nullptr)
        panel->RemoveModul(module, moduleData);
    if (DebagAddModules* panel = Registered() ? DebagAddModules::Instance : nullptr)
        panel->RemoveModul(module, moduleData);
    if (UI_Manager* hud = Hud()) hud->RemoveModul(module);
    // The base removal comes last, so the panels and the HUD above are handed a module that is
    // still fitted.
    CastleBase::RemoveModul(module, moduleData);
}

void PlayerCastle::OnHealthChanged(float current, float max) {
    // Nothing here compares the values, so OnCastleDamage is raised for a rise in health just as
    // for a fall.
    OnCastleDamage.Invoke(this);
    if (AbilityButton* button = healthFilled.Get()) button->Set(HealthFill(current, max), max, current);
}

void PlayerCastle::Damage(float amount, TypeDamage type) {
    CastleBase::Damage(amount, type);
    DamageFeedback.Invoke();
}

void PlayerCastle::AddResource(CurrencyCost cost) {
    if (!AddResources.empty()) AddResources.Invoke(cost);
}

void PlayerCastle::AbsorptionEnemy(game::BasicEntity* entity) { OnAbsorptionEnemy.Invoke(entity); }

void PlayerCastle::PlayDeathEffects() {
    CastleBase::PlayDeathEffects();
    engine::GameObject* effect = DeathEffect.Get();
    if (!effect) return;
    // The effect is moved before it is switched on, so it does not show for a moment at its old
    // place. Without a chassis it plays where it already is.
    if (ChassisBase* chassis = currentChassis.Get()) effect->transform()->SetPosition(chassis->transform()->position());
    effect->SetActive(true);
}

void PlayerCastle::PlayUpdateEffects() {
    // Further calls return here while the effect runs; otherwise the first tween's completion
    // would switch the effect off in the middle of the second.
    if (UpdateEffectsOn) return;
    UpdateEffectsOn = true;
    CastleBase::PlayUpdateEffects();
    if (engine::GameObject* effect = UpdateEffect.Get()) effect->SetActive(true);
    // The effect follows the side mount for two seconds.
    engine::ProgressTween(2.0f,
                          [this](float) {
                              // The effect, body and mount are looked up again on each step, since
                              // a swap or level change can replace them within the two seconds.
                              engine::GameObject* effect = UpdateEffect.Get();
                              CastleBodyBase* body = castleBody.Get();
                              engine::GameObject* mount = body ? body->GetLocation(Location::Side) : nullptr;
                              if (effect && mount) effect->transform()->SetPosition(mount->transform()->position());
                          })
        .SetLink(this)
        .OnComplete([this] {
            if (engine::GameObject* effect = UpdateEffect.Get()) effect->SetActive(false);
            UpdateEffectsOn = false;
        });
}

void PlayerCastle::Cleanup() { CastleBase::Cleanup(); }

void PlayerCastle::Restart() {
    CastleBase::Restart();
    // PlayDeathEffects leaves this object active, so a restarted castle has to hide it again.
    if (engine::GameObject* effect = DeathEffect.Get()) effect->SetActive(false);
}

void PlayerCastle::ChangeLevel(int newLevel) {
    const auto& chassisData = configurateCastle ? configurateCastle->chassisData : nullptr;
    // Levels count from 0, one for each chassis template, so three templates allow levels 0 to 2.
    // Without chassis data the count is 0 and every level is refused.
    const int levels = chassisData ? static_cast<int>(chassisData->Chassis_Level.size()) : 0;
    if (newLevel < 0 || newLevel > levels - 1) return;
    // Set before the assembly, so that anything in it that goes by castleLevel sees the new level.
    castleLevel = newLevel;
    ChassisBase* chassis = currentChassis.Get();
    // The castle is rebuilt where its chassis stands; the castle's own transform serves only when
    // no chassis is fitted.
    engine::Transform* from = chassis ? chassis->transform() : transform();
    AssemblyCastle(configurateCastle, from->position(), from->rotation());
    OnCastleLevelUp.Invoke(this);
    PlayUpdateEffects();
}

void PlayerCastle::SetNewModule(const std::shared_ptr<ScriptableData>& data) {
    if (!data) return;
    // Swap methods below write into configurateCastle without checking it, so it has to exist
    // before they run.
    if (!configurateCastle) configurateCastle = std::make_shared<game::ConfigurateCastle>();
    // typeModule picks the swap and the cast confirms it: a record whose class does not match
    // becomes null, and the swap returns with the fitted part untouched.
    switch (data->typeModule) {
        case TypeModule::Captain: SwapCaptain(std::dynamic_pointer_cast<CaptainDataBase>(data)); break;
        case TypeModule::Crew: SwapCrew(std::dynamic_pointer_cast<ModuleData>(data)); break;
        case TypeModule::Chassis: SwapChassis(std::dynamic_pointer_cast<ChassisData>(data)); break;
        case TypeModule::Module: SwapModule(std::dynamic_pointer_cast<ModuleData>(data)); break;
        // A record of no fittable kind swaps nothing, yet the screens still hear of the change.
        default: break;
    }
    ModuleUpdate.Invoke();
    PlayUpdateEffects();
}

void PlayerCastle::SwapCaptain(const std::shared_ptr<CaptainDataBase>& captainData) {
    if (!captainData) return;
    RemoveCaptain();
    ApplicateCaptain(captainData);
    configurateCastle->captainData = captainData;
}

void PlayerCastle::SwapCrew(const std::shared_ptr<ModuleData>& crewData) {
    if (!crewData) return;
    // The entry is cleared for the length of the swap and set again once the fitting call has
    // returned, so the configuration does not name the old crew in between.
    configurateCastle->crewData = nullptr;
    RemoveCrew();
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    ApplicateCrew(TemplateForLevel(crewData->module_Level, castleLevel), crewData,
                  store ? store->GetCurrentModuleUpgradeData(crewData) : nullptr);
    configurateCastle->crewData = crewData;
}

void PlayerCastle::SwapChassis(const std::shared_ptr<ChassisData>& chassisData) {
    if (!chassisData) return;
    ChassisBase* chassis = currentChassis.Get();
    engine::Transform* from = chassis ? chassis->transform() : transform();
    // Position, rotation and both velocities are copied before RemoveChassis, because the
    // transform and rigid body they come from belong to the chassis that is about to go.
    const engine::Vector3 position = from->position();
    const engine::Quaternion rotation = from->rotation();
    engine::Rigidbody* body = chassis ? chassis->Rigidbody() : nullptr;
    const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3(0.0f);
    const engine::Vector3 angularVelocity = body ? body->angularVelocity() : engine::Vector3(0.0f);
    // Kept on purpose, not leftovers: the information log brackets every chassis swap with these.
    engine::Debug::Log("1 " + chassisData->description);
    RemoveChassis();
    engine::Debug::Log("2");
    // Listed before fitting, so everything the fitting shows (the HUD icon) is the new record's.
    configurateCastle->chassisData = chassisData;
    ApplicateChassis(TemplateForLevel(chassisData->Chassis_Level, castleLevel), position, rotation);
    // The new rigid body takes over the old motion, so a swap while driving does not stop the
    // castle. If there was no chassis or rigid body before, both velocities are zero.
    if (engine::Rigidbody* fitted = Rigidbody()) {
        fitted->SetVelocity(velocity);
        fitted->SetAngularVelocity(angularVelocity);
    }
}

void PlayerCastle::SwapModule(const std::shared_ptr<ModuleData>& moduleData) {
    if (!moduleData) return;
    // A module already fitted at this location goes first, together with its listed data; an empty
    // location leads straight to AddModul.
    if (const std::optional<size_t> index = FittedModuleOn(moduleData->location))
        RemoveModul(modulesBase[*index].Get(), ListedModuleData(*index));
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    AddModul(moduleData, store ? store->GetCurrentModuleUpgradeData(moduleData) : nullptr);
}

void PlayerCastle::RemoveModule(const std::shared_ptr<ScriptableData>& data) {
    if (!data) return;
    if (data->typeModule == TypeModule::Crew) {
        RemoveCrew();
        if (configurateCastle) configurateCastle->crewData = nullptr;
        return;
    }
    // Only crew and modules can be taken off this way; a captain or chassis record changes
    // nothing.
    if (data->typeModule != TypeModule::Module) return;
    const std::optional<size_t> index = FittedModuleOn(data->location);
    if (!index) return;
    const auto moduleData = std::dynamic_pointer_cast<ModuleData>(data);
    // The record's own data is preferred, and the data listed for that index fills in when the
    // cast fails.
    RemoveModul(modulesBase[*index].Get(), moduleData ? moduleData : ListedModuleData(*index));
}

AbilityButton* PlayerCastle::chassis_b() const { return Hud() ? Hud()->FilledChassis() : nullptr; }
AbilityButton* PlayerCastle::captain_b() const { return Hud() ? Hud()->FilledCaptain() : nullptr; }
AbilityButton* PlayerCastle::crew_b() const { return Hud() ? Hud()->FilledCrew() : nullptr; }
AbilityButton* PlayerCastle::module_front_b() const { return Hud() ? Hud()->Filled_Modul_FRONT() : nullptr; }
AbilityButton* PlayerCastle::module_top_b() const { return Hud() ? Hud()->Filled_Modul_TOP() : nullptr; }
AbilityButton* PlayerCastle::module_back_b() const { return Hud() ? Hud()->Filled_Modul_BACK() : nullptr; }
AbilityButton* PlayerCastle::module_side_b() const { return Hud() ? Hud()->Filled_Modul_SIDE() : nullptr; }

AbilityButton* PlayerCastle::ModuleButton(Location location) const {
    // Only these four locations have a button. Side_Left, Side_Right and the rest give null, which
    // the callers check before use.
    switch (location) {
        case Location::Top: return module_top_b();
        case Location::Front: return module_front_b();
        case Location::Back: return module_back_b();
        case Location::Side: return module_side_b();
        default: return nullptr;
    }
}

// False for a duplicate waiting to be destroyed and for an old castle whose place a new one has
// taken, which keeps both from changing screens that belong to the current castle.
bool PlayerCastle::Registered() const { return Instance == this; }

UI_Manager* PlayerCastle::Hud() const { return Registered() ? UI_Manager::Instance : nullptr; }

float PlayerCastle::HealthFill(float current, float max) {
    // A castle without lives would divide by zero; its bar shows empty.
    if (!(max > 0.0f)) return 0.0f;
    // With 30 of 120 left this gives 1 - 90 / 120 = 0.25. A current value above the maximum, as
    // after a lives downgrade, is held at 1.
    return engine::Mathf::Clamp01(1.0f - (max - current) / max);
}

}  // namespace game
