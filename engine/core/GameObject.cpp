/*
 * Keeps a node's flags and component list in step with the Transform tree, which holds the parent
 * and child links. A change of the active flag runs down the subtree in two passes: first the
 * flags, then the engine calls for the objects that changed. The engine is reached through the
 * scene, so without one only the state is updated.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // The Transform bypasses AddComponent and Attach, so its owner, flags and type id are set by
    // hand; GetComponent needs that id to find it. It is always the first component.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->awoken_ = t->started_ = true;
    t->typeId_ = Component::TypeIdOf<Transform>();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // All components read as dead before the first is freed, so a destructor running here cannot
    // find a sibling through GetComponent.
    for (auto& c : components_) c->MarkDead();
}

bool GameObject::isPrototype() const { return scene_ && !scene_->isLive(); }

void GameObject::SetLayer(int layer) { layer_ = layer; }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_->parent();
    const bool now = activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;

    // Flags first for the whole subtree, so callbacks see a settled hierarchy.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        const Transform* gp = go->transform_->parent();
        const bool state = go->activeSelf_ && (gp == nullptr || gp->gameObject()->activeInHierarchy_);
        // An unchanged child ends the descent, as everything below depends on its state: a child
        // with activeSelf_ false stays inactive whichever way its parent switches.
        if (go != this && state == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = state;
        for (auto& c : go->components_) c->RefreshTicks();
        if (!state) ++go->deactivateEpoch_;
        changed.push_back(go);
        // Pushed in reverse so the first child is popped first; parents get their new flag before
        // their children read it.
        for (auto it = go->transform_->children_.rbegin(); it != go->transform_->children_.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    Engine* engine = scene_ ? scene_->engine() : nullptr;
    if (!engine) return;
    for (GameObject* go : changed) {
        // An earlier callback in this loop may have marked this object dead.
        if (!go->IsAlive()) continue;
        if (now)
            engine->OnActivated(go);
        else
            engine->OnDeactivated(go);
    }
}

GameObject* GameObject::AddChild(const std::string& childName) {
    // Requires the object to belong to a scene.
    GameObject* child = scene_->CreateObject(childName);
    child->layer_ = layer_;
    child->transform_->SetParent(transform_, false);
    return child;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine* engine = scene_ ? scene_->engine() : nullptr;
    // Called once the component is in the list, so code run from here can already look it up.
    if (engine) engine->OnComponentAttached(c);
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

bool GameObject::VisitSubtree(bool includeInactive, bool (*visit)(const GameObject*, void*), void* context) const {
    // A prototype is never live; its own lookups see all of it.
    const bool all = includeInactive || isPrototype();
    auto walk = [&](auto& self, const GameObject* go) -> bool {
        if ((all || go->activeInHierarchy_) && visit(go, context)) return true;
        for (const Transform* child : go->transform_->children_)
            if (self(self, child->gameObject())) return true;
        return false;
    };
    return walk(walk, this);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) const {
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children_) child->gameObject()->CollectSubtree(out);
}

}  // namespace engine
