#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

// A named node of the scene: a Transform, components in order, a tag, a layer and an active flag.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    const std::string& GetName() const override { return name; }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // True for objects of a prefab's inert prototype: never awoken, never ticked.
    bool isPrototype() const;

    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable over the subtree, only where activeInHierarchy really changes.
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; on an active live object it is awoken and enabled before this returns.
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Makes a child object under this one, inheriting scene and layer.
    GameObject* AddChild(const std::string& childName);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The parent's object, or null for a root.
    GameObject* parentObject() const;
    // Every object of the subtree rooted here, this one first, depth first.
    void CollectSubtree(std::vector<GameObject*>& out) const;

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    uint32_t deactivateEpoch_ = 0;
    int32_t sceneIndex_ = -1;

public:
    // Increments whenever the object leaves the active hierarchy or is destroyed.
    uint32_t DeactivateEpoch() const { return deactivateEpoch_; }
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    CollectSubtree(all);
    for (auto* go : all) {
        if (!includeInactive && !go->activeInHierarchy_ && !isPrototype()) continue;
        if (auto* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    CollectSubtree(all);
    std::vector<T*> out;
    for (auto* go : all) {
        if (!includeInactive && !go->activeInHierarchy_ && !isPrototype()) continue;
        for (auto* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parentObject())
        if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->template GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->template GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->template GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
