#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/healthbar/EnemyHealthData.h"

namespace game {

class BasicEntity;

// Draws the world-space lives bars of every registered entity; entities register while shown.
class GPUHealthBarManager : public engine::Behaviour {
public:
    // The manager, set on creation; entities reach it here.
    inline static GPUHealthBarManager* Instance = nullptr;

    // Most entities registered at once.
    int maxBars = 200;
    // Seconds of game time a bar stays after damage when shown only when damaged.
    float showDurationAfterDamage = 3.f;

    // Adds the entity once (ignored when registered already or when maxBars are registered).
    void RegisterEnemy(BasicEntity* enemy);
    // Drops the entity and detaches its handlers.
    void UnregisterEnemy(BasicEntity* enemy);
    // True while the entity is registered.
    bool IsRegistered(const BasicEntity* enemy) const;
    // Registered entities.
    int RegisteredCount() const { return static_cast<int>(allEnemyData.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnemyDamaged(BasicEntity* enemy);
    void OnEnemyDeath(BasicEntity* enemy);
    void OnEnemyHealed(BasicEntity* enemy);
    void Detach(BasicEntity* enemy);

    std::vector<std::shared_ptr<EnemyHealthData>> allEnemyData;
    std::unordered_map<const BasicEntity*, std::shared_ptr<EnemyHealthData>> enemyToDataMap;
};

}  // namespace game
