#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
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
    // The list forms into the caller's list (emptied first), which keeps its storage between calls.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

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

    // The per-frame hooks, each with its own list in the engine.
    enum Hook : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kHookCount };

    // Which per-frame hooks class T overrides, as bits by Hook. A hook counts as overridden unless
    // its name, looked up in T, still finds Component's own; so a doubtful case costs a call, never
    // a missed one.
    template <typename T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            hooks |= 1 << kFixedUpdate;
        if (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) hooks |= 1 << kUpdate;
        if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            hooks |= 1 << kLateUpdate;
        return hooks;
    }
    // The dense id of component class T (from 1), given out on first use.
    template <typename T>
    static uint16_t TypeIdOf() {
        static const uint16_t id = NextTypeId();
        return id;
    }
    static uint16_t NextTypeId();
    // Whether this component is a T. The answer depends only on the component's class, so it is
    // worked out with one dynamic_cast per class and remembered.
    template <typename T>
    bool Is() const {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeId_ == TypeIdOf<T>();
        } else {
            static std::vector<uint8_t> known;  // by type id: 0 not worked out yet, 1 no, 2 yes
            if (typeId_ == 0) return dynamic_cast<const T*>(this) != nullptr;
            if (typeId_ >= known.size()) known.resize(typeId_ + 1, 0);
            uint8_t& k = known[typeId_];
            if (k == 0) k = dynamic_cast<const T*>(this) ? 2 : 1;
            return k == 2;
        }
    }
    // This component as the T that Is() said it is.
    template <typename T>
    T* As() {
        if constexpr (requires(Component * c) { static_cast<T*>(c); })
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);
    }
    // Brings `ticks_` in line after started_, enabled_ or the object's activeInHierarchy_ changed.
    void RefreshTicks();

    // Flags and small fields first: they share the cache line of the vtable pointer, which the
    // per-frame passes read anyway, and an updating component with a float or two fits one line.
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    bool enabledCalled_ : 1 = false;  // OnEnable ran and OnDisable has not yet
    bool ticks_ : 1 = false;          // started, enabled and active in the hierarchy: the passes call it
    uint8_t hooks_ = 0;               // HooksOf the component's class
    uint16_t typeId_ = 0;             // the component's class, for lookups by type
    GameObject* gameObject_ = nullptr;
    uint32_t disableEpoch_ = 0;
    int32_t listIndex_ = -1;  // slot in the engine's list of every component
};

// The base the game's scripts derive from.
class Behaviour : public Component {};

}  // namespace engine

// The member templates above are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
