#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class TrainingQuest;
}  // namespace game

namespace content {

// Name of the guidance line's scene object.
inline constexpr const char* kGuidanceLineName = "Guidance Line";

// Shows the guidance line while the carried tank is full, so a player who cannot take more is led to
// the bank; hides it once the tank has room again. While the tutorial runs the line is the tutorial's.
class TankGuidance : public engine::Behaviour {
public:
    // The guidance line's scene object, switched on and off.
    engine::Ref<engine::GameObject> line;
    // Where the line leads a full tank.
    engine::Ref<engine::Transform> goal;
    // The tutorial that leads the line until it is over; none when the scene has no tutorial.
    engine::Ref<game::TrainingQuest> tutorial;

protected:
    void Update() override;

private:
    // The tutorial led the line elsewhere; it is pointed back at the goal when taken over.
    bool leading = false;
};

// The guidance line, led to the named goal, and the watcher that shows it while the tank is full.
void BuildTankGuidance(engine::Engine& engine, const char* goalName);

}  // namespace content
