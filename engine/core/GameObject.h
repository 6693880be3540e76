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
        Component* c = raw;
        c->typeId_ = Component::TypeIdOf<T>();
        c->hooks_ = Component::HooksOf<T>();
        Attach(std::move(owned));
        return raw;
    }
    // Makes a child object under this one, inheriting scene and layer.
    GameObject* AddChild(const std::string& childName);

    // The first live component that is a T, or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->template Is<T>() && c->IsAlive()) return c->template As<T>();
        return nullptr;
    }
    // Every live component that is a T, in order, in a new list.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // The same into the caller's list (emptied first), which keeps its storage from call to call.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        AppendComponents(out);
    }
    // Calls visit(T*) on every live component that is a T, in order, without a list. Components
    // added meanwhile are not visited.
    template <typename T, typename F>
    void ForEachComponent(F&& visit) const {
        const size_t n = components_.size();
        for (size_t i = 0; i < n && i < components_.size(); ++i)
            if (Component* c = components_[i].get(); c->template Is<T>() && c->IsAlive()) visit(c->template As<T>());
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into the caller's list (emptied first).
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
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
    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (c->template Is<T>() && c->IsAlive()) out.push_back(c->template As<T>());
    }
    // Calls visit on every object of the subtree rooted here, depth first, this one first, skipping
    // (but still descending below) inactive ones unless asked; stops at the first that returns true.
    template <typename F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;
    bool VisitSubtree(bool includeInactive, bool (*visit)(const GameObject*, void*), void* context) const;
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

template <typename F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    return VisitSubtree(
        includeInactive, [](const GameObject* go, void* f) { return (*static_cast<F*>(f))(go); }, &visit);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive,
                 [&found](const GameObject* go) { return (found = go->GetComponent<T>()) != nullptr; });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    VisitSubtree(includeInactive, [&out](const GameObject* go) {
        go->AppendComponents(out);
        return false;
    });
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
template <typename T>
void Component::GetComponents(std::vector<T*>& out) const {
    gameObject_->GetComponents(out);
}
template <typename T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
