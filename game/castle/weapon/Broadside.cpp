/*
 * Turns one side's cannons into a staggered series of shots. FireSide books a delayed call for
 * each cannon that has a point; the call finds the ground with RayDown and passes it to Launch. No
 * state is kept here: the caller supplies the owner, the pending calls and the hit buffer.
 */
#include "game/castle/weapon/Broadside.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/castle/weapon/CannonBool.h"
#include "game/core/PendingSteps.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace game {

float Broadside::StaggerDelay(int index) {
    // The first cannon alone, then pairs 0.05 s apart; the eighth and any after it join the last step.
    if (index <= 0) return 0.0f;
    // Integer division forms the pairs: indexes 1 and 2 give 0.05 s, 3 and 4 give 0.10 s, and 7
    // gives 0.20 s.
    return 0.05f * static_cast<float>(std::min((index + 1) / 2, 4));
}

bool Broadside::RayDown(const engine::Vector3& from, engine::LayerMask floorLayer, engine::RaycastHit& hit) {
    hit = {};
    return engine::Physics::Raycast(from, engine::Vector3(0.0f, -1.0f, 0.0f), hit, kRayLength, floorLayer.value);
}

bool Broadside::Launch(const Shot& shot, engine::Transform* muzzle, const engine::Vector3& target) {
    if (!muzzle || !ObjectPoolManager::Instance) return false;
    CannonBool* ball = ObjectPoolManager::Instance->Get<CannonBool>(shot.ball);
    if (!ball) return false;
    ball->ShotNotTarget(muzzle, target, shot.damage, shot.flightTime, shot.arcHeight, shot.enemyLayer);
    return true;
}

void Broadside::FireSide(engine::Component* owner, PendingSteps& calls,
                         const std::vector<engine::Ref<engine::Transform>>& cannons,
                         const std::vector<engine::Ref<engine::Transform>>& points, const Shot& shot,
                         engine::RaycastHit* hit) {
    // Fewer aiming points than cannons: the cannons past the last point have nowhere to aim.
    const size_t count = std::min(cannons.size(), points.size());
    for (size_t i = 0; i < count; ++i) {
        const engine::Ref<engine::Transform>& cannon = cannons[i];
        const engine::Ref<engine::Transform>& point = points[i];
        // The ray is cast when the call runs, so it starts from the point's position at that
        // moment. The calls share the caller's hit, which must outlive them all; each uses its
        // result before another can overwrite it.
        calls.After(owner, StaggerDelay(static_cast<int>(i)), [cannon, point, shot, hit] {
            if (!point || !cannon) return;
            if (RayDown(point->position(), shot.floorLayer, *hit)) Launch(shot, cannon.Get(), hit->point);
        });
    }
}

}  // namespace game
