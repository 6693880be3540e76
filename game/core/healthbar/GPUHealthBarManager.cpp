#include "game/core/healthbar/GPUHealthBarManager.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

ENGINE_STATIC_RESET(GPUHealthBarManager::Instance);

namespace {
float FillOf(const BasicEntity& e) {
    return e.MaxLivesValue() > 0.f ? engine::Mathf::Clamp01(e.LivesValue() / e.MaxLivesValue()) : 0.f;
}
}  // namespace

void GPUHealthBarManager::Awake() { Instance = this; }

void GPUHealthBarManager::OnDestroy() {
    for (auto& data : allEnemyData)
        if (BasicEntity* e = data->enemy.Get()) Detach(e);
    allEnemyData.clear();
    enemyToDataMap.clear();
    if (Instance == this) Instance = nullptr;
}

void GPUHealthBarManager::RegisterEnemy(BasicEntity* enemy) {
    if (!enemy || enemyToDataMap.contains(enemy)) return;
    if (static_cast<int>(allEnemyData.size()) >= maxBars) return;
    auto data = std::make_shared<EnemyHealthData>();
    data->enemy = engine::Ref<BasicEntity>(enemy);
    data->health = FillOf(*enemy);
    data->isActive = true;
    data->wasDamaged = data->health < 1.f;
    data->lastDamageTime = -showDurationAfterDamage;
    allEnemyData.push_back(data);
    enemyToDataMap[enemy] = data;
    enemy->HealthChanges.Add(this, &GPUHealthBarManager::OnEnemyDamaged);
    enemy->OnDeath.Add(this, &GPUHealthBarManager::OnEnemyDeath);
    enemy->OnHeal.Add(this, &GPUHealthBarManager::OnEnemyHealed);
}

void GPUHealthBarManager::UnregisterEnemy(BasicEntity* enemy) {
    auto it = enemyToDataMap.find(enemy);
    if (it == enemyToDataMap.end()) return;
    std::shared_ptr<EnemyHealthData> data = it->second;
    if (BasicEntity* e = data->enemy.Get()) Detach(e);
    data->isActive = false;
    data->enemy.Reset();
    std::erase(allEnemyData, data);
    enemyToDataMap.erase(it);
}

bool GPUHealthBarManager::IsRegistered(const BasicEntity* enemy) const { return enemyToDataMap.contains(enemy); }

void GPUHealthBarManager::Detach(BasicEntity* enemy) {
    enemy->HealthChanges.Remove(this, &GPUHealthBarManager::OnEnemyDamaged);
    enemy->OnDeath.Remove(this, &GPUHealthBarManager::OnEnemyDeath);
    enemy->OnHeal.Remove(this, &GPUHealthBarManager::OnEnemyHealed);
}

void GPUHealthBarManager::OnEnemyDamaged(BasicEntity* enemy) {
    auto it = enemyToDataMap.find(enemy);
    if (it == enemyToDataMap.end() || !it->second->isActive) return;
    it->second->lastDamageTime = engine::Time::time();
    it->second->wasDamaged = true;
    it->second->health = FillOf(*enemy);
}

void GPUHealthBarManager::OnEnemyDeath(BasicEntity* enemy) { UnregisterEnemy(enemy); }

void GPUHealthBarManager::OnEnemyHealed(BasicEntity* enemy) {
    auto it = enemyToDataMap.find(enemy);
    if (it == enemyToDataMap.end() || !it->second->isActive) return;
    it->second->health = FillOf(*enemy);
    if (it->second->health >= 1.f) it->second->wasDamaged = false;
}

}  // namespace game
