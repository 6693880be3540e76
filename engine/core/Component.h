#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of everything attached to a GameObject.
//
// Lifecycle (the one statement of it; tests in tests/engine/LifecycleTests.cpp back it):
// - Awake runs once, when the component first finds its object active in the hierarchy: inside
//   Instantiate/AddComponent for an active object, or at the first activation of an inactive one.
//   OnEnable follows Awake at once, and runs again on every later enable.
// - Start runs once, in the frame's start phase, before the first Update and never inside the call
//   that created the component; it waits while the component is disabled or its object inactive.
// - Update, FixedUpdate and LateUpdate run only while enabled and active in the hierarchy.
// - OnDisable runs on every real change to disabled or inactive, and before OnDestroy when the
//   component was enabled and active at destruction.
// - OnDestroy runs once for a component that was awoken; then every Ref to it reads null.
// - Trigger and collision callbacks reach the component even while it is disabled; only an
//   inactive object or a disabled collider stops them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& GetName() const override;

    // The enabled flag; changing it on an active object runs OnEnable/OnDisable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Increments each time the component stops being active and enabled, or is destroyed, so that
    // work scheduled for it (routines, owned tweens) can tell it is stale.
    uint32_t DisableEpoch() const { return disableEpoch_; }
    bool started() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // Engine-facing notifications for components that keep backend state (colliders, renderers).
    virtual void OnTransformParentChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    uint32_t disableEpoch_ = 0;
    int32_t listIndex_ = -1;  // slot in the engine's dispatch list
};

// The base the game's scripts derive from.
class Behaviour : public Component {};

}  // namespace engine

// The member templates above are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
