/*
 * Owns GameObjects in a list of slots, where each object remembers its own slot so that it can be
 * freed without a search. Freeing leaves an empty slot and the others keep their indices until
 * Compact closes the gaps in order. The listing methods skip empty slots in the meantime.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, Engine* engine) : name_(std::move(name)), engine_(engine) {}

// Defined here because destroying the unique_ptrs needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& objectName) {
    auto go = std::make_unique<GameObject>(objectName);
    GameObject* raw = go.get();
    Adopt(std::move(go));
    return raw;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = int32_t(objects_.size());
    objects_.push_back(std::move(object));
    ++count_;
}

void Scene::Release(GameObject* object) {
    const auto i = size_t(object->sceneIndex_);
    // The pointer check leaves the scene untouched when the index refers to another object's slot.
    if (i < objects_.size() && objects_[i].get() == object) {
        objects_[i].reset();
        --count_;
        hasHoles_ = true;
    }
}

void Scene::Compact() {
    if (!hasHoles_) return;
    hasHoles_ = false;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        if (w != r) objects_[w] = std::move(objects_[r]);
        // Slots A, empty, C become A, C, and C's index drops from 2 to 1; Release depends on this
        // number.
        objects_[w]->sceneIndex_ = int32_t(w);
        ++w;
    }
    objects_.resize(w);
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(count_);
    for (auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && o->transform()->parent() == nullptr) out.push_back(o.get());
    return out;
}

}  // namespace engine
