/*
 * Builds a castle out of a chassis, body, captain, crew, modules and artifacts, and keeps the
 * parts attached to one another when one is swapped. The configuration holds the data records;
 * modulesBase, upgradeModuleDate and the configuration's moduleData run parallel by index, as do
 * artifacts and artifactsData. Assembly goes from the chassis to the body and then to what sits on
 * the body's mounts. While the castle lives and is not paused, the frame callbacks drive the
 * chassis and tick the cooldowns. Hits and deaths arrive from the chassis's entity and are passed
 * on as the castle's own events.
 */
#include "game/castle/core/CastleBase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/captain/CaptainBase.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/sound/SoundManager.h"

namespace game {

ENGINE_STATIC_RESET(CastleBase::IsPause);

namespace {

const engine::Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Reparenting keeps the world pose, and zeroing the local position then seats the part on its
// parent. Without the reset the part keeps the rotation and scale it had in the world. A missing
// part or parent changes nothing.
void HangOn(engine::GameObject* part, engine::Transform* parent, bool resetRotationAndScale) {
    if (!part || !parent) return;
    part->transform()->SetParent(parent, true);
    part->transform()->SetLocalPosition(engine::Vector3(0.0f));
    if (!resetRotationAndScale) return;
    part->transform()->SetLocalRotation(kIdentity);
    part->transform()->SetLocalScale(engine::Vector3(1.0f));
}

engine::Transform* MountOf(CastleBodyBase* body, Location location) {
    engine::GameObject* mount = body ? body->GetLocation(location) : nullptr;
    return mount ? mount->transform() : nullptr;
}

// Each call makes a separate record, and missing data gives a default one instead of null, so the
// parts set up with it have a record to work on.
std::shared_ptr<UpgradeData_Module> FreshRecord(const std::shared_ptr<ModuleData>& data) {
    return data ? std::make_shared<UpgradeData_Module>(*data, -1) : std::make_shared<UpgradeData_Module>();
}

}  // namespace

void CastleBase::Awake() {}

void CastleBase::Start() {
    InitializeComponents();
    SetupEventListeners();
}

void CastleBase::Update() {
    if (isDead || !isMovementEnabled || IsPause) return;
    if (ChassisBase* chassis = DrivenChassis()) chassis->UpdateChassis();
}

void CastleBase::FixedUpdate() {
    if (isDead || !isMovementEnabled || IsPause) return;
    if (ChassisBase* chassis = DrivenChassis()) chassis->FixedUpdateChassis();
}

ChassisBase* CastleBase::DrivenChassis() const {
    ChassisBase* chassis = currentChassis.Get();
    // A chassis switched off (a restart re-seating it) would gather speed it cannot spend.
    return chassis && chassis->isActiveAndEnabled() ? chassis : nullptr;
}

void CastleBase::LateUpdate() {
    // HoldsFire stops abilities and cooldowns here, while Update and FixedUpdate do not ask it, so
    // a castle that holds fire can still drive.
    if (isDead || IsPause || HoldsFire()) return;
    if (CaptainBase* captain = currentCaptain.Get()) captain->AbilityCheck();
    if (ModuleBase* crew = currentCrew.Get()) crew->Upgrade_Cooldown_Auto();
    // A tick may swap parts; walk a copy and skip what has gone meanwhile.
    tickedModules = modulesBase;
    for (const engine::Ref<ModuleBase>& ref : tickedModules) {
        if (ModuleBase* module = ref.Get()) module->Upgrade_Cooldown_Auto();
        // The reference is resolved a second time because the first tick may have destroyed the
        // module.
        if (ModuleBase* module = ref.Get()) module->Upgrade_Cooldown_Ability();
    }
}

void CastleBase::OnDestroy() { Cleanup(); }

void CastleBase::InitializeComponents() {}

void CastleBase::SetupEventListeners() { healthSystem.OnHealthChanged.Add(this, &CastleBase::OnHealthChanged); }

// Takes over a castle whose parts already stand under it. The configuration is derived from the
// parts here, the reverse of AssemblyCastle, and each part then goes through the same set-up steps
// as a newly made one.
void CastleBase::AssemblyCastleReady() {
    if (!currentChassis) currentChassis = GetComponentInChildren<ChassisBase>();
    if (!castleBody) castleBody = GetComponentInChildren<CastleBodyBase>();

    auto configuration = std::make_shared<game::ConfigurateCastle>();
    if (ChassisBase* chassis = currentChassis.Get()) configuration->chassisData = chassis->Date();
    configuration->bodyData = bodyDate;
    if (ModuleBase* crew = currentCrew.Get()) configuration->crewData = crew->Date();
    ListStandingModules(*configuration);
    configurateCastle = configuration;

    // An empty template together with a fitted chassis means that the standing one is set up and
    // nothing is created. The pose is used just for creating, so it has no effect here.
    if (ChassisBase* chassis = currentChassis.Get())
        ApplicateChassis(engine::Prefab(), chassis->transform()->position(), chassis->transform()->rotation());
    ApplicateBody(castleBody.Get());
    if (ModuleBase* crew = currentCrew.Get()) ApplicateCrew(engine::Prefab(), crew->Date(), FreshRecord(crew->Date()));
    // The loop walks a copy, so a module that changes the castle's list while it is being set up
    // does not disturb the iteration.
    const std::vector<engine::Ref<ModuleBase>> modules = modulesBase;
    for (size_t i = 0; i < modules.size(); ++i)
        if (ModuleBase* module = modules[i].Get())
            ApplicateModul(module, module->Date(), i < upgradeModuleDate.size() ? upgradeModuleDate[i] : nullptr);
    InitializeSystems();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): see the declaration.
void CastleBase::AssemblyCastle(std::shared_ptr<game::ConfigurateCastle> configuration, engine::Vector3 position,
                                engine::Quaternion rotation) {
    if (!configuration) return;
    // Asked before the configuration takes over the parts it does not list.
    const bool listsArtifacts = !configuration->artifactsData.empty();
    const bool listsModules = !configuration->moduleData.empty();
    // The fitted modules' own records, before a new configuration's list replaces them.
    std::vector<std::shared_ptr<ModuleData>> fittedRecords;
    for (size_t i = 0; i < modulesBase.size(); ++i) fittedRecords.push_back(ListedModuleData(i));
    // This may fill the new configuration's empty lists from the old one, which is why the two
    // flags are read earlier. With three modules fitted and none listed, listsModules stays false:
    // the three are kept and rehung, and their records are carried over.
    TakeConfiguration(configuration);
    // The speeds must be read while the old chassis still exists. They go to the new one at the
    // very end, so a rebuild on the move does not stop the castle.
    const Motion motion = KeepMotion();
    // The order matters: the body hangs on a point of the chassis, and the captain, crew and
    // modules are given the body when they are set up.
    AssembleChassis(*configuration, position, rotation);
    AssembleBody(*configuration);
    AssembleCaptain(*configuration);
    AssembleCrew(*configuration);
    if (listsArtifacts) AssembleArtifacts();
    if (listsModules) AssembleModules(fittedRecords);
    InitializeSystems();
    RestoreMotion(motion);
}

void CastleBase::TakeConfiguration(const std::shared_ptr<ConfigurateCastle>& configuration) {
    // Parts the new configuration does not list stay fitted, so it must list them to stay in step.
    if (configurateCastle && configurateCastle != configuration) {
        // Records are carried over just while parts are fitted. With no module on the castle there
        // is nothing for them to describe, and the list stays empty.
        if (configuration->moduleData.empty() && !modulesBase.empty())
            configuration->moduleData = configurateCastle->moduleData;
        if (configuration->artifactsData.empty() && !artifacts.empty())
            configuration->artifactsData = configurateCastle->artifactsData;
    }
    configurateCastle = configuration;
}

CastleBase::Motion CastleBase::KeepMotion() const {
    Motion motion;
    if (ChassisBase* chassis = currentChassis.Get())
        if (engine::Rigidbody* body = chassis->Rigidbody()) {
            motion.velocity = body->velocity();
            motion.angularVelocity = body->angularVelocity();
        }
    return motion;
}

void CastleBase::AssembleChassis(const ConfigurateCastle& configuration, engine::Vector3 position,
                                 engine::Quaternion rotation) {
    // The old chassis has to go first, because ApplicateChassis creates one only when none is
    // fitted. A configuration without chassis data therefore leaves the castle with no chassis.
    RemoveChassis();
    ApplicateChassis(configuration.chassisData ? TemplateForLevel(configuration.chassisData->Chassis_Level, castleLevel)
                                               : engine::Prefab(),
                     position, rotation);
}

void CastleBase::AssembleBody(const ConfigurateCastle& configuration) {
    RemoveBody(castleBody.Get());
    // RemoveBody does not clear this reference. Without the reset, a configuration that brings no
    // body would leave the later steps working with the old one.
    castleBody.Reset();
    const engine::Prefab bodyTemplate =
        configuration.bodyData ? TemplateForLevel(configuration.bodyData->Bodys_Level, castleLevel) : engine::Prefab();
    if (bodyTemplate) {
        // A castle with no chassis, or a chassis with no body point, carries the body directly
        // under its own transform.
        engine::Transform* point = currentChassis ? currentChassis->PointCastleBody() : nullptr;
        engine::GameObject* bodyObject = engine::Instantiate(bodyTemplate, point ? point : transform());
        castleBody = bodyObject ? bodyObject->GetComponentInChildren<CastleBodyBase>() : nullptr;
        ApplicateBody(castleBody.Get());
    }
    // Parts that stay would otherwise hang on the old body's mounts and go with it.
    HangPartsOnBody();
}

void CastleBase::AssembleCaptain(const ConfigurateCastle& configuration) {
    // The seated captain was only detached by RemoveBody and takes the new captain mount. A castle
    // without one is given the configuration's captain, so a run starts with the captain it was
    // built with.
    if (CaptainBase* captain = currentCaptain.Get())
        captain->Initialize(this, castleBody ? castleBody->GetLocation(Location::Captain) : nullptr);
    else if (configuration.captainData)
        ApplicateCaptain(configuration.captainData);
}

void CastleBase::AssembleCrew(const ConfigurateCastle& configuration) {
    // Unlike modules and artifacts, the crew is not carried over: a configuration without crew
    // data leaves the castle without a crew.
    RemoveCrew();
    if (const std::shared_ptr<ModuleData> crewData = configuration.crewData)
        ApplicateCrew(TemplateForLevel(crewData->module_Level, castleLevel), crewData, FreshRecord(crewData));
}

void CastleBase::AssembleArtifacts() {
    // Removing edits the configuration's list, so the records to fit again are taken first.
    const std::vector<std::shared_ptr<ArtifactData>> listed = configurateCastle->artifactsData;
    const std::vector<std::shared_ptr<ArtifactBase>> fitted = artifacts;
    for (const std::shared_ptr<ArtifactBase>& artifact : fitted) RemoveArtifact(artifact);
    // Records that made no artifact object leave nothing RemoveArtifact could match.
    artifacts.clear();
    configurateCastle->artifactsData.clear();
    // AddArtifact appends to both lists, so they are rebuilt from empty in the listed order.
    for (const std::shared_ptr<ArtifactData>& data : listed) AddArtifact(data);
}

void CastleBase::AssembleModules(const std::vector<std::shared_ptr<ModuleData>>& fittedRecords) {
    // A copy is needed because the removals below edit this list and UnlistModules empties it.
    const std::vector<std::shared_ptr<ModuleData>> listed = configurateCastle->moduleData;
    // Each module goes with its own record, so what follows a removal (the HUD button of its
    // mount) is the module's, not that of the record now first in the new list.
    for (size_t k = 0; !modulesBase.empty(); ++k) {
        // The front module is removed each round, so k still counts the original positions. With
        // modules A, B and C, B is at the front when k is 1, and fittedRecords[1] is its record.
        const std::shared_ptr<ModuleData> own = k < fittedRecords.size() ? fittedRecords[k] : nullptr;
        const size_t before = modulesBase.size();
        if (ModuleBase* first = modulesBase.front().Get()) RemoveModul(first, own);
        // A module destroyed from outside (or an override that refuses) must not stall the loop.
        if (modulesBase.size() == before) UnlistModule(0, own);
    }
    UnlistModules();
    for (const std::shared_ptr<ModuleData>& data : listed) AddModul(data, FreshRecord(data));
}

void CastleBase::RestoreMotion(const Motion& motion) {
    if (ChassisBase* chassis = currentChassis.Get())
        if (engine::Rigidbody* body = chassis->Rigidbody()) {
            // The new body would otherwise start with its own speeds. A castle without a chassis
            // or rigid body skips this.
            body->SetVelocity(motion.velocity);
            body->SetAngularVelocity(motion.angularVelocity);
        }
}

void CastleBase::InitializeSystems() {}

void CastleBase::ApplicateBody(CastleBodyBase* body) {
    if (!body) return;
    body->Initialize(this, configurateCastle);
    // Every subscription made here needs the matching Remove in RemoveBody; a body set up twice
    // without it would be subscribed twice.
    body->OnAbsorptionEnemy.Add(this, &CastleBase::AbsorptionEnemy);
}

void CastleBase::RemoveBody(CastleBodyBase* body) {
    if (!body) return;
    // The captain is detached before its mount is destroyed, but it is neither destroyed nor
    // forgotten, so AssembleCaptain can seat it on the next body.
    if (CaptainBase* captain = currentCaptain.Get()) captain->Disassembly();
    body->Disassembly();
    body->OnAbsorptionEnemy.Remove(this, &CastleBase::AbsorptionEnemy);
    engine::Destroy(body->gameObject());
}

void CastleBase::ApplicateChassis(const engine::Prefab& chassis, engine::Vector3 position,
                                  engine::Quaternion rotation) {
    // Two uses share this method: creating a chassis from a template, and setting up the one
    // already fitted. With neither there is nothing to do. A fitted chassis wins over a given
    // template.
    if (!chassis && !currentChassis) return;

    // The record is created once and kept when the chassis changes, so what it has gathered is
    // handed to the next chassis too.
    if (!upgradeData_Basic)
        upgradeData_Basic = configurateCastle && configurateCastle->bodyData
                                ? std::make_shared<UpgradeData_Basic>(*configurateCastle->bodyData)
                                : std::make_shared<UpgradeData_Basic>();

    if (!currentChassis) {
        engine::GameObject* chassisObject = engine::Instantiate(chassis, position, rotation, transform());
        ChassisBase* fitted = chassisObject ? chassisObject->GetComponentInChildren<ChassisBase>() : nullptr;
        if (!fitted) {
            engine::Debug::LogError("ApplicateChassis: the template has no chassis");
            // The object was created before its component could be looked up, so a template
            // without a chassis must not leave it in the scene.
            if (chassisObject) engine::Destroy(chassisObject);
            return;
        }
        currentChassis = fitted;
    }
    ChassisBase* current = currentChassis.Get();

    const float dopSpeed = configurateCastle ? configurateCastle->Dop_Speed : 0.0f;
    const float dopArmor = configurateCastle ? configurateCastle->Dop_Armor : 0.0f;
    // The chassis hands back the entity that takes its hits. WireEntity below still knows the
    // previous one through wiredEntity, so overwriting this reference loses no subscription.
    basicEntity = current->Initialize(this, upgradeData_Basic, dopSpeed, dopArmor);
    // A new chassis starts without extras; the castle's total must hold on every chassis.
    current->InitExtra(boostSpeed);

    if (CastleBodyBase* body = castleBody.Get()) {
        if (engine::Transform* point = current->PointCastleBody()) HangOn(body->gameObject(), point, true);
        body->BindChassis(current);
    }
    // The crew and module objects live under the chassis, while their models sit on the body's
    // mounts. The objects are moved here, and HangPartsOnBody then places the models.
    if (ModuleBase* crew = currentCrew.Get()) crew->transform()->SetParent(current->transform(), true);
    for (const engine::Ref<ModuleBase>& ref : modulesBase)
        if (ModuleBase* module = ref.Get()) HangOn(module->gameObject(), current->transform(), true);
    HangPartsOnBody();

    healthSystem.Init(upgradeData_Basic);
    // The handlers are connected before the entity is initialised, so an event it raises during
    // that call already reaches the castle.
    WireEntity();
    if (game::BasicEntity* entity = basicEntity.Get()) entity->Init(upgradeData_Basic, current->Level());
    upgradeData_Basic->Initialize();
}

void CastleBase::RemoveChassis() {
    ChassisBase* chassis = currentChassis.Get();
    if (!chassis) return;
    // The parts move up to the castle's own transform first. Left under the chassis they would be
    // destroyed along with it.
    if (CastleBodyBase* body = castleBody.Get()) body->transform()->SetParent(transform(), true);
    if (ModuleBase* crew = currentCrew.Get()) crew->transform()->SetParent(transform(), true);
    for (const engine::Ref<ModuleBase>& ref : modulesBase)
        if (ModuleBase* module = ref.Get()) module->transform()->SetParent(transform(), true);
    // Unwiring before the teardown keeps an event raised while the chassis is taken apart from
    // counting as damage to, or the death of, the castle.
    UnwireEntity();
    chassis->Disassembly();
    engine::Destroy(chassis->gameObject());
    currentChassis.Reset();
}

void CastleBase::ApplicateCaptain(const std::shared_ptr<CaptainDataBase>& captainData) {
    if (!captainData || !captainData->CaptainBase()) return;
    // At most one captain: a second one would keep its bonus with nobody to withdraw it.
    if (currentCaptain) RemoveCaptain();
    engine::GameObject* captainObject = engine::Instantiate(captainData->CaptainBase());
    CaptainBase* captain = captainObject ? captainObject->GetComponentInChildren<CaptainBase>() : nullptr;
    if (!captain) {
        if (captainObject) engine::Destroy(captainObject);
        return;
    }
    currentCaptain = captain;
    // Without a body the captain is initialised with a null mount. AssembleCaptain calls this
    // again with the new mount once a body has been fitted.
    captain->Initialize(this, castleBody ? castleBody->GetLocation(Location::Captain) : nullptr);
}

void CastleBase::RemoveCaptain() {
    CaptainBase* captain = currentCaptain.Get();
    if (!captain) return;
    captain->Disassembly();
    engine::Destroy(captain->gameObject());
    currentCaptain.Reset();
}

void CastleBase::ApplicateCrew(const engine::Prefab& crew, const std::shared_ptr<ModuleData>& crewData,
                               const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    if (!crew && !currentCrew) return;
    // The record is set before the crew is created, so code running during creation already finds
    // it. It is dropped again when the template turns out to hold no module.
    currentUpgradeCrewDate = upgradeData;
    if (!currentCrew) {
        engine::Transform* parent = currentChassis ? currentChassis->transform() : transform();
        engine::GameObject* crewObject = engine::Instantiate(crew, parent);
        ModuleBase* fitted = crewObject ? crewObject->GetComponentInChildren<ModuleBase>() : nullptr;
        if (!fitted) {
            if (crewObject) engine::Destroy(crewObject);
            currentUpgradeCrewDate.reset();
            return;
        }
        currentCrew = fitted;
    }
    currentCrew->Initialize(this, castleBody.Get(), upgradeData);
}

void CastleBase::RemoveCrew() {
    ModuleBase* crew = currentCrew.Get();
    if (!crew) return;
    // The record goes before the teardown, so code that runs during Disassembly no longer finds
    // one for this crew.
    currentUpgradeCrewDate.reset();
    crew->Disassembly();
    engine::Destroy(crew->gameObject());
    currentCrew.Reset();
}

void CastleBase::AddArtifact(const std::shared_ptr<ArtifactData>& artifactData) {
    if (!artifactData) return;
    engine::Debug::Log(artifactData->AbilityDescription());
    std::shared_ptr<ArtifactBase> artifact = artifactData->GetNewBase();
    if (!configurateCastle) configurateCastle = std::make_shared<game::ConfigurateCastle>();
    // A null artifact is listed as well, so its record keeps the same index in the other list.
    // ApplicateArtifact then skips it and raises no event.
    artifacts.push_back(artifact);
    configurateCastle->artifactsData.push_back(artifactData);
    ApplicateArtifact(artifact, artifactData);
}

void CastleBase::ApplicateArtifact(const std::shared_ptr<ArtifactBase>& artifact,
                                   const std::shared_ptr<ArtifactData>& artifactData) {
    if (!artifact) return;
    artifact->Initialize(this, artifactData);
    OnArtifactAdded.Invoke();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): see the declaration.
void CastleBase::RemoveArtifact(std::shared_ptr<ArtifactBase> artifact) {
    if (!artifact) return;
    const auto fitted = std::find(artifacts.begin(), artifacts.end(), artifact);
    if (configurateCastle) {
        auto& listed = configurateCastle->artifactsData;
        // The entry parallel to the object goes, so the two lists stay in step.
        const size_t index = static_cast<size_t>(fitted - artifacts.begin());
        // Trying the parallel index first matters when one record is fitted twice: removing the
        // second of two equal entries erases index 1, not the first match. The search by record
        // covers lists that are out of step.
        if (fitted != artifacts.end() && index < listed.size() && listed[index] == artifact->ArtifactData())
            listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(index));
        else if (const auto it = std::find(listed.begin(), listed.end(), artifact->ArtifactData()); it != listed.end())
            listed.erase(it);
    }
    // Both lists are already without the artifact when it is taken apart and listeners are told.
    // The parameter is held by value, which keeps the object alive after its entry is erased.
    if (fitted != artifacts.end()) artifacts.erase(fitted);
    artifact->Disassembly();
    OnArtifactRemove.Invoke();
}

