/*
 * Takes a JSON snapshot of the running game, one top-level key per topic. GameReport walks the
 * topics in turn and hands the larger ones to helpers that write their own keys into the same
 * object. Most data comes from singletons and type lookups; when the player castle, wallet, quest
 * manager or a similar source is absent, its key is left out, while lists such as units, recovery,
 * openScreens and abilities are written even when empty. Besides reading, it makes the engine
 * current and prunes the object pools.
 */
#include "content/GameReport.h"

#include <algorithm>
#include <vector>

#include "content/play/CastleBuilderScreen.h"
#include "content/play/DebugTools.h"
#include "content/play/PartsScreens.h"
#include "content/play/PausePanel.h"
#include "content/play/PoolContent.h"
#include "content/play/QuestContent.h"
#include "content/play/UpgradeScreen.h"
#include "content/spider/PrototypeWalk.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/spider/StepEffects.h"
#include "game/castle/chassis/spider/proceduralAnimation.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/enemy/EnemyCastle_ArcherTower.h"
#include "game/castle/enemy/EnemyCastle_Bell.h"
#include "game/castle/enemy/EnemyCastle_Bell_Nav.h"
#include "game/castle/enemy/EnemyCastle_House.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/spider/SpiderProceduralAnimation.h"
#include "game/core/CurrencyCost.h"
#include "game/core/adv/ADS_Manager.h"
#include "game/core/adv/ButtonADVBonus.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/quest/QuestManager.h"
#include "game/core/quest/TrainingQuest.h"
#include "game/core/recovery/ListenerRecovery.h"
#include "game/core/recovery/TimedRespawner.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/sound/MusicManager.h"
#include "game/ui/new/AbilityButton.h"
#include "game/ui/new/UI_Manager.h"
#include "game/ui/panel/UI_Lose_Panel.h"
#include "game/ui/quest/MainQuestStatus.h"
#include "game/ui/quest/MainQuestTab.h"
#include "game/ui/quest/MainQuestTrackerUI.h"
#include "game/ui/quest/QuestLogPanel.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitGroup.h"
#include "game/units/units/SheepEnemy.h"

