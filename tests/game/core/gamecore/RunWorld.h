/*
 * Gives the run tests a small but complete game built in code: prefabs, a catalogue, silent music,
 * a lose panel and a manager wired to them. Free functions make the templates and data records;
 * the RunWorld constructor puts them together, registers the upgrade store and the loadout, and
 * creates the scene objects, with the manager last. It neither starts a run nor runs a frame, so a
 * test can still change the catalogue or the loadout first. Tests then act through the manager and
 * read results from the castle, the counters and the log.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Player.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/sound/MusicManager.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"

namespace runtest {

// These add nothing to their bases, so the tests exercise the shared chassis, body and module code
// itself.
class TestChassis final : public game::ChassisBase {};
class TestBody final : public game::CastleBodyBase {};
class TestModule final : public game::ModuleBase {};

// A chassis template: the chassis with its castle entity and the body mount.
inline engine::Prefab ChassisTemplate(const std::string& name, int level) {
    // The level is captured by value because the callback runs when the prefab is instantiated,
    // after this function has returned.
    return engine::Prefab(name, [level](engine::GameObject& root) {
        auto* chassis = root.AddComponent<TestChassis>();
        chassis->level = level;
        chassis->basicEntity = root.AddComponent<game::Player>();
        chassis->pointCastleBody = root.AddChild("Body Point")->transform();
    });
}

// Each slot is an empty child object that gives a fitted part a parent; a test can compare that
// parent with the slot found by location.
inline engine::Prefab BodyTemplate(const std::string& name) {
    return engine::Prefab(name, [](engine::GameObject& root) {
        auto* body = root.AddComponent<TestBody>();
        body->slot_Top = root.AddChild("Top");
        body->slot_Front = root.AddChild("Front");
        body->slot_Rear = root.AddChild("Rear");
        body->slot_Centre = root.AddChild("Centre");
        body->slot_Crew = root.AddChild("Crew");
        body->slot_Captain = root.AddChild("Captain");
    });
}

// Apart from name, location and type, the records are all alike, so tests tell modules apart by
// name. Crews are made here too, with their own type.
inline std::shared_ptr<game::ModuleData> Module(const std::string& name, game::Location location,
                                                game::TypeModule type = game::TypeModule::Module) {
    auto data = std::make_shared<game::ModuleData>();
    data->nameData = name;
    data->location = location;
    data->typeModule = type;
    data->damage_Auto = {1, 10, 10};
    data->charges_Auto = {1, 5, 10};
    data->cooldown_Auto = {2, 0.5f, 10};
    data->damage_Ability = {3, 20, 10};
    data->charges_Ability = {1, 4, 10};
    data->cooldown_Ability = {8, 2, 10};
    // The template names its record weakly: the record owns the template.
    const std::weak_ptr<game::ModuleData> record = data;
    const engine::Prefab part(name, [record](engine::GameObject& root) {
        auto* module = root.AddComponent<TestModule>();
        module->model = root.AddChild("Model");
        // Gives null once the record is gone, so the record has to stay alive for as long as the
        // template is used.
        module->date = record.lock();
    });
    // One template serves all four levels, so the name of a module's object does not show its
    // level, as that of a chassis does.
    data->module_Level = {part, part, part, part};
    return data;
}

inline std::shared_ptr<game::ChassisData> Chassis(const std::string& name) {
    auto data = std::make_shared<game::ChassisData>();
    data->nameData = name;
    data->typeModule = game::TypeModule::Chassis;
    data->location = game::Location::Chassis;
    // Names count from 0 and the stored level from 1: "Wheels A L0" has level 1 and "Wheels A L3"
    // has level 4.
    for (int level = 0; level < 4; ++level)
        data->Chassis_Level.push_back(ChassisTemplate(name + " L" + std::to_string(level), level + 1));
    return data;
}

// A run cycle with a small catalogue (two chassis, two crews, two modules per mount), a spawn
// point, the upgrade store and loadout assets, music and a HUD registry with a lose panel.
struct RunWorld {
    // The first member, so it is built before the objects placed in it and destroyed after the
    // other members. The raw pointers below refer to objects in its scene and own nothing.
    engine::testing::World world;
    std::shared_ptr<game::AllCastleFeatures> catalogue = std::make_shared<game::AllCastleFeatures>();
    std::shared_ptr<game::CastleBodyDate> body = std::make_shared<game::CastleBodyDate>();
    engine::GameObject* spawn = nullptr;
    game::GameManager* manager = nullptr;
    game::MusicManager* music = nullptr;
    game::UI_Lose_Panel* losePanel = nullptr;
    // A restart counts as a start too: start, death and restart give 2 starts and 1 stop.
    int starts = 0, stops = 0;

    RunWorld() {
        body->name = "Body";
        body->lives = {30, 90, 100};
        body->speed = {4, 12, 100};
        body->tank = {20, 60, 100};
        for (int level = 0; level < 4; ++level)
            body->Bodys_Level.push_back(BodyTemplate("Body L" + std::to_string(level)));
        // The catalogue and the upgrade store share this one body object, so a configuration can
        // be checked against it by pointer.
        catalogue->body_AllData = body;
        catalogue->chassis_AllData = {Chassis("Wheels A"), Chassis("Wheels B")};
        catalogue->crew_AllData = {Module("Archers", game::Location::Crew, game::TypeModule::Crew),
                                   Module("Carpenters", game::Location::Crew, game::TypeModule::Crew)};
        using game::Location;
        catalogue->module_All_Side = {Module("Side 0", Location::Side), Module("Side 1", Location::Side)};
        catalogue->module_All_Top = {Module("Top 0", Location::Top), Module("Top 1", Location::Top)};
        catalogue->module_All_Front = {Module("Front 0", Location::Front), Module("Front 1", Location::Front)};
        catalogue->module_All_Back = {Module("Back 0", Location::Back), Module("Back 1", Location::Back)};

        auto store = std::make_shared<game::UpgradeManagerSO>();
        store->castleBodyDataReference = body;
        // Registered before the manager is created, so code that looks them up from then on can
        // find them.
        engine::Resources::Register<game::UpgradeManagerSO>("UpgradeManagerSO", store);
        engine::Resources::Register<game::PlayerConfigurationSO>("PlayerConfigurationSO",
                                                                 std::make_shared<game::PlayerConfigurationSO>());

        spawn = world.Create("Spawn Point");
        // Away from the origin, so a castle left at zero is not mistaken for one that was placed.
        spawn->transform()->SetPosition({5, 0, -3});

        music = world.Create("Music")->AddComponent<game::MusicManager>();
        // The three clips differ only in name, and the name is how a test finds a track in the
        // recorded audio events.
        const auto silent = [](const char* name) {
            return engine::AudioClip::Generate(
                name, 60.0f, [](float) { return 0.0f; }, 200);
        };
        music->menuMusic = silent("menu");
        music->calmGameMusic = silent("calm");
        music->loseMusic = silent("lose");

        engine::GameObject* hud = world.Create("HUD");
        auto* registry = hud->AddComponent<game::UI_Manager>();
        engine::GameObject* panelObject = hud->AddChild("Lose Panel");
        losePanel = panelObject->AddComponent<game::UI_Lose_Panel>();
        losePanel->_bg = panelObject->AddComponent<engine::Image>();
        losePanel->_all = panelObject->AddChild("Content");
        losePanel->_triggerZone = panelObject->AddChild("Restart Zone");
        // Hidden from the beginning, so that a test can see a death switch it on.
        panelObject->SetActive(false);
        registry->_ui_Lose_Panel = losePanel;

        manager = world.Create("Game Manager")->AddComponent<game::GameManager>();
        manager->allCastleFeatures = catalogue;
        manager->spawnPoint = spawn;
        manager->playerCastlePrefab =
            engine::Prefab("Player Castle", [](engine::GameObject& root) { root.AddComponent<game::PlayerCastle>(); });
        // Both listeners capture this, so a RunWorld must not be copied or moved.
        manager->OnStartGame.Add([this] { ++starts; });
        manager->OnStopGame.Add([this] { ++stops; });
    }

    game::PlayerConfigurationSO& Loadout() { return *game::PlayerConfigurationSO::Instance(); }
    // Stores the indices without checking their range, which lets tests pass -1 or 40. They take
    // effect at the next StartGame; a castle already built keeps its parts.
    void SetLoadout(int chassis, int captain, int crew, int side, int top, int front, int back) {
        game::PlayerConfigurationSO& l = Loadout();
        l.chassisIndex = chassis;
        l.captainIndex = captain;
        l.crewIndex = crew;
        l.moduleSideIndex = side;
        l.moduleTopIndex = top;
        l.moduleFrontIndex = front;
        l.moduleBackIndex = back;
    }
    // Can be null, as before a run has started. The result is a raw pointer, so a test that may
    // outlive the castle wraps it in a Ref.
    game::PlayerCastle* Castle() const { return manager->currentPlayerCastle.Get(); }
    std::vector<std::string> FittedModuleNames() const {
        std::vector<std::string> names;
        const game::PlayerCastle* castle = Castle();
        // An empty list means no castle, no configuration or no modules; a test that has to tell
        // these apart must also check Castle().
        if (!castle || !castle->configurateCastle) return names;
        // A null record becomes "?", so it still counts and the names after it keep their places.
        for (const auto& data : castle->configurateCastle->moduleData) names.push_back(data ? data->nameData : "?");
        return names;
    }
    // The captured error lines, for failure messages.
    static std::string Errors() {
        std::string out;
        // Warnings are left out, so the expected ones about indices outside the catalogue do not
        // clutter a failure message.
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.type == engine::LogType::Error) out += e.message + "\n";
        return out;
    }
    int CastlesInScene() {
        int n = 0;
        // An object that is no longer alive but still listed is not counted; the condition adds 1
        // or 0 for each object.
        for (engine::GameObject* go : world.engine().scene().Objects())
            n += go->IsAlive() && go->GetComponent<game::PlayerCastle>() != nullptr;
        return n;
    }
};

}  // namespace runtest