void CastleBase::AddModul(const std::shared_ptr<ModuleData>& moduleData,
                          const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    if (!moduleData) return;
    const engine::Prefab moduleTemplate = TemplateForLevel(moduleData->module_Level, castleLevel);
    // A record without a template would be listed with no module beside it.
    if (!moduleTemplate) {
        engine::Debug::LogWarning("AddModul: " + moduleData->nameData + " has no template");
        return;
    }
    engine::Transform* parent = currentChassis ? currentChassis->transform() : transform();
    engine::GameObject* moduleObject = engine::Instantiate(moduleTemplate, parent);
    ModuleBase* module = moduleObject ? moduleObject->GetComponentInChildren<ModuleBase>() : nullptr;
    if (!module) {
        engine::Debug::LogWarning("AddModul: " + moduleData->nameData + " has no module");
        if (moduleObject) engine::Destroy(moduleObject);
        return;
    }
    // The module is listed before it is initialised, so its set-up code and whoever it notifies
    // already find it among the castle's modules.
    ListModule(module, moduleData, upgradeData);
    ApplicateModul(module, moduleData, upgradeData);
}

void CastleBase::ApplicateModul(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                                const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    if (!module) return;
    module->Initialize(this, castleBody.Get(), upgradeData);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): see the declaration.
