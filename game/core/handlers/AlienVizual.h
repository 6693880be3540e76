#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Holds the points an alien model's designers marked; it has no behaviour.
class AlienVizual : public engine::Behaviour {
public:
    // Marked points of the model.
    std::vector<engine::Ref<engine::GameObject>> targetPoints;
};

}  // namespace game
