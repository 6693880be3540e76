#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TypeDamage.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// The pooled mortar shell: one jump to a ground point, exploding on its first contact or on landing
// and hurting everything within the radius of its level. Every visual comes in one entry per level.
class MortarCore : public PooledBehaviour<PoolableType::MortarCore> {
public:
    // Tag of its hits.
    TypeDamage typeDamage = TypeDamage::Cannonball;
    // Unused designer visual.
    engine::Ref<engine::Transform> skin;
    // The flying shell, by level.
    std::vector<engine::Ref<engine::Transform>> core_LV;
    // Extra visual shown during a shot, by level.
    std::vector<engine::Ref<engine::Transform>> skin_LV;
    // Ground marker at the target, by level.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer_pointer;
    // Crater after a landing, by level.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer_Crater;
    // Explosion effect, by level.
    std::vector<engine::Ref<engine::Transform>> vfxExplosion_Lv;
    // Marker colour.
    engine::Color _OuterColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Marker material.
    std::shared_ptr<engine::Material> sharedMaterial_pointer;
    // Explosion damage radius, by level.
    std::vector<float> radiusCollider_Lv;
    // In-flight contact radius, by level.
    std::vector<float> radiusCore_Lv;
    // Easing of the flight.
    engine::Ease ease = engine::Ease::OutQuad;
    // Contact test results.
    std::array<engine::Collider*, 1> hitColliders_Check{};
    // Explosion results; at most this many colliders are hurt per explosion.
    std::array<engine::Collider*, 20> max_Explosion_detect{};
    // Marker properties, made by the first reset.
    engine::MaterialPropertyBlock propertyBlock;
    // Level of the current shot.
    int32_t curentLvMine = 0;
    // Damage of this shell; set by each shot.
    float damage = 0.0f;
    // The flying shell of the current level.
    engine::Ref<engine::Transform> vizualMin;
    // Time since the last contact test.
    float checkTimer = 0.0f;
    // The marker's shrink tween.
    engine::TweenHandle tweenPointer;
    // What the shell hits; set by each shot.
    engine::LayerMask explosionLayer;

    // Launches the shell of level lv from start's position to the target point.
    void Shot(engine::LayerMask explosionLayer, engine::Transform* start, const engine::Vector3& target, float damage,
              float flightTime, float arcHeight, int lv);

    // Nothing.
    void OnCreate() override {}

    // The shell is in the air.
    bool IsFlying() const { return flight.IsActive(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Prepares every level's visuals; run by the first reset.
    void Init();
    // The contact test along the flight, with the radius of the shot's level.
    void CheckCollision(float radius);
    // Stops the flight, shows the explosion and hurts everything within the level's radius.
    void Explosion();
    void KillTweens();
    // The marker of the shot's level with its scale; nothing when it has none.
    void SetMarkerScale(float scale);

    bool propertyBlockMade = false;
    engine::TweenHandle flight;
    engine::TweenHandle hideCall;
};

}  // namespace game