void CastleBase::RemoveModul(ModuleBase* module, std::shared_ptr<ModuleData> moduleData) {
    if (!module) return;
    const auto it = std::find_if(modulesBase.begin(), modulesBase.end(),
                                 [module](const engine::Ref<ModuleBase>& m) { return m.Unchecked() == module; });
    // A module that is not listed here is left alone, so a repeated removal does not take it apart
    // a second time.
    if (it == modulesBase.end()) return;
    // Unlisting comes first, so whatever runs during Disassembly sees the castle without this
    // module and may treat its mount as free.
    UnlistModule(static_cast<size_t>(it - modulesBase.begin()), moduleData);
    module->Disassembly();
    engine::Destroy(module->gameObject());
}

void CastleBase::AddExtra(float value, BonusType type) {
    switch (type) {
        case BonusType::Gold: AddResource(CurrencyCost(UpgradeData_Module::TruncateToInt(value), 0, 0)); break;
        case BonusType::Speed:
            boostSpeed += value;
            // The chassis is given the running total, not the single bonus: after bonuses of 0.2
            // and 0.3 it receives 0.5. A castle without a chassis keeps the total, and
            // ApplicateChassis passes it on later.
            if (ChassisBase* chassis = currentChassis.Get()) chassis->InitExtra(boostSpeed);
            break;
        case BonusType::Health:
            healthSystem.Heal(value);
            if (game::BasicEntity* entity = basicEntity.Get()) entity->Heal(value);
            break;
        default: break;
    }
    // Listeners are told about every type, including those the switch does not handle.
    OnAddExtra.Invoke(value, type);
}

