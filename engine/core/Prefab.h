#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Scene;

// A template: a name and a builder that makes the object tree and sets its designer values.
// Copies share one definition; an empty Prefab is the "none" template.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder);

    const std::string& name() const;
    bool valid() const { return impl_ != nullptr; }
    explicit operator bool() const { return valid(); }
    bool operator==(const Prefab& o) const { return impl_ == o.impl_; }

    // An inert instance, built once, never awoken or ticked: for reading designer values.
    GameObject* Prototype() const;
    template <typename T>
    T* PrototypeComponent() const;

    // Frees every prototype built so far (they are rebuilt on demand); the test world calls it.
    static void ReleasePrototypes();

    // Runs the builder on a fresh root (used by Instantiate).
    void Build(GameObject& root) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <typename T>
T* engine::Prefab::PrototypeComponent() const {
    GameObject* p = Prototype();
    return p ? p->GetComponent<T>() : nullptr;
}
