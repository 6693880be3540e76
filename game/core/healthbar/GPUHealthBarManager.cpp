/*
 * Tracks the lives of registered entities and draws their bars as instances of one mesh. Entity
 * events start tweens that move the displayed fill, and a timed pass in LateUpdate picks the
 * visible entries and packs them into the instance buffers, which Draw then submits. The list and
 * the map share ownership of each entry, while the visible list holds raw pointers into them, so
 * an entry has to leave all three together. Awake must run before a recomputation, because it
 * creates the batch and sets its capacity.
 */
#include "game/core/healthbar/GPUHealthBarManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

ENGINE_STATIC_RESET(GPUHealthBarManager::Instance);

namespace {

// Lives as a share of the maximum: 30 of 120 gives 0.25. A maximum of zero or less gives 0 instead
// of dividing by it.
float FillOf(const BasicEntity& e) {
    return e.MaxLivesValue() > 0.f ? engine::Mathf::Clamp01(e.LivesValue() / e.MaxLivesValue()) : 0.f;
}

constexpr float kFullHealth = 0.999f;

}  // namespace

void GPUHealthBarManager::Awake() {
    Instance = this;
    if (healthBarMaterial) healthBarMaterial->enableInstancing = true;
    // A negative maxBars becomes 0. The buffers keep this size, so raising maxBars later admits
    // more registrations but not more drawn bars.
    const size_t size = static_cast<size_t>(std::max(0, maxBars));
    batch = std::make_shared<engine::InstanceBatch>();
    batch->matrices.assign(size, engine::Matrix4x4(1.f));
    healthBuffer.assign(size, 0.f);
    colorBuffer.assign(size, engine::Vector4(0.f));
    // Stored at full size once, so every later write goes over the same storage.
    batch->properties.SetFloatArray(kHealth, healthBuffer.data(), static_cast<int>(size));
    batch->properties.SetVectorArray(kHealthColor, colorBuffer.data(), static_cast<int>(size));
    batch->properties.SetInt(kInstanceCount, 0);
    allEnemyData.reserve(size);
    visibleEnemyData.reserve(size);
    enemyToDataMap.reserve(size);
}

void GPUHealthBarManager::OnDestroy() {
    for (auto& data : allEnemyData) {
        data->fillTween.Kill();
        if (BasicEntity* e = data->enemy.Get()) Detach(e);
    }
    allEnemyData.clear();
    enemyToDataMap.clear();
    visibleEnemyData.clear();
    if (Instance == this) Instance = nullptr;
}

// Starts an entry at the entity's present fill, without a slide. An entity turned away because the
// list is full is not remembered, so it needs another call once there is room.
void GPUHealthBarManager::RegisterEnemy(BasicEntity* enemy) {
    if (!enemy || enemyToDataMap.contains(enemy)) return;
    if (static_cast<int>(allEnemyData.size()) >= maxBars) return;
    auto data = std::make_shared<EnemyHealthData>();
    data->enemy = engine::Ref<BasicEntity>(enemy);
    data->health = FillOf(*enemy);
    data->isActive = true;
    data->wasDamaged = data->health < 1.f;
    // Puts the last damage in the past so that registering does not count as a hit. With a
    // duration of 3, an already wounded entity registered at time 5 has an age of 8 and stays
    // hidden under showOnlyWhenDamaged until it is hurt again.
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
    // This copy keeps the entry alive while the list and the map let go of it; the steps below
    // still use it.
    std::shared_ptr<EnemyHealthData> data = it->second;
    if (BasicEntity* e = data->enemy.Get()) Detach(e);
    data->fillTween.Kill();
    data->isActive = false;
    data->enemy.Reset();
    std::erase(allEnemyData, data);
    // The drawn list must not keep an entry that is gone until the next recomputation.
    std::erase(visibleEnemyData, data.get());
    enemyToDataMap.erase(it);
}

bool GPUHealthBarManager::IsRegistered(const BasicEntity* enemy) const { return enemyToDataMap.contains(enemy); }

const EnemyHealthData* GPUHealthBarManager::DataOf(const BasicEntity* enemy) const {
    auto it = enemyToDataMap.find(enemy);
    return it == enemyToDataMap.end() ? nullptr : it->second.get();
}

// Mirrors the three subscriptions made in RegisterEnemy; a handler added there has to be removed
// here too, or the entity would go on calling this manager.
void GPUHealthBarManager::Detach(BasicEntity* enemy) {
    enemy->HealthChanges.Remove(this, &GPUHealthBarManager::OnEnemyDamaged);
    enemy->OnDeath.Remove(this, &GPUHealthBarManager::OnEnemyDeath);
    enemy->OnHeal.Remove(this, &GPUHealthBarManager::OnEnemyHealed);
}

// Moves the displayed fill from wherever it stands now, so a second hit during a slide carries on
// without a jump. The old tween goes first, otherwise two tweens would write the same fill.
void GPUHealthBarManager::SlideTo(EnemyHealthData& data, float target) {
    data.fillTween.Kill();
    EnemyHealthData* entry = &data;
    // The entry outlives its tween: unregistering and the manager's destruction kill it first.
    data.fillTween =
        engine::Tween::To([entry] { return entry->health; },
                          [entry](float value) { entry->health = engine::Mathf::Clamp01(value); }, target, kFillTime)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(this);
}

void GPUHealthBarManager::OnEnemyDamaged(BasicEntity* enemy) {
    auto it = enemyToDataMap.find(enemy);
    if (it == enemyToDataMap.end() || !it->second->isActive) return;
    // Each hit restarts the display period that ShouldShowByDamage measures.
    it->second->lastDamageTime = engine::Time::time();
    it->second->wasDamaged = true;
    SlideTo(*it->second, FillOf(*enemy));
}

