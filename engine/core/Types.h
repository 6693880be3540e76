#pragma once

// Every glm value starts initialised (vectors zero, quaternions and matrices identity); the build
// defines this for every target, the guard only covers a file compiled outside it.
#ifndef GLM_FORCE_CTOR_INIT
#define GLM_FORCE_CTOR_INIT
#endif

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A point or direction on a plane (screen, UI, the ground's x and z).
using Vector2 = glm::vec2;
// A point or direction in the world: left-handed, x right, y up, z forward.
using Vector3 = glm::vec3;
// Four floats: homogeneous points, shader parameters.
using Vector4 = glm::vec4;
// A rotation; glm::quat(w, x, y, z), so the identity is glm::quat(1, 0, 0, 0).
using Quaternion = glm::quat;
// Linear RGBA colour with components in 0..1.
using Color = glm::vec4;
// Column-major 4x4 transform matrix.
using Matrix4x4 = glm::mat4;

}  // namespace engine
