#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "game/core/TypeDamage.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class BasicEntity;
class proceduralAnimation;

// The stomp: every real step that lands hurts the entities under the foot.
class FoorDamage : public engine::Behaviour {
public:
    // The gait whose landings stomp.
    engine::Ref<proceduralAnimation> _proceduralAnimation;
    // Damage of one stomp.
    float _damage = 1.0f;
    // Reach of a stomp around the foot.
    float _radius = 0.8f;
    // Layers a stomp hurts.
    engine::LayerMask explosionLayer = ~0;
    // Kind of the stomp's damage.
    TypeDamage typeDamage = TypeDamage::NoneSet;
    // The colliders one stomp may find.
    std::array<engine::Collider*, 20> max_Explosion_detect{};
    // Centre of the last stomp.
    engine::Vector3 lastPos{0.0f};

    // A step landed at the position.
    void OnStepFinished(engine::Vector3 position);
    // Damages every entity within the radius of the position (at most as many as the buffer holds).
    void CheckCollision(const engine::Vector3& position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The entities of one stomp, gathered before any is hurt (a hit may switch others off).
    std::array<engine::Ref<BasicEntity>, 20> struck;
};

}  // namespace game