void GPUHealthBarManager::OnEnemyDeath(BasicEntity* enemy) { UnregisterEnemy(enemy); }

void GPUHealthBarManager::OnEnemyHealed(BasicEntity* enemy) {
    auto it = enemyToDataMap.find(enemy);
    if (it == enemyToDataMap.end() || !it->second->isActive) return;
    const float target = FillOf(*enemy);
    SlideTo(*it->second, target);
    // A full heal ends the damaged state at once, while the fill may still be sliding. A partial
    // heal keeps it, and neither touches lastDamageTime here, so healing does not prolong the
    // display period.
    if (target >= 1.f) it->second->wasDamaged = false;
}

// The comparisons are strict, so a fill of exactly 0.3 takes the low colour and exactly 0.6 the
// full one.
engine::Color GPUHealthBarManager::GetHealthColor(float health) const {
    if (health < 0.3f) return criticalHealthColor;
    if (health < 0.6f) return lowHealthColor;
    return fullHealthColor;
}

bool GPUHealthBarManager::ShouldHideByHealth(float health) const { return hideAtFullHealth && health >= kFullHealth; }

bool GPUHealthBarManager::ShouldShowByDamage(const EnemyHealthData& data) const {
    if (!showOnlyWhenDamaged) return true;
    // Needs both a remembered wound and a recent hit. Damage at time 10 with a duration of 3 shows
    // the bar up to and including time 13.
    return data.wasDamaged && engine::Time::time() - data.lastDamageTime <= showDurationAfterDamage;
}

engine::Camera* GPUHealthBarManager::ViewCamera() {
    // The scene may have no main camera yet when the manager wakes: looked up when first needed.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.Get();
}

void GPUHealthBarManager::LateUpdate() {
    if (!healthBarMaterial) return;
    // Unscaled time keeps the bars following the camera when game time is slowed or stopped.
    updateTimer += engine::Time::unscaledDeltaTime();
    if (updateTimer >= updateInterval) {
        // The excess is dropped, not carried over: with an interval of 0.05 and frames of 0.03
        // seconds, the pass runs every second frame, at 0.06.
        updateTimer = 0.f;
        Recompute();
    }
    Draw();
}

void GPUHealthBarManager::Recompute() {
    // Emptied before the checks, so that with no camera Draw finds nothing to draw instead of old
    // bars.
    visibleEnemyData.clear();
    engine::Camera* camera = ViewCamera();
    if (!healthBarMaterial || !camera) return;
    const engine::Vector3 eye = camera->transform()->position();
    // Distances are compared squared to avoid a root per entity; a limit of 20 becomes 400.
    const float reach = maxViewDistance * maxViewDistance;
    const size_t room = batch->matrices.size();
    for (const std::shared_ptr<EnemyHealthData>& entry : allEnemyData) {
        EnemyHealthData& data = *entry;
        BasicEntity* enemy = data.enemy.Get();
        if (!data.isActive || !enemy) continue;
        const engine::Vector3 at = enemy->transform()->position();
        const engine::Vector3 toEye = eye - at;
        // Tests the displayed fill, not the entity's lives, so a healed entity keeps its bar until
        // the slide nears full.
        bool shown = glm::dot(toEye, toEye) <= reach && !ShouldHideByHealth(data.health);
        if (shown && !ShouldShowByDamage(data)) shown = false;
        // When the buffers are full, later entries in registration order go without a bar, however
        // near they are.
        if (!shown || visibleEnemyData.size() >= room) continue;
        data.position = at + engine::Vector3(0.f, yOffset, 0.f);
        // The height difference is left out so the bar turns about the vertical axis and stays
        // upright.
        engine::Vector3 facing(eye.x - data.position.x, 0.f, eye.z - data.position.z);
        // With the camera straight above or below, the flat direction has almost no length and
        // normalising it would give invalid numbers, so a fixed direction stands in.
        if (glm::dot(facing, facing) < 1e-8f) facing = engine::Vector3(0.f, 0.f, 1.f);
        // Read from right to left: the unit mesh is scaled, then turned, then moved. Scaling last
        // would also stretch the position.
        data.matrix = glm::translate(engine::Matrix4x4(1.f), data.position) *
                      glm::mat4_cast(engine::LookRotation(glm::normalize(facing))) *
                      glm::scale(engine::Matrix4x4(1.f), engine::Vector3(barWidth, barHeight, 1.f));
        visibleEnemyData.push_back(&data);
    }
    // Packs visible entries from index 0 without gaps; matrix, fill and colour of one bar must
    // share an index. Slots past the end keep old values, which the instance count leaves out.
    for (size_t i = 0; i < visibleEnemyData.size(); ++i) {
        const EnemyHealthData& data = *visibleEnemyData[i];
        batch->matrices[i] = data.matrix;
        healthBuffer[i] = data.health;
        colorBuffer[i] = GetHealthColor(data.health);
    }
}

void GPUHealthBarManager::Draw() {
    const int count = static_cast<int>(visibleEnemyData.size());
    if (count == 0 || !healthBarMaterial || !healthBarMesh) return;
    const int size = static_cast<int>(healthBuffer.size());
    // The arrays go over at full length, as in Awake, even when few bars show: with 3 of 200
    // visible, 200 values are passed and the count is 3.
    batch->properties.SetFloatArray(kHealth, healthBuffer.data(), size);
    batch->properties.SetVectorArray(kHealthColor, colorBuffer.data(), size);
    batch->properties.SetInt(kInstanceCount, count);
    engine::Graphics::DrawMeshInstanced(healthBarMesh, 0, healthBarMaterial, batch, count);
}

}  // namespace game