// A type without an entry starts from 0, and a negative value takes back an earlier bonus of the
// same size.
void CastleBase::AddExtraDamage(float value, TypeDamage type) { extraDamage[type] += value; }

void CastleBase::AddExtraCooldown(float value, TypeModule type) { extraCooldown[type] += value; }

void CastleBase::OnHealthChanged(float, float) { OnCastleDamage.Invoke(this); }

void CastleBase::Damage(float amount, TypeDamage type) {
    // Listeners hear of the hit before the health record is changed, so health read from a handler
    // is still the value before the hit.
    OnDamage.Invoke(amount, type);
    healthSystem.Damage(amount);
}

void CastleBase::OnDeath(game::BasicEntity*) {
    // The chassis entity and the health record may both report the same death.
    if (isDead) return;
    // The flag is set before listeners run, so a second report caused by one of them stops at the
    // check above.
    isDead = true;
    OnCastleDeath.Invoke(this);
    PlayDeathEffects();
}

void CastleBase::OnEat() {}

void CastleBase::AddResource(CurrencyCost) {}

void CastleBase::AbsorptionEnemy(game::BasicEntity* entity) { OnAbsorptionEnemy.Invoke(entity); }

void CastleBase::PlayLevelUpEffects() {}

void CastleBase::PlayDeathEffects() {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundOfDeath);
}

