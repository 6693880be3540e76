#pragma once

namespace engine {

// The built-in shapes Mesh::Primitive makes, each about one unit across and centred on its origin.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

}  // namespace engine
