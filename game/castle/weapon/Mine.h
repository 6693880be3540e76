#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Ease.h"
#include "game/core/PendingSteps.h"
#include "game/core/TypeDamage.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

// A pooled mine: flies a one-jump arc to its spot, arms itself, and once touched swells and blows
// up after its fuse, damaging everything within the radius of its level. Switched off, it goes
// back to its pool.
class Mine : public PooledBehaviour<PoolableType::Mine> {
public:
    // Tag of its hits.
    TypeDamage typeDamage = TypeDamage::Mine;
    // The part that swells before the blast.
    engine::Ref<engine::Transform> skin;
    // The mine model, one per level.
    std::vector<engine::Ref<engine::Transform>> min_LV;
    // Trigger and blast radius, by level.
    std::vector<float> radiusCollider_Lv;
    // The armed-mine ground marker, one per level.
    std::vector<engine::Ref<engine::Renderer>> meshRenderer_pointer;
    // The explosion effect, one per level.
    std::vector<engine::Ref<engine::Transform>> vfxExplosion_Lv;
    // Material of the markers.
    std::shared_ptr<engine::Material> sharedMaterial_pointer;
    // Easing of the flight.
    engine::Ease ease = engine::Ease::OutQuad;
    // The contact zone of the armed mine, on the mine's own object.
    engine::Ref<engine::SphereCollider> sphereCollider;
    // Fuse delay in seconds.
    float dalayExplosion = 2.0f;
    // What the blast damages.
    engine::LayerMask explosionLayer;
    // Colour of the markers.
    engine::Color _OuterColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Damage of this mine, set by each throw.
    float damage = 0.0f;
    // The model of the current level, set by each throw.
    engine::Ref<engine::Transform> vizualMin;
    // Blast results, at most 20 colliders.
    std::array<engine::Collider*, 20> max_Explosion_detect{};
    // Level of the current throw.
    int32_t curentLvMine = 0;
    // Marker properties.
    engine::MaterialPropertyBlock propertyBlock;

    // Throws the mine from start to target with this damage, flight time, jump height and level.
    void ShotMine(engine::Transform* start, const engine::Vector3& target, float damage, float flightTime,
                  float arcHeight, int lv);
    // The blast: one hit per entity collider within the radius, then the effect for 5 s.
    void Explosion();

    // Armed and waiting for a touch.
    bool IsArmed() const { return armed; }
    // Touched; the blast is coming.
    bool FuseLit() const { return fuseLit; }
    // The armed mine that has waited longest, or none; it gives way when a burst finds no mine free.
    static Mine* OldestArmed();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    // The entry of a per-level list for a level; the last one above the list, none when it is empty.
    template <typename T>
    static const T* AtLevel(const std::vector<T>& list, int lv);
    // Everything shown or armed by a throw is put away; the skin is back at rest.
    void PutAway();
    void SetTrigger(bool on);
    void SetMarker(int lv, bool on);
    // Armed mines join the waiting line in the order they landed and leave it when touched or put away.
    void Arm();
    void LeaveLine();

    PendingSteps steps;
    bool armed = false;
    bool fuseLit = false;
    engine::Vector3 skinRestPosition{0.0f};
    bool skinRestKnown = false;
};

}  // namespace game
