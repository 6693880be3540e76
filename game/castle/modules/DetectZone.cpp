/*
 * Finds the living entities in a sphere around the zone and returns a selection of them. The three
 * getters start with ManualRefresh, which queries physics into overlapBuffer and filters the
 * colliders into enemies, so their answers reflect the moment of the call. Closest and strongest
 * share PickFirst and differ in the sort key alone. The results are separate lists, which a later
 * scan does not change.
 */
#include "game/castle/modules/DetectZone.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

namespace {
constexpr size_t kListCapacity = 220;

// Squared distances order the same way as real ones and spare the square root.
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

DetectZone::DetectZone() {
    enemies.reserve(kListCapacity);
    enemiesSet.reserve(kListCapacity);
}

void DetectZone::Awake() { overlapBuffer.assign(static_cast<size_t>(std::max(bufferSize, 0)), nullptr); }

void DetectZone::ManualRefresh() {
    // A zone scanned before its creation hook, or whose capacity was changed, gets its buffer here.
    const size_t capacity = static_cast<size_t>(std::max(bufferSize, 0));
    // The query is told this capacity and writes straight into the buffer, so the two sizes must
    // agree before it runs.
    if (overlapBuffer.size() != capacity) overlapBuffer.assign(capacity, nullptr);

    const int found =
        capacity == 0 ? 0
                      : engine::Physics::OverlapSphereNonAlloc(transform()->position(), radius, overlapBuffer.data(),
                                                               static_cast<int>(capacity), layerEnemy.value,
                                                               engine::QueryTriggerInteraction::Collide);
    enemies.clear();
    enemiesSet.clear();
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = overlapBuffer[static_cast<size_t>(i)];
        if (!collider) continue;
        BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>();
        // Written as a negated comparison so that lives which are not a number are rejected too.
        if (!entity || !(entity->lives > 0.0f) || entity->IsDead() || entity->IsEat() || !entity->isActiveAndEnabled())
            continue;
        // An entity with several colliders turns up once for each of them. The binary search finds
        // its place in the sorted set, where an equal neighbour means it is already listed.
        const auto at = std::lower_bound(enemiesSet.begin(), enemiesSet.end(), entity);
        if (at != enemiesSet.end() && *at == entity) continue;
        enemiesSet.insert(at, entity);
        enemies.emplace_back(entity);
    }
}

std::vector<engine::Ref<BasicEntity>> DetectZone::PickFirst(int count, bool byDistance) {
    ManualRefresh();
    if (count <= 0 || enemies.empty()) return {};
    const engine::Vector3 centre = transform()->position();
    std::vector<std::pair<float, engine::Ref<BasicEntity>>> keyed;
    keyed.reserve(enemies.size());
    // Lives are negated so that one ascending sort serves both orders: 80 and 30 lives become -80
    // and -30, which puts the stronger first.
    for (const auto& entity : enemies)
        keyed.emplace_back(byDistance ? SquaredDistance(entity->transform()->position(), centre) : -entity->lives,
                           entity);
    // Being stable, the sort leaves entities with equal keys in query order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Asking for more than were found returns them all; callers must expect a shorter list.
    const size_t take = std::min(static_cast<size_t>(count), keyed.size());
    std::vector<engine::Ref<BasicEntity>> result;
    result.reserve(take);
    for (size_t i = 0; i < take; ++i) result.push_back(keyed[i].second);
    return result;
}

std::vector<engine::Ref<BasicEntity>> DetectZone::GetClosestEnemies(int count) { return PickFirst(count, true); }

std::vector<engine::Ref<BasicEntity>> DetectZone::GetStrongestEnemies(int count) { return PickFirst(count, false); }

std::vector<engine::Ref<BasicEntity>> DetectZone::GetEnemiesInRange(float range) {
    ManualRefresh();
    std::vector<engine::Ref<BasicEntity>> result;
    result.reserve(8);
    // Squaring would lose the sign: a range of -3 would otherwise match everything within 3 units.
    if (range < 0.0f) return result;
    const engine::Vector3 centre = transform()->position();
    const float limit = range * range;
    // Measured to the entity's own position, whereas the scan goes by colliders, so one whose
    // collider only reaches into the sphere can still fall outside the range. A range beyond
    // radius finds nothing the scan did not.
    for (const auto& entity : enemies)
        if (SquaredDistance(entity->transform()->position(), centre) <= limit) result.push_back(entity);
    return result;
}

// Takes effect with the next scan; the present contents of enemies stay as they are.
void DetectZone::SetRadius(float value) { radius = value; }

}  // namespace game
