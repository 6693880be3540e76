#pragma once
#include "engine/core/Types.h"
#include "engine/core/VectorMath.h"

namespace engine {

// A half-line from an origin along a unit direction (camera picking, physics queries).
struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalize(d)) {}

    // The point `distance` along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
