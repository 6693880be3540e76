#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/modules/BoostModule.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/core/gamecore/GameCicle.h"

namespace moduletest {

class TestCastle final : public game::CastleBase {};
class TestBody final : public game::CastleBodyBase {};

// A module kind that counts the base's calls it cares about and can use the guarded start.
class ProbeModule : public game::ModuleBase {
public:
    int available = 0;
    bool guarded = false;

    void Available_Ability() override {
        ++available;
        ModuleBase::Available_Ability();
    }
    void Action_Ability() override {
        if (guarded)
            TryStartAbility();
        else
            ModuleBase::Action_Ability();
    }
};

// What one module announced, with the game time of each announcement.
struct Recording {
    std::vector<float> autoActs;
    std::vector<std::pair<float, float>> autoProgress;
    std::vector<std::pair<float, float>> manualProgress;

    void Attach(game::ModuleBase& module) {
        module.OnAbilityAuto.Add([this] { autoActs.push_back(engine::Time::time()); });
        module.OnProgressAbilityAuto.Add([this](float p) { autoProgress.emplace_back(engine::Time::time(), p); });
        module.OnProgressAbilityManual.Add([this](float p) { manualProgress.emplace_back(engine::Time::time(), p); });
    }
    // Game time of the first manual announcement of a full cooldown after `after`; -1 when none.
    float ManualFullAfter(float after) const {
        for (const auto& [t, p] : manualProgress)
            if (t > after && p >= 1.0f) return t;
        return -1.0f;
    }
    bool AllFinite() const {
        for (const auto& [t, p] : autoProgress)
            if (!std::isfinite(p)) return false;
        for (const auto& [t, p] : manualProgress)
            if (!std::isfinite(p)) return false;
        return true;
    }
};

// A castle with a body whose every mount exists, the pause object, and modules fitted to it the way
// the castle fits them; the castle's after-frame step ticks them.
struct ModuleWorld {
    engine::testing::World world;
    game::GameCicle* pause = nullptr;
    TestCastle* castle = nullptr;
    TestBody* body = nullptr;

    ModuleWorld() {
        pause = world.Create("GameCicle")->AddComponent<game::GameCicle>();
        castle = world.Create("Castle")->AddComponent<TestCastle>();
        engine::GameObject* bodyObject = world.Create("Body", castle->transform());
        body = bodyObject->AddComponent<TestBody>();
        auto mount = [&](const char* name) {
            return engine::Ref<engine::GameObject>(world.Create(name, bodyObject->transform()));
        };
        body->slot_Top = mount("Top");
        body->slot_Crew = mount("Crew");
        body->slot_Front = mount("Front");
        body->slot_Rear = mount("Back");
        body->slot_Centre = mount("Side");
        body->slot_Side_Left = mount("Side_Left");
        body->slot_Side_Right = mount("Side_Right");
        body->slot_Captain = mount("Captain");
        world.Frame();
    }

    static std::shared_ptr<game::UpgradeData_Module> Record(float cooldownAuto, float cooldownAbility,
                                                            game::Location location = game::Location::Top) {
        auto record = std::make_shared<game::UpgradeData_Module>(location, 0);
        record->damage_Auto = 10.0f;
        record->charges_Auto = 1.0f;
        record->damage_Ability = 20.0f;
        record->charges_Ability = 2.0f;
        record->cooldown_Auto = cooldownAuto;
        record->cooldown_Ability = cooldownAbility;
        return record;
    }

    static std::shared_ptr<game::ModuleData> Data(game::Location location) {
        auto data = std::make_shared<game::ModuleData>();
        data->location = location;
        data->typeModule = location == game::Location::Crew ? game::TypeModule::Crew : game::TypeModule::Module;
        return data;
    }

    // A module object under the castle with its model, not yet fitted.
    template <typename T = ProbeModule>
    T* Make(game::Location location = game::Location::Top) {
        engine::GameObject* go = world.Create("Module", castle->transform());
        T* module = go->AddComponent<T>();
        module->date = Data(location);
        module->typeModule = module->date->typeModule;
        module->model = engine::Ref<engine::GameObject>(world.Create("Model", go->transform()));
        return module;
    }

    // Fits a module and lists it with the castle, as a module or as the crew.
    template <typename T = ProbeModule>
    T* Fit(std::shared_ptr<game::UpgradeData_Module> record, game::Location location = game::Location::Top) {
        T* module = Make<T>(location);
        module->Initialize(castle, body, record);
        if (location == game::Location::Crew) {
            castle->currentCrew = module;
            castle->currentUpgradeCrewDate = record;
        } else {
            castle->modulesBase.emplace_back(module);
            castle->upgradeModuleDate.push_back(record);
        }
        return module;
    }

    // What the global pause does that modules see: the castles stop ticking and Pause is called.
    void SetPaused(bool paused) {
        game::CastleBase::IsPause = paused;
        pause->Pause.Invoke(paused);
    }
};

}  // namespace moduletest
