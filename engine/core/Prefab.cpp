#include "engine/core/Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace engine {

struct Prefab::Impl {
    std::string name;
    Builder builder;
    std::unique_ptr<Scene> prototypeScene;
    GameObject* prototype = nullptr;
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
    if (!impl_->prototype) {
        impl_->prototypeScene = std::make_unique<Scene>(impl_->name + " (prototype)", nullptr);
        impl_->prototype = impl_->prototypeScene->CreateObject(impl_->name);
        Build(*impl_->prototype);
    }
    return impl_->prototype;
}

void Prefab::Build(GameObject& root) const {
    if (impl_ && impl_->builder) impl_->builder(root);
}

}  // namespace engine
