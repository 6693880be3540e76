#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

namespace game {

// A checkpoint marker of the guidance line that drifts, within a circle around where it was placed,
// toward the midpoint between the player castle and the next checkpoint's placed position.
class CheckPointMovement : public engine::Behaviour {
public:
    // Draw its circle in the editor.
    bool drawGizmos = true;
    // Set by SetPlayer; nothing reads it.
    engine::Ref<engine::Transform> player;
    // The next checkpoint; without it the marker stays put.
    engine::Ref<engine::Transform> nextCheckPoint;
    // The next checkpoint's placed position, read on the first frame.
    engine::Vector3 nextCheckPointStartPosition{0.0f};
    // Units per second toward the midpoint.
    float moveSpeed = 1.0f;
    // How far it may leave its placed position.
    float radius = 1.0f;
    // Where it was placed.
    engine::Vector3 startingPosition{0.0f};
    // Where it is heading.
    engine::Vector3 midpoint{0.0f};

    // Where it was placed.
    engine::Vector3 GetStartPosition() const { return startingPosition; }
    // Editor circle on or off.
    void SetGizmos(bool value) { drawGizmos = value; }
    // Keeps the player's transform.
    void SetPlayer(engine::Transform* target) { player = target; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Midpoint between the player castle's chassis and the next checkpoint; false without a castle.
    bool ComputeMidpoint();
    // The point of the circle around the placed position in the direction of target, at the placed height.
    engine::Vector3 CirclePoint(const engine::Vector3& target) const;
};

}  // namespace game
