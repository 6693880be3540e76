#include "engine/core/Prefab.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Prototypes live outside their Prefab: a template's components often point back at the record that
// holds the template, and a prototype kept inside the Prefab would close that loop for good.
struct PrototypeScene {
    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
};
std::unordered_map<const void*, PrototypeScene>& PrototypeScenes() {
    static auto* scenes = new std::unordered_map<const void*, PrototypeScene>();
    return *scenes;
}
}  // namespace

struct Prefab::Impl {
    std::string name;
    Builder builder;
    ~Impl() { PrototypeScenes().erase(this); }
};

Prefab::Prefab(std::string name, Builder builder) : impl_(std::make_shared<Impl>()) {
    impl_->name = std::move(name);
    impl_->builder = std::move(builder);
}

const std::string& Prefab::name() const {
    static const std::string kEmpty;
    return impl_ ? impl_->name : kEmpty;
}

GameObject* Prefab::Prototype() const {
    if (!impl_) return nullptr;
    auto& scenes = PrototypeScenes();
    if (auto it = scenes.find(impl_.get()); it != scenes.end()) return it->second.root;
    auto scene = std::make_unique<Scene>(impl_->name + " (prototype)", nullptr);
    GameObject* root = scene->CreateObject(impl_->name);
    Build(*root);
    PrototypeScenes()[impl_.get()] = PrototypeScene{std::move(scene), root};
    return root;
}

void Prefab::ReleasePrototypes() {
    // Moved out first: freeing a prototype may free records whose Prefabs erase themselves here.
    auto released = std::move(PrototypeScenes());
    PrototypeScenes().clear();
    released.clear();
}

void Prefab::Build(GameObject& root) const {
    if (impl_ && impl_->builder) impl_->builder(root);
}

}  // namespace engine
