#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/InstanceBatch.h"
#include "game/core/healthbar/EnemyHealthData.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;

// Draws a small world-space lives bar over every registered entity in one instanced draw: where
// the bars stand, which show and their colours are worked out every updateInterval of real time,
// and the last result is drawn every frame. Bars turn to the camera about the vertical axis.
class GPUHealthBarManager : public engine::Behaviour {
public:
    // The manager, set on creation; entities reach it here.
    inline static GPUHealthBarManager* Instance = nullptr;

    // Shader array and count names the material reads.
    static constexpr const char* kHealth = "_Health";
    static constexpr const char* kHealthColor = "_HealthColor";
    static constexpr const char* kInstanceCount = "_InstanceCount";
    // Seconds the fill takes to slide to a new value.
    static constexpr float kFillTime = 0.3f;

    std::shared_ptr<engine::Mesh> healthBarMesh;
    // Without it nothing is updated or drawn.
    std::shared_ptr<engine::Material> healthBarMaterial;
    // Most entities registered at once and most bars drawn.
    int maxBars = 200;
    float barWidth = 1.f;
    float barHeight = 0.15f;
    float yOffset = 2.f;
    float updateInterval = 0.05f;
    float maxViewDistance = 20.f;
    bool hideAtFullHealth = true;
    bool showOnlyWhenDamaged = false;
    // Seconds of game time a bar stays after damage when shown only when damaged.
    float showDurationAfterDamage = 3.f;
    engine::Color fullHealthColor{0.f, 1.f, 0.f, 1.f};
    engine::Color lowHealthColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    engine::Color criticalHealthColor{1.f, 0.f, 0.f, 1.f};
    engine::Color backgroundColor{0.3f, 0.3f, 0.3f, 1.f};

    // Adds the entity once (ignored when registered already or when maxBars are registered).
    void RegisterEnemy(BasicEntity* enemy);
    // Drops the entity and detaches its handlers.
    void UnregisterEnemy(BasicEntity* enemy);
    // True while the entity is registered.
    bool IsRegistered(const BasicEntity* enemy) const;
    // Registered entities.
    int RegisteredCount() const { return static_cast<int>(allEnemyData.size()); }
    // Bars drawn by the last recomputation.
    int VisibleCount() const { return static_cast<int>(visibleEnemyData.size()); }
    // The entry of a registered entity, or null.
    const EnemyHealthData* DataOf(const BasicEntity* enemy) const;
    // The colour of a fill.
    engine::Color GetHealthColor(float health) const;
    // Works out the visible bars now (the frame does it every updateInterval).
    void Recompute();
    // Draws the visible bars of the last recomputation in one instanced draw.
    void Draw();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnEnemyDamaged(BasicEntity* enemy);
    void OnEnemyDeath(BasicEntity* enemy);
    void OnEnemyHealed(BasicEntity* enemy);
    void Detach(BasicEntity* enemy);
    void SlideTo(EnemyHealthData& data, float target);
    bool ShouldHideByHealth(float health) const;
    bool ShouldShowByDamage(const EnemyHealthData& data) const;
    engine::Camera* ViewCamera();

    std::vector<std::shared_ptr<EnemyHealthData>> allEnemyData;
    std::unordered_map<const BasicEntity*, std::shared_ptr<EnemyHealthData>> enemyToDataMap;
    std::vector<EnemyHealthData*> visibleEnemyData;
    // The per-instance transforms and arrays, sized once to maxBars and shared with each draw.
    std::shared_ptr<engine::InstanceBatch> batch;
    std::vector<float> healthBuffer;
    std::vector<engine::Vector4> colorBuffer;
    engine::Ref<engine::Camera> mainCamera;
    float updateTimer = 0.f;
};

}  // namespace game
