#pragma once
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// A computed route: the waypoints from start to end, or an error with its reason.
struct Path {
    // The point the route was asked from.
    Vector3 startPoint{0.0f};
    // The point the route was asked to.
    Vector3 endPoint{0.0f};
    // True when no usable route exists; vectorPath may still hold the way toward the nearest reachable point.
    bool error = false;
    // Why the route failed; empty on success.
    std::string errorLog;
    // Corner points of the route on the mesh, start first.
    std::vector<Vector3> vectorPath;
    // Set once the route has been computed (or cancelled).
    bool done = false;

    // The route has been computed (or cancelled).
    bool IsDone() const { return done; }
    // Length of the polyline through every waypoint.
    float GetTotalLength() const;
};

}  // namespace engine
