#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/pool/PoolableType.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

class PendingSteps;

// The cannon modules' shared firing: a ray down to find the ground, taking and launching one
// pooled cannonball, and a staggered broadside of one side's cannons.
class Broadside {
public:
    // What every ball of one shot carries.
    struct Shot {
        PoolableType ball = PoolableType::CannonBool_Abil;
        float damage = 0.0f;
        float flightTime = 2.5f;
        float arcHeight = 2.0f;
        engine::LayerMask enemyLayer;
        engine::LayerMask floorLayer;
    };

    // Length of every ray down to the ground.
    static constexpr float kRayLength = 20.0f;

    // Seconds after the broadside at which cannon `index` of a side fires.
    static float StaggerDelay(int index);
    // Casts the ray down from a point against the floor layer into hit; false when it finds no ground.
    static bool RayDown(const engine::Vector3& from, engine::LayerMask floorLayer, engine::RaycastHit& hit);
    // Takes a ball of the shot's kind and launches it from the muzzle to the target; false when the
    // pools give none or the muzzle is missing.
    static bool Launch(const Shot& shot, engine::Transform* muzzle, const engine::Vector3& target);
    // Schedules one side: cannon i fires after its stagger delay at the ground below point i; a
    // cannon without a point, or whose ray finds no ground, stays silent.
    static void FireSide(engine::Component* owner, PendingSteps& calls,
                         const std::vector<engine::Ref<engine::Transform>>& cannons,
                         const std::vector<engine::Ref<engine::Transform>>& points, const Shot& shot,
                         engine::RaycastHit* hit);
};

}  // namespace game
