#pragma once

namespace engine {

class GameObject;
class Component;

// A service the frame loop drives at fixed phases (physics, tweens, tasks, render...).
// Each phase hook runs once per frame (FixedStep once per fixed step) in registration order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Phase 1: input events of the frame.
    virtual void Input() {}
    // Phase 3, after every FixedUpdate of one fixed step: the physics step and its callbacks.
    virtual void FixedStep(float fixedDeltaTime) {}
    // Phase 5: routines and tasks waiting for the next frame, tweens and delayed calls.
    virtual void AfterUpdate() {}
    // Phase 7: end-of-frame routines, then drawing.
    virtual void EndOfFrame() {}
    virtual void Render() {}
    // Told before a game object is freed, so backend state can let go of it.
    virtual void OnObjectDestroyed(GameObject* object) {}
};

}  // namespace engine