void CastleBase::PlayUpdateEffects() {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_soundOfUpdate);
}

void CastleBase::Cleanup() { UnwireEntity(); }

void CastleBase::Restart() {
    healthSystem.Restart(upgradeData_Basic);
    // The flag is cleared before the entity and the modules recover, so code that runs during
    // their recovery finds a living castle.
    isDead = false;
    if (game::BasicEntity* entity = basicEntity.Get()) entity->Recovery();
    if (ModuleBase* crew = currentCrew.Get()) crew->Recovery();
    const std::vector<engine::Ref<ModuleBase>> modules = modulesBase;
    for (const engine::Ref<ModuleBase>& ref : modules)
        if (ModuleBase* module = ref.Get()) module->Recovery();
}

float CastleBase::GetExtraDamage(TypeDamage type) const {
    // A lookup with find adds no entry for a type that has no bonus, which the index operator
    // would do and a const method cannot.
    const auto it = extraDamage.find(type);
    return it == extraDamage.end() ? 0.0f : it->second;
}

float CastleBase::GetExtraCooldown(TypeModule type) const {
    const auto it = extraCooldown.find(type);
    return it == extraCooldown.end() ? 0.0f : it->second;
}

engine::Prefab CastleBase::TemplateForLevel(const std::vector<engine::Prefab>& templates, int level) {
    if (templates.empty()) return {};
    // Levels outside the list use its nearest end: with three templates, level 1 gives the second,
    // level 5 the third and level -1 the first. The empty list is handled first because size() - 1
    // would wrap around.
    const size_t index = level < 0 ? 0 : std::min(static_cast<size_t>(level), templates.size() - 1);
    return templates[index];
}

