#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Mesh;
}

namespace game {

// A tool that builds the quad the instanced health bars draw.
class HealthBarMeshCreator : public engine::Behaviour {
public:
    // The "HealthBarQuad" mesh: a 1 x 0.2 quad centred on the origin with UVs 0..1.
    std::shared_ptr<engine::Mesh> CreateMesh();
};

}  // namespace game
