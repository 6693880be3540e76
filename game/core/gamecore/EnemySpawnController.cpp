/*
 * Puts together one configuration from the enemy catalogue and builds a castle from it at each
 * formation position. The configuration takes the first chassis, captain and crew entry and the
 * whole body list. The controller also subscribes to the run start, but that handler is empty, so
 * starting a run does not spawn anything by itself.
 */
#include "game/core/gamecore/EnemySpawnController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/enemy/SpawnEnemyPoint.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameManager.h"

namespace game {

void EnemySpawnController::Start() {
    // If there is no manager at this moment the controller stays unsubscribed, as nothing tries
    // again later.
    if (GameManager::Instance) GameManager::Instance->OnStartGame.Add(this, &EnemySpawnController::StartGame);
}

void EnemySpawnController::OnDestroy() {
    if (GameManager::Instance) GameManager::Instance->OnStartGame.Remove(this, &EnemySpawnController::StartGame);
}

void EnemySpawnController::SpawnCastleEnemy() {
    if (!allEnemyCastleFeatures) return;
    const AllCastleFeatures& catalogue = *allEnemyCastleFeatures;
    auto configuration = std::make_shared<ConfigurateCastle>();
    // An empty list gives no part rather than reading past its end.
    if (!catalogue.chassis_AllData.empty()) configuration->chassisData = catalogue.chassis_AllData.front();
    if (!catalogue.captain_AllData.empty()) configuration->captainData = catalogue.captain_AllData.front();
    if (!catalogue.crew_AllData.empty()) configuration->crewData = catalogue.crew_AllData.front();
    configuration->bodyData = catalogue.body_AllData;

    const engine::Quaternion identity = engine::Identity();
    for (const engine::Ref<SpawnEnemyPoint>& pointRef : spawnEnemyPoint) {
        const SpawnEnemyPoint* point = pointRef.Get();
        if (!point) continue;
        // Iterates over a copy, so the loop stays valid even if building a castle changes the
        // point's own list.
        const std::vector<engine::Vector3> positions = point->formationPositions;
        for (size_t i = 0; i < positions.size(); ++i) {
            engine::GameObject* enemy = engine::Instantiate(enemyCastlePrefab, positions[i], identity);
            if (!enemy) continue;
            // The index restarts for each point, so two points with two positions each give
            // enemy0, enemy1, enemy0, enemy1.
            enemy->name = "enemy" + std::to_string(i);
            // Each castle lists the parts it is fitted with in its configuration; one record shared by
            // all would list every castle's modules on each of them.
            if (CastleBase* castle = enemy->GetComponent<CastleBase>())
                castle->AssemblyCastle(std::make_shared<ConfigurateCastle>(*configuration), positions[i], identity);
            // Comes after assembly, so a castle from an inactive template becomes active with its
            // parts already fitted.
            enemy->SetActive(true);
        }
    }
}

}  // namespace game