void CastleBase::HangPartsOnBody() {
    CastleBodyBase* body = castleBody.Get();
    if (!body) return;
    if (ModuleBase* crew = currentCrew.Get()) {
        const std::shared_ptr<ModuleData> data =
            configurateCastle && configurateCastle->crewData ? configurateCastle->crewData : crew->Date();
        // The crew model keeps its world rotation and scale, whereas module models are reset to
        // those of the mount.
        if (data) HangOn(crew->model.Get(), MountOf(body, data->location), false);
    }
    for (size_t i = 0; i < modulesBase.size(); ++i) {
        ModuleBase* module = modulesBase[i].Get();
        if (!module) continue;
        if (const std::shared_ptr<ModuleData> data = ListedModuleData(i))
            HangOn(module->model.Get(), MountOf(body, data->location), true);
    }
}

// The configuration's entry comes first and the module's own data is the fallback, for a list that
// is too short or holds a null. The result is null when neither exists.
std::shared_ptr<ModuleData> CastleBase::ListedModuleData(size_t index) const {
    std::shared_ptr<ModuleData> data = configurateCastle && index < configurateCastle->moduleData.size()
                                           ? configurateCastle->moduleData[index]
                                           : nullptr;
    if (data) return data;
    ModuleBase* module = index < modulesBase.size() ? modulesBase[index].Get() : nullptr;
    return module ? module->Date() : nullptr;
}

