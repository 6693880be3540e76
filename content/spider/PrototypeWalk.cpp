/*
 * Turns the distance walked into a point on a circle, sets it on the ground by a ray, and faces
 * the object along its path.
 */
#include "content/spider/PrototypeWalk.h"

#include <cmath>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace content {

void PrototypeWalk::Start() { Place(); }

void PrototypeWalk::FixedUpdate() {
    walked += speed * engine::Time::fixedDeltaTime();
    Place();
}

void PrototypeWalk::Place() {
    // Arc length over radius gives radians: 4 walked at radius 8 is 0.5. A radius of zero keeps
    // the object at the centre.
    const float angle = radius > 0.0f ? walked / radius : 0.0f;
    engine::Vector3 at = centre + engine::Vector3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
    engine::RaycastHit hit;
    // The ray covers 10 above to 10 below the centre's height.
    if (engine::Physics::Raycast(at + engine::Vector3(0.0f, 10.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                 20.0f, ground))
        at.y = hit.point.y + height;
    else
        at.y = centre.y + height;
    // Going round anticlockwise seen from above: the heading is the circle's tangent.
    const engine::Vector3 heading(std::cos(angle), 0.0f, -std::sin(angle));
    transform()->SetPositionAndRotation(at, engine::LookRotation(heading));
}

}  // namespace content
