#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "game/castle/absorb/MagneticZone.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/captain/CaptainBase.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/EnemyCastleBody.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace castletest {

// Shared call log, so the order of ticks across parts can be read back.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// A chassis that counts the castle's drive calls and otherwise behaves as the base.
class TestChassis final : public game::ChassisBase {
public:
    int updates = 0;
    int fixedUpdates = 0;
    void UpdateChassis() override { ++updates; }
    void FixedUpdateChassis() override {
        ++fixedUpdates;
        ChassisBase::FixedUpdateChassis();
    }
};

// A castle with the base behaviour only; counts the end-of-assembly hook.
class TestCastle final : public game::CastleBase {
public:
    int systemsInitialised = 0;
    std::vector<game::CurrencyCost> paid;
    void InitializeSystems() override { ++systemsInitialised; }
    void AddResource(game::CurrencyCost cost) override { paid.push_back(cost); }
};

// A module that writes its ticks and recoveries into a shared log under its own name.
class ProbeModule final : public game::ModuleBase {
public:
    CallLog log;
    std::string tag;
    int recoveries = 0;
    void Upgrade_Cooldown_Auto() override {
        if (log) log->push_back(tag + ".auto");
        ModuleBase::Upgrade_Cooldown_Auto();
    }
    void Upgrade_Cooldown_Ability() override {
        if (log) log->push_back(tag + ".manual");
        ModuleBase::Upgrade_Cooldown_Ability();
    }
    void Recovery() override { ++recoveries; }
};

// A captain that counts its checks and seatings.
class ProbeCaptain final : public game::CaptainBase {
public:
    int checks = 0;
    int seatings = 0;
    void AbilityCheck() override { ++checks; }
    void Initialize(game::CastleBase* castle, engine::GameObject* mount) override {
        ++seatings;
        CaptainBase::Initialize(castle, mount);
    }
};

class ProbeCaptainData final : public game::CaptainDataBase {};

// An artifact that grants a speed extra while applied, like the catalyst.
class SpeedArtifact final : public game::ArtifactBase {
public:
    void Initialize(game::CastleBase* castle, std::shared_ptr<game::ArtifactData> data) override {
        ArtifactBase::Initialize(castle, data);
        castle->AddExtra(0.1f, game::BonusType::Speed);
    }
    void Disassembly() override {
        if (castleBase) castleBase->AddExtra(-0.1f, game::BonusType::Speed);
    }
};

class SpeedArtifactData final : public game::ArtifactData {
public:
    std::string AbilityDescription() const override { return "speed artifact"; }
    std::shared_ptr<game::ArtifactBase> GetNewBase() const override { return std::make_shared<SpeedArtifact>(); }
};

// An artifact record that makes no artifact object.
class EmptyArtifactData final : public game::ArtifactData {};

inline const char* const kMounts[] = {"Top", "Captain", "Crew", "Front", "Back", "Side_Left", "Side_Right", "Side"};

// Adds the eight mounts under a body.
inline void AddMounts(game::CastleBodyBase& body) {
    auto mount = [&](const char* name) {
        engine::GameObject* go = engine::CreateGameObject(name, body.transform());
        return engine::Ref<engine::GameObject>(go);
    };
    body.slot_Top = mount("Top");
    body.slot_Captain = mount("Captain");
    body.slot_Crew = mount("Crew");
    body.slot_Front = mount("Front");
    body.slot_Rear = mount("Back");
    body.slot_Side_Left = mount("Side_Left");
    body.slot_Side_Right = mount("Side_Right");
    body.slot_Centre = mount("Side");
    body.stamina_Point = mount("Stamina");
}

// Chassis template of one level: a rigid body without gravity, the body point and an entity.
template <typename Entity = game::BasicEntity>
engine::Prefab ChassisTemplate(const std::string& name, int entityLevel = 1) {
    return engine::Prefab(name, [entityLevel](engine::GameObject& root) {
        auto* chassis = root.AddComponent<TestChassis>();
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        chassis->castleRigidbody = body;
        chassis->pointCastleBody = engine::CreateGameObject("PointCastleBody", root.transform())->transform();
        chassis->basicEntity = root.AddComponent<Entity>();
        chassis->level = entityLevel;
    });
}

// Body template of one level with every mount.
template <typename Body = game::EnemyCastleBody>
engine::Prefab BodyTemplate(const std::string& name) {
    return engine::Prefab(name, [](engine::GameObject& root) { AddMounts(*root.AddComponent<Body>()); });
}

// A module record whose templates (one per level given) make probe modules carrying the record.
inline std::shared_ptr<game::ModuleData> ModuleRecord(const std::string& name, game::Location location, int levels,
                                                      CallLog log = nullptr) {
    auto data = std::make_shared<game::ModuleData>();
    data->nameData = name;
    data->location = location;
    data->typeModule = location == game::Location::Crew ? game::TypeModule::Crew : game::TypeModule::Module;
    data->icon = name + ".icon";
    data->cooldown_Auto = {1.0f, 0.5f, 10};
    data->cooldown_Ability = {2.0f, 1.0f, 10};
    std::weak_ptr<game::ModuleData> weak = data;
    for (int level = 0; level < levels; ++level)
        data->module_Level.emplace_back(
            name + "_L" + std::to_string(level), [weak, name, log](engine::GameObject& root) {
                auto* module = root.AddComponent<ProbeModule>();
                module->date = weak.lock();
                module->typeModule = module->date ? module->date->typeModule : game::TypeModule::Module;
                module->model = engine::CreateGameObject("Model", root.transform());
                module->log = log;
                module->tag = name;
            });
    return data;
}

// Body line of four levels with lives 100 at the start.
inline std::shared_ptr<game::CastleBodyDate> BodyLine(bool playerBody = false, int levels = 4) {
    auto data = std::make_shared<game::CastleBodyDate>();
    data->name = "BodyLine";
    data->lives = {100.0f, 500.0f, 10};
    data->speed = {5.0f, 20.0f, 10};
    data->tank = {10.0f, 50.0f, 10};
    for (int level = 0; level < levels; ++level) {
        const std::string name = "Body_L" + std::to_string(level);
        data->Bodys_Level.push_back(playerBody ? BodyTemplate<game::PlayerCastleBody>(name) : BodyTemplate(name));
    }
    return data;
}

// Chassis line of four levels.
template <typename Entity = game::BasicEntity>
std::shared_ptr<game::ChassisData> ChassisLine(const std::string& name = "Chassis", int levels = 4) {
    auto data = std::make_shared<game::ChassisData>();
    data->nameData = name;
    data->typeModule = game::TypeModule::Chassis;
    data->location = game::Location::Chassis;
    data->icon = name + ".icon";
    data->description = name + " description";
    for (int level = 0; level < levels; ++level)
        data->Chassis_Level.push_back(ChassisTemplate<Entity>(name + "_L" + std::to_string(level), level + 1));
    return data;
}

// Root name of an instantiated template.
inline std::string Clone(const std::string& templateName) { return templateName + "(Clone)"; }

// The module records the castle lists, in order.
inline std::vector<std::string> ListedNames(const game::CastleBase& castle) {
    std::vector<std::string> names;
    if (castle.configurateCastle)
        for (const auto& data : castle.configurateCastle->moduleData) names.push_back(data ? data->nameData : "null");
    return names;
}

// The fitted modules' own records, in order.
inline std::vector<std::string> FittedNames(const game::CastleBase& castle) {
    std::vector<std::string> names;
    for (const auto& module : castle.modulesBase)
        names.push_back(module && module->Date() ? module->Date()->nameData : "null");
    return names;
}

}  // namespace castletest
