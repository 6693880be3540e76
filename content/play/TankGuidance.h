#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// Name of the guidance line's scene object.
inline constexpr const char* kGuidanceLineName = "Guidance Line";

// Shows the guidance line while the carried tank is full, so a player who cannot take more is led to
// the bank; hides it once the tank has room again.
class TankGuidance : public engine::Behaviour {
public:
    // The guidance line's scene object, switched on and off.
    engine::Ref<engine::GameObject> line;

protected:
    void Update() override;
};

// The guidance line, led to the named goal, and the watcher that shows it while the tank is full.
void BuildTankGuidance(engine::Engine& engine, const char* goalName);

}  // namespace content