namespace content {

namespace {

// Wallet and tank both go through here, so their amounts carry the same three keys and can be
// compared directly; the tank then adds its own keys to the result.
nlohmann::json Money(const game::CurrencyCost& cost) {
    return {{"gold", cost.gold}, {"rubies", cost.rubies}, {"diamonds", cost.diamonds}};
}

// None leaves the switch and reaches the final return, as would a value outside the enum. With no
// default case, a compiler can warn when a new state is added and not named here.
const char* MusicName(game::MusicManager::MusicState state) {
    switch (state) {
        case game::MusicManager::MusicState::Menu: return "menu";
        case game::MusicManager::MusicState::Calm: return "calm";
        case game::MusicManager::MusicState::Lose: return "lose";
        case game::MusicManager::MusicState::None: break;
    }
    return "none";
}

// Units standing in the field by kind, and each group's members alive against its size.
void ReportUnits(engine::Engine& engine, nlohmann::json& game) {
    // Started as an empty object, so a field without units reports {} and not null.
    nlohmann::json units = nlohmann::json::object();
    // Called without the true argument that the enemy castle search uses, so switched-off units
    // are not part of the count.
    for (const game::UnitBase* unit : engine.FindObjectsOfType<game::UnitBase>()) {
        if (unit->IsDead() || unit->IsEat()) continue;
        // The type test comes before the pool id, so a SheepEnemy is counted under its own label
        // whatever its id says.
        const std::string kind = dynamic_cast<const game::SheepEnemy*>(unit) ? "OlderSheep" : ToString(unit->PoolID());
        // A kind seen for the first time starts from the default 0, so three units of one kind go
        // 0+1, 1+1, 2+1 and end at 3.
        units[kind] = units.value(kind, 0) + 1;
    }
    game["units"] = units;
    nlohmann::json groups = nlohmann::json::array();
    for (const game::UnitGroup* group : engine.FindObjectsOfType<game::UnitGroup>())
        groups.push_back({{"kind", ToString(group->Kind())},
                          {"members", group->LiveMembers()},
                          {"size", group->groupSize},
                          {"awake", group->isActive}});
    game["groups"] = groups;
}

// Objectives keep the order of subQuests and give the raw pair instead of a done flag: 3 of 5
// collected is count 3, required 5.
nlohmann::json QuestRecord(const game::QuestProgress& quest) {
    nlohmann::json counts = nlohmann::json::array();
    for (const game::ObjectiveProgressData& objective : quest.subQuests)
        counts.push_back({{"target", objective.targetId},
                          {"count", objective.currentAmount},
                          {"required", objective.requiredAmount},
                          {"icon", objective.iconQuest}});
    return {{"id", quest.questId}, {"objectives", counts}};
}

// The taken and claimed quests, the tutorial, and what the tracker, the main-quest status and the log show.
void ReportQuests(engine::Engine& engine, nlohmann::json& game) {
    const game::QuestManager* manager = game::QuestManager::Instance;
    // Without a manager the whole quests key is missing, which differs from a manager that holds
    // no quests and reports empty lists.
    if (!manager) return;
    nlohmann::json quests;
    nlohmann::json taken = nlohmann::json::array();
    for (const game::QuestProgressPtr& quest : manager->allQuests) taken.push_back(QuestRecord(*quest));
    quests["taken"] = taken;
    nlohmann::json claimed = nlohmann::json::array();
    // Claimed quests give only their id; the objective counts are reported for taken ones alone.
    for (const game::QuestProgressPtr& quest : manager->completedQuests) claimed.push_back(quest->questId);
    quests["claimed"] = claimed;
    const game::QuestProgressPtr tracked = manager->GetActiveQuest();
    // Both branches are wrapped as json because a string and a null have no common type; with no
    // active quest, tracked is an explicit null.
    quests["tracked"] = tracked ? nlohmann::json(tracked->questId) : nlohmann::json();
    if (const auto* tutorial = engine.FindObjectOfType<game::TrainingQuest>())
        quests["tutorialOver"] = tutorial->IsTrainingOver();
    if (const auto* card = engine.FindObjectOfType<game::MainQuestTrackerUI>()) {
        // The tracker counts as shown by the scale of its panel, not by its active flag: at x
        // scale 0.4 it is hidden, at 0.6 shown. A card without a panel is reported as not shown.
        const engine::Transform* panel = card->panelRoot ? card->panelRoot->transform() : nullptr;
        quests["tracker"] = {{"title", card->titleText ? card->titleText->text : ""},
                             {"progress", card->progressText ? card->progressText->text : ""},
                             {"icon", card->taskImage ? card->taskImage->sprite : ""},
                             {"shown", panel && panel->localScale().x > 0.5f}};
    }
    if (const auto* status = engine.FindObjectOfType<game::MainQuestStatus>()) {
        nlohmann::json tabs = nlohmann::json::array();
        // Tabs that are switched off are skipped, so the list holds only those in use; a tab is
        // done when its status object is switched on.
        for (const auto& tab : status->questTabs)
            if (tab && tab->gameObject()->activeSelf())
                tabs.push_back({{"icon", tab->icon ? tab->icon->sprite : ""},
                                {"done", tab->status && tab->status->gameObject()->activeSelf()}});
        quests["main"] = {{"title", status->_text_Quest_Logo ? status->_text_Quest_Logo->text : ""}, {"tabs", tabs}};
    }
    // The true argument finds the log while it is closed, so a closed log reports open as false
    // instead of dropping out of the report.
    if (const auto* log = engine.FindObjectOfType<game::QuestLogPanel>(true)) {
        nlohmann::json l = {{"open", log->gameObject()->activeInHierarchy()}, {"rows", log->spawnedEntries.size()}};
        // The scroll key appears only when the log has a ScrollRect somewhere beneath it, switched
        // off or not.
        if (const auto* scroll = log->GetComponentInChildren<engine::ScrollRect>(true))
            l["scroll"] = scroll->verticalNormalizedPosition();
        quests["log"] = l;
    }
    game["quests"] = quests;
}

// Returns null for any castle outside these four types, which the caller uses as its filter. The
// casts are tried in order, so a type deriving from one tested earlier would get the earlier name;
// a new enemy type needs a line here to be reported at all.
const char* EnemyKindOf(const game::CastleBase* castle) {
    if (dynamic_cast<const game::EnemyCastle_House*>(castle)) return "House";
    if (dynamic_cast<const game::EnemyCastle_Bell*>(castle)) return "Bell";
    if (dynamic_cast<const game::EnemyCastle_Bell_Nav*>(castle)) return "BellNav";
    if (dynamic_cast<const game::EnemyCastle_ArcherTower*>(castle)) return "ArcherTower";
    return nullptr;
}

// Every enemy castle, switched off ones included: its kind, where its chassis stands, its health
// and parts, and what the fleeing kind is doing.
void ReportEnemyCastles(engine::Engine& engine, nlohmann::json& game) {
    nlohmann::json list = nlohmann::json::array();
    for (const game::CastleBase* castle : engine.FindObjectsOfType<game::CastleBase>(true)) {
        const char* kind = EnemyKindOf(castle);
        if (!kind) continue;
        const game::ChassisBase* chassis = castle->CurrentChassis();
        // Falls back to the castle's own position while no chassis is mounted.
        const engine::Vector3 at = chassis ? chassis->transform()->position() : castle->transform()->position();
        nlohmann::json c = {
            {"kind", kind},
            {"name", castle->gameObject()->name},
            {"position", {at.x, at.y, at.z}},
            {"health", {{"current", castle->Health().CurrentHealth()}, {"max", castle->Health().MaxHealth()}}},
            {"dead", castle->IsDead()},
            {"active", castle->gameObject()->activeInHierarchy()},
            {"crew", castle->currentCrew ? castle->currentCrew->gameObject()->name : ""},
            {"modules", castle->modulesBase.size()}};
        // Only the House kind has a state. isRun is tested first, so it wins if both flags are
        // set; with neither set the castle is reported as stopping.
        if (const auto* house = dynamic_cast<const game::EnemyCastle_House*>(castle))
            c["state"] = house->isRun ? "running" : (house->IsStop ? "standing" : "stopping");
        list.push_back(c);
    }
    game["enemyCastles"] = list;
}

// A walking chassis: its legs, how many are stepping and the footprints showing.
nlohmann::json ReportLegs(const game::proceduralAnimation& gait) {
    int moving = 0, prints = 0;
    // Each leg adds its bool as 0 or 1, so four legs with two in the air give 2. The footprints
    // below are summed the same way, with empty slots adding 0.
    for (int i = 0; i < gait.nbLegs; ++i) moving += gait.IsLegMoving(i);
    for (const auto& print : gait.list_StepEffect) prints += print && print->Shown();
    return {{"legs", gait.nbLegs}, {"stepping", moving}, {"footprints", prints}};
}

// The walking bodies of the spider prototype: steps taken, the leg stepping, where the body is,
// how far it walked and how far its farthest foot is from it.
void ReportSpiders(engine::Engine& engine, nlohmann::json& game) {
    const std::vector<game::SpiderProceduralAnimation*> spiders =
        engine.FindObjectsOfType<game::SpiderProceduralAnimation>();
    if (spiders.empty()) return;
    // Only the first spider found is reported, even if several are walking.
    const game::SpiderProceduralAnimation* spider = spiders.front();
    const engine::Vector3 at = spider->transform()->position();
    // Starting from 0 means a body without feet reports 0. Feet at distances 1.2, 1.5 and 0.9
    // leave 1.5; empty leg targets are passed over.
    float farthest = 0.0f;
    for (const auto& foot : spider->legTargets)
        if (foot) farthest = std::max(farthest, engine::Distance(foot->position(), at));
    // PrototypeWalk is optional on the body; without it the walked distance is reported as 0.
    const auto* walk = spider->GetComponent<PrototypeWalk>();
    game["spider"] = {{"legs", spider->nbLegs},
                      {"steps", spider->StepsTaken()},
                      {"steppingLeg", spider->SteppingLeg()},
                      {"position", {at.x, at.y, at.z}},
                      {"walked", walk ? walk->walked : 0.0f},
                      {"farthestFoot", farthest}};
}

}  // namespace

nlohmann::json GameReport(engine::Engine& engine) {
    // Comes before any lookup, so the snapshot is taken with the given engine as the current one.
    engine.MakeCurrent();
    nlohmann::json game = nlohmann::json::object();
    int objects = 0;
    // Adds 1 only for objects that are alive and whose parents are all switched on too; a
    // destroyed object still in the list adds 0.
    for (engine::GameObject* go : engine.scene().Objects()) objects += go->IsAlive() && go->activeInHierarchy();
    game["activeObjects"] = objects;
    const engine::Camera* camera = engine::Camera::main();
    game["hasMainCamera"] = camera != nullptr;
    if (camera) game["camera"] = {{"fieldOfView", camera->fieldOfView}};

    if (const game::PlayerCastle* castle = game::PlayerCastle::Instance) {
        // May be null while the castle has no chassis. Every use below checks for that: name and
        // speed fall back to empty and 0, while stamina and legs are left out.
        const game::ChassisBase* chassis = castle->CurrentChassis();
        // The chassis is what moves; the castle's root stays where the run started.
        const engine::Vector3 at = chassis ? chassis->transform()->position() : castle->transform()->position();
        nlohmann::json c;
        c["position"] = {at.x, at.y, at.z};
        c["health"] = {{"current", castle->Health().CurrentHealth()}, {"max", castle->Health().MaxHealth()}};
        c["dead"] = castle->IsDead();
        c["castleLevel"] = castle->CastleLevel();
        c["artifacts"] = castle->artifacts.size();
        c["chassis"] = chassis ? chassis->gameObject()->name : "";
        c["speed"] = chassis ? chassis->Speed() : 0.0f;
        if (chassis) c["stamina"] = {{"current", chassis->availableTimeBoost}, {"max", chassis->maxBoostTime}};
        // Legs are reported only for a chassis that carries the proceduralAnimation component, so
        // the key itself tells a walking chassis from the others.
        if (const auto* gait = chassis ? chassis->GetComponent<game::proceduralAnimation>() : nullptr)
            c["legs"] = ReportLegs(*gait);
        game["castle"] = c;
    }
    // Asked of the entity class and not of the castle, so it is present even when there is no
    // player castle to describe.
    game["playerDead"] = game::BasicEntity::PlayerIsDead();
    if (const auto* wallet = engine.FindObjectOfType<game::ResourceManager>())
        game["wallet"] = Money(wallet->GetCurrentResources());
    if (const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance) {
        nlohmann::json t = Money(tank->AvailableCurrency());
        // The load is read from TankCapacity, whereas the capacity key comes from the upgrade
        // store and is missing when there is no store.
        t["load"] = tank->TankCapacity;
        if (game::UpgradeManagerSO* store = game::UpgradeManagerSO::Instance()) t["capacity"] = store->GetTank();
        game["tank"] = t;
    }
    if (const game::ProgressManager* progress = game::ProgressManager::Instance) {
        const game::ProgressData& data = progress->CurrentProgress();
        game["level"] = {{"level", data.level}, {"amount", data.currentAmount}, {"next", data.nextLevelRequirement}};
    }
    // A missing manager drops the key; a manager that has chosen no track reports "none".
    if (const game::MusicManager* music = game::MusicManager::Instance) game["music"] = MusicName(music->currentState);
    ReportUnits(engine, game);
    ReportQuests(engine, game);
    ReportEnemyCastles(engine, game);
    ReportSpiders(engine, game);

    if (const game::ADS_Manager* ads = game::ADS_Manager::Instance) {
        // The offer can be gone while the ad manager lives on, hence the null test before it is
        // asked anything.
        const game::ButtonADVBonus* offer = ads->buttonADVBonus.Get();
        game["ads"] = {{"offering", offer && offer->IsOffering()},
                       {"playing", ads->IsAdPlaying()},
                       {"armed", ads->AdvAlgorithm.IsActive()}};
    }
    nlohmann::json timers = nlohmann::json::array();
    // Switched-off timers are included, so a recovery whose object is hidden still shows up.
    for (const game::ListenerRecovery* timer : engine.FindObjectsOfType<game::ListenerRecovery>(true)) {
        const bool running = timer->IsRunning();
        // Ticks are divided by 1e7 to get seconds. Both values become double before the
        // subtraction, so a lastUpdate ahead of the clock gives a negative time and cannot wrap
        // around. With 150,000,000 ticks gone, 15 seconds have passed, and a respawnTime of 60
        // leaves 45.
        const double passed = (double(engine::Time::UtcNowTicks()) - double(timer->lastUpdate)) / 1e7;
        nlohmann::json t = {{"name", timer->gameObject()->name},
                            {"running", running},
                            {"remaining", running ? double(timer->respawnTime) - passed : 0.0}};
        // Only a TimedRespawner has a save key, so other listeners are listed without one.
        if (const auto* kept = dynamic_cast<const game::TimedRespawner*>(timer)) t["key"] = kept->fullSaveKey;
        timers.push_back(t);
    }
    game["recovery"] = timers;

    nlohmann::json screens = nlohmann::json::array();
    // Searches by object name and wants the whole parent chain active, so a screen under a hidden
    // parent counts as closed. It keeps looking past inactive objects of the same name, and each
    // call walks the scene again.
    const auto shown = [&engine](const char* name) {
        for (engine::GameObject* go : engine.scene().Objects())
            if (go->IsAlive() && go->name == name && go->activeInHierarchy()) return true;
        return false;
    };
    // Several screens can be listed at once; their order is the order of these checks, not the
    // order in which they were opened.
    if (shown(kStartScreenName)) screens.push_back("start");
    if (shown(kCastleBuilderName)) screens.push_back("builder");
    if (shown(kUpgradeScreenName)) screens.push_back("upgrade");
    if (shown(kModuleChoiceName)) screens.push_back("modules");
    if (shown(kAbilityViewName)) screens.push_back("abilities");
    if (shown(kLevelDialogName)) screens.push_back("level");
    if (shown(kPausePanelName)) screens.push_back("pause");
    if (shown(kQuestDialogName)) screens.push_back("quest");
    if (shown(kQuestLogName)) screens.push_back("questLog");
    // The lose panel is reached through the UI manager and not by name, and it may be null at
    // either step.
    const game::UI_Lose_Panel* lose =
        game::UI_Manager::Instance ? game::UI_Manager::Instance->UI_Lose_Panel() : nullptr;
    if (lose && lose->gameObject()->activeInHierarchy()) screens.push_back("lose");
    if (shown(kDebugPanelName)) screens.push_back("debug");
    // Each pair holds the object name to search for and then the word written to the report.
    for (const auto& [name, page] :
         {std::pair{kDebugArtifactsName, "debugArtifacts"}, std::pair{kDebugModulesName, "debugModules"},
          std::pair{kDebugUpgradesName, "debugUpgrades"}, std::pair{kDebugShortcutsName, "debugShortcuts"}})
        if (shown(name)) screens.push_back(page);
    game["openScreens"] = screens;

    // Handed out and idle per kind, so a long run can show that nothing piles up.
    nlohmann::json pools = nlohmann::json::object();
    // Kinds without a pool are skipped, so a missing kind means no pool exists, while zeros mean
    // an empty one.
    if (game::ObjectPoolManager* manager = game::ObjectPoolManager::Instance)
        for (const auto& kind : game::kPoolableTypeNames)
            if (game::PoolData* pool = manager->Pool(kind.value)) {
                // Must run before the two sizes are read, so that the report gives the counts
                // pruning leaves behind.
                pool->Prune();
                pools[std::string(kind.name)] = {{"live", pool->Active.size()}, {"pooled", pool->Available.size()}};
            }
    game["pools"] = pools;

    // The modules' ability buttons as the player sees them: ready to press, or filling.
    nlohmann::json abilities = nlohmann::json::array();
    if (const game::UI_Manager* hud = game::UI_Manager::Instance)
        for (size_t i = 0; i < hud->filledModulesManual.size(); ++i) {
            const game::AbilityButton* button = hud->filledModulesManual[i].Get();
            // Button and module are matched by slot index, and the module list may be shorter:
            // with three buttons and two modules, the third button has no module and reports
            // progress 0.
            const game::ModuleBase* module = i < hud->modulesAuto.size() ? hud->modulesAuto[i].Get() : nullptr;
            // Empty slots are dropped, so a position in the output is not a slot number: with
            // slots 0 and 2 filled, slot 2 becomes entry 1.
            if (!button) continue;
            abilities.push_back({{"icon", button->icon ? button->icon->sprite : std::string()},
                                 {"pressable", button->button && button->button->interactable},
                                 {"manualProgress", module ? module->progressAbilityManual : 0.0f}});
        }
    game["abilities"] = abilities;
    return game;
}

}  // namespace content