std::optional<size_t> CastleBase::FittedModuleOn(Location location) const {
    for (size_t i = 0; i < modulesBase.size(); ++i) {
        // An entry whose module is gone is passed over, although its record may still be listed,
        // so its mount does not count as taken. The first match wins.
        if (!modulesBase[i]) continue;
        const std::shared_ptr<ModuleData> data = ListedModuleData(i);
        if (data && data->location == location) return i;
    }
    return std::nullopt;
}

void CastleBase::ListModule(ModuleBase* module, const std::shared_ptr<ModuleData>& moduleData,
                            const std::shared_ptr<UpgradeData_Module>& upgradeData) {
    if (!configurateCastle) configurateCastle = std::make_shared<game::ConfigurateCastle>();
    // The three lists grow together. An entry added to one alone would shift the pairing of
    // module, data and upgrade record for the modules after it.
    configurateCastle->moduleData.push_back(moduleData);
    modulesBase.emplace_back(module);
    upgradeModuleDate.push_back(upgradeData);
}

void CastleBase::UnlistModule(size_t index, const std::shared_ptr<ModuleData>& moduleData) {
    if (index >= modulesBase.size()) return;
    ModuleBase* module = modulesBase[index].Get();
    if (configurateCastle) {
        auto& listed = configurateCastle->moduleData;
        // The entry at this index is erased when no record was given or when it matches the given
        // record or the module's own. Otherwise the list is not parallel, as when a new
        // configuration is already in place, and the first entry equal to the given record goes,
        // if there is one.
        if (index < listed.size() &&
            (!moduleData || listed[index] == moduleData || (module && listed[index] == module->Date())))
            listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(index));
        else if (const auto found = std::find(listed.begin(), listed.end(), moduleData); found != listed.end())
            listed.erase(found);
    }
    modulesBase.erase(modulesBase.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < upgradeModuleDate.size())
        upgradeModuleDate.erase(upgradeModuleDate.begin() + static_cast<std::ptrdiff_t>(index));
}

