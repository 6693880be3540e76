/*
 * Sums straight distances between neighbouring waypoints, giving 0 for fewer than two points.
 */
#include "engine/nav/Path.h"

#include "engine/core/VectorMath.h"

namespace engine {

float Path::GetTotalLength() const {
    float total = 0.0f;
    for (size_t i = 1; i < vectorPath.size(); ++i) total += Distance(vectorPath[i - 1], vectorPath[i]);
    return total;
}

}  // namespace engine
