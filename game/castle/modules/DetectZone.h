#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class BasicEntity;

// The weapons' target scan: which living entities are within a sphere around the zone, picked by
// distance, by lives or by range. The query reuses one collider buffer, one list and one set.
class DetectZone : public engine::Behaviour {
public:
    // Layers the scan sees.
    engine::LayerMask layerEnemy;
    // Capacity of the result buffer; colliders beyond it are not seen.
    int32_t bufferSize = 256;
    // Reused result buffer of the sphere query.
    std::vector<engine::Collider*> overlapBuffer;
    // Entities found by the last scan, in query order, each once.
    std::vector<engine::Ref<BasicEntity>> enemies;
    // The same entities sorted by identity, to keep each once; valid only during a scan.
    std::vector<const BasicEntity*> enemiesSet;
    // Scan radius in world units; the owning module overwrites it.
    float radius = 5.0f;

    // Reserves the list and the set once.
    DetectZone();

    // Number of entities the last scan found.
    int DebugCount() const { return static_cast<int>(enemies.size()); }

    // Runs the scan and fills enemies.
    void ManualRefresh();
    // Scans, then up to count entities nearest to the zone, nearest first.
    std::vector<engine::Ref<BasicEntity>> GetClosestEnemies(int count);
    // Scans, then up to count entities with the most lives, most first.
    std::vector<engine::Ref<BasicEntity>> GetStrongestEnemies(int count);
    // Scans, then the entities within range of the zone, in scan order.
    std::vector<engine::Ref<BasicEntity>> GetEnemiesInRange(float range);
    // Sets the scan radius.
    void SetRadius(float value);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<BasicEntity>> PickFirst(int count, bool byDistance);
};

}  // namespace game
