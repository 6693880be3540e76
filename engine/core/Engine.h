#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Types.h"

namespace engine {

// State of the frame clock; Time reads it from the current engine.
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f, timeScale = 1.f, maximumDeltaTime = 1.f / 3.f;
    int frameCount = 0;
    bool inFixedTimeStep = false;
    double fixedAccumulator = 0;
};

// Which kind of contact a physics callback reports.
enum class ContactPhase { Enter, Stay, Exit };

// The frame loop, the live scene and the lifetime rules. One engine is current at a time.
class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }
    // Makes this the engine that Time, Instantiate and Destroy talk to.
    void MakeCurrent() { current_ = this; }

    // Runs one frame of the given real duration; the scaled step follows Time.timeScale.
    void Frame(float unscaledDeltaSeconds);

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Clock& clock() { return *clock_; }

    // Systems are driven in registration order; the engine owns them.
    template <typename T, typename... A>
    T* AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <typename T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    void Destroy(Object* object, float delaySeconds = 0.f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every object not kept across loads, at the end of this frame.
    void UnloadScene();

    // Sends a contact callback to every component of the object (disabled ones included).
    static void DispatchTrigger(GameObject* target, ContactPhase phase, Collider* other);
    static void DispatchCollision(GameObject* target, ContactPhase phase, const Collision& collision);
    // OnApplicationPause / OnApplicationQuit to every live component.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name) const;

    // Called by GameObject when a component joins or an activation changes.
    void OnComponentAttached(Component* c);
    void OnActivated(GameObject* go);
    void OnDeactivated(GameObject* go);
    void OnComponentEnabledChanged(Component* c);
    bool constructing() const { return constructionDepth_ > 0; }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    // Both Instantiate overloads: the tree under the parent (taking its layer), then the pose if given.
    GameObject* Build(const Prefab& prefab, Transform* parent, const Pose* pose);
    void Wake(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    void RunFixedSteps();
    // Calls the hook on every component of its list that ticks, in the order they were added.
    template <typename F>
    void RunHook(Component::Hook hook, F&& call);
    void Unlist(Component* c);
    // Calls a contact callback on every awoken live component of an active live object.
    template <typename F>
    static void DispatchContact(GameObject* target, F&& call);
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyComponentNow(Component* c);
    // The object's scene object (for a component) or a parent of it is queued for destruction.
    static bool UnderPendingDestroy(const Object* object);
    void CompactDispatchList();

    static Engine* current_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    TimeState time_;
    // A component in the engine's lists: where it stands in each per-hook list, -1 where absent.
    // Kept here rather than in the component, which stays small for the passes that walk them.
    struct Listed {
        Component* component = nullptr;
        int32_t hookSlot[Component::kHookCount] = {-1, -1, -1};
    };
    std::vector<Listed> dispatch_;  // every component, for the broadcasts
    // The components whose class overrides each per-frame hook; destroyed ones leave null holes
    // until the lists are compacted outside any pass.
    std::vector<Component*> hooked_[Component::kHookCount];
    bool dispatchHasHoles_ = false;
    int passDepth_ = 0;
    std::vector<Ref<Component>> pendingStarts_, startBatch_;
    std::vector<Object*> pendingDestroys_, destroyBatch_;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int constructionDepth_ = 0;
};

// The free functions the game calls, against the current engine.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <typename T>
T* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <typename T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
void Destroy(Object* object, float delaySeconds = 0.f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current()->FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current()->FindObjectsOfType<T>(includeInactive);
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (GameObject* go : scene_->Objects()) {
        if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (auto* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}
template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : scene_->Objects()) {
        if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (auto* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine
