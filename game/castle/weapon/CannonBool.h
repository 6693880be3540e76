#pragma once
#include <array>
#include <memory>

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

// The pooled cannonball: one jump to a ground point; touching an enemy on the way hurts that enemy
// alone, landing hurts everything around the point. Switched off, it tidies itself and goes back to
// its pool.
class CannonBool : public PooledBehaviour<PoolableType::CannonBool_Auto> {
public:
    // Tag of its hits.
    TypeDamage typeDamage = TypeDamage::Cannonball;
    // The ball has a ground marker at its target.
    bool OnPointer = false;
    // The ball leaves a crater where it lands.
    bool OnCrater = false;
    // The flying ball, a child of the projectile.
    engine::Ref<engine::Transform> cannonBool;
    // Easing of the flight.
    engine::Ease ease = engine::Ease::OutQuad;
    // Explosion effect.
    engine::Ref<engine::Transform> _vfxExplosion;
    // Ground effect at landing.
    engine::Ref<engine::Transform> _vfxGroundEffectOnImpact;
    // What the ball can hit; set by each shot.
    engine::LayerMask enemyLayer;
    // Radius of the in-flight contact test.
    float collisionRadiusBool = 0.3f;
    // Radius of the landing damage.
    float collisionRadiusExplosion = 3.0f;
    // The ground marker.
    engine::Ref<engine::MeshRenderer> meshRenderer_pointer;
    // Material of the ground marker.
    std::shared_ptr<engine::Material> sharedMaterial_pointer;
    // The crater.
    engine::Ref<engine::MeshRenderer> meshRenderer_EarthenCrater;
    // Material of the crater.
    std::shared_ptr<engine::Material> sharedMaterial_EarthenCrater;
    // Colour of the marker.
    engine::Color _InnerColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Kept for editor outlines only.
    engine::Vector3 lastPosition{0.0f};
    // Time since the last contact test.
    float checkTimer = 0.0f;
    // Damage of this ball; set by each shot.
    float damage = 0.0f;
    // Contact test results.
    std::array<engine::Collider*, 1> hitColliders_Check{};
    // Landing damage results; at most this many colliders are hurt per landing.
    std::array<engine::Collider*, 20> hitColliders_Explosion{};
    // Marker properties, made at the first activation when OnPointer.
    engine::MaterialPropertyBlock propertyBlock;

    // Launches the ball from start's position to the target point.
    void ShotNotTarget(engine::Transform* start, const engine::Vector3& target, float damage, float flightTime,
                       float arcHeight, engine::LayerMask mask);

    // Nothing.
    void OnCreate() override {}

    // The ball is in the air.
    bool IsFlying() const { return flight.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The contact test along the flight.
    void CheckCollision();
    // The flight ended on the ground.
    void Landing();
    // The landing damage.
    void CheckExplosionDamage();
    // Switches the projectile off after its effects have shown.
    void HideLater();
    void SetMarkerScale(float scale);
    void ShowMarker(bool show);
    void KillTweens();

    bool prepared = false;
    bool propertyBlockMade = false;
    engine::TweenHandle flight;
    engine::TweenHandle markerShrink;
    engine::TweenHandle hideCall;
};

}  // namespace game
