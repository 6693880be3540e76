#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class BasicEntity;

// One registered entity of the instanced bars.
struct EnemyHealthData {
    // The entity the bar belongs to.
    engine::Ref<BasicEntity> enemy;
    // Where the bar stands.
    engine::Vector3 position{0.f};
    // The displayed fill, 0..1.
    float health = 1.f;
    bool isActive = false;
    bool isVisible = false;
    // Game time of the last damage.
    float lastDamageTime = 0.f;
    // The bar's transform.
    engine::Matrix4x4 matrix{1.f};
    bool wasDamaged = false;
    // The running fill tween.
    engine::TweenHandle fillTween;
};

}  // namespace game