void CastleBase::UnlistModules() {
    modulesBase.clear();
    upgradeModuleDate.clear();
    if (configurateCastle) configurateCastle->moduleData.clear();
}

void CastleBase::ListStandingModules(ConfigurateCastle& configuration) {
    std::erase_if(modulesBase, [](const engine::Ref<ModuleBase>& m) { return !m; });
    configuration.moduleData.clear();
    for (size_t i = 0; i < modulesBase.size(); ++i) {
        configuration.moduleData.push_back(modulesBase[i]->Date());
        if (upgradeModuleDate.size() <= i) upgradeModuleDate.push_back(FreshRecord(modulesBase[i]->Date()));
    }
    // Afterwards the three lists have equal length: with three modules and one upgrade record, two
    // fresh records were appended above, and surplus ones are cut off here.
    upgradeModuleDate.resize(modulesBase.size());
}

void CastleBase::WireEntity() {
    // Dropping the earlier subscriptions first means that wiring the same entity again does not
    // deliver each hit twice.
    UnwireEntity();
    game::BasicEntity* entity = basicEntity.Get();
    if (!entity) return;
    entity->OnDamageTaken.Add(this, &CastleBase::Damage);
    entity->OnDeath.Add(this, &CastleBase::OnDeath);
    entity->OnEat.AddListener(this, &CastleBase::OnEat);
    // The subscribed entity is remembered separately, because basicEntity may already point to the
    // next chassis's entity when the old handlers have to be removed.
    wiredEntity = entity;
}

void CastleBase::UnwireEntity() {
    game::BasicEntity* entity = wiredEntity.Get();
    // Resetting the reference makes a second call harmless, for instance when Cleanup runs after
    // RemoveChassis has already unwired the entity.
    wiredEntity.Reset();
    if (!entity) return;
    entity->OnDamageTaken.Remove(this, &CastleBase::Damage);
    entity->OnDeath.Remove(this, &CastleBase::OnDeath);
    entity->OnEat.RemoveListener(this, &CastleBase::OnEat);
}

}  // namespace game
