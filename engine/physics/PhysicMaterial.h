#pragma once
#include <string>

namespace engine {

// Surface properties of a collider. Contacts use the average of the two colliders' values; the
// sliding friction is `dynamicFriction` (the solver has a single friction coefficient, so
// `staticFriction` is kept for content but does not change the simulation).
struct PhysicMaterial {
    // Shown in logs; an instance copy ends in " (Instance)".
    std::string name = "Default";
    // Friction while sliding, 0 for ice.
    float dynamicFriction = 0.6f;
    // Friction at rest (kept, not simulated).
    float staticFriction = 0.6f;
    // 0 keeps no energy in a bounce, 1 keeps all of it.
    float bounciness = 0.0f;
};

}  // namespace engine
