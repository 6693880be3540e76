/*
 * Drives the game frame by frame and decides when component callbacks run and when objects die.
 * Attaching a component enters it in dispatch_ and in one hooked_ list per hook it overrides;
 * Awake and OnEnable follow at once if its object is active, while Start waits in pendingStarts_
 * for the next RunStarts. Destroy queues, and ProcessDestroys empties that queue as the last phase
 * of Frame. Death leaves null holes in the lists, closed only outside a pass so running loops keep
 * valid indices. constructionDepth_ holds the wake-up callbacks back until an instantiated tree is
 * complete.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      scene_(std::make_unique<Scene>("Main", this)) {
    current_ = this;
}

Engine::~Engine() {
    Engine* previous = current_;
    // OnDestroy hooks may call the free functions, which go to the current engine, so this one
    // takes that place until teardown ends.
    current_ = this;
    // Everything still alive is torn down with its callbacks, so singletons let go. Held by Ref: an
    // OnDestroy may free another root first.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : scene_->RootObjects()) roots.emplace_back(root);
    for (const Ref<GameObject>& root : roots)
        if (root) DestroyNow(root.Get());
    // Systems outlive the objects because DestroyNow reports each freed object to them.
    systems_.clear();
    scene_.reset();
    current_ = previous == this ? nullptr : previous;
}

void Engine::Frame(float unscaledDeltaSeconds) {
    current_ = this;
    const float dt = std::max(0.f, unscaledDeltaSeconds);
    time_.unscaledDeltaTime = dt;
    // The cap applies before the scale: with the default maximum of 1/3 s, a 2 s hitch at
    // timeScale 0.5 gives a deltaTime of about 0.167, while unscaledTime still advances by 2.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // 1. input events
    for (auto& s : systems_) s->Input();
    // 2. pending Starts
    RunStarts();
    // 3. fixed steps: FixedUpdate, physics step, contact callbacks
    RunFixedSteps();
    // 4. Update
    RunHook(Component::kUpdate, [](Component* c) { c->Update(); });
    // 5. next-frame routines and tasks, tweens and delayed calls
    for (auto& s : systems_) s->AfterUpdate();
    // 6. LateUpdate
    RunHook(Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    // 7. end-of-frame routines, then drawing
    for (auto& s : systems_) s->EndOfFrame();
    for (auto& s : systems_) s->Render();
    // 8. deferred destroys; their memory is freed last
    ProcessDestroys();
}

template <typename F>
void Engine::RunHook(Component::Hook hook, F&& call) {
    const std::vector<Component*>& list = hooked_[hook];
    // Components added during the pass are not started yet, so the size is taken once.
    const size_t n = list.size();
    // While this is above zero CompactDispatchList does nothing, so a destroy inside a hook leaves
    // a null at its index instead of shifting the rest.
    ++passDepth_;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->ticks_) call(c);
    }
    --passDepth_;
}

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Starts queued by these Starts wait for the next frame; the lists trade places to keep storage.
    startBatch_.swap(pendingStarts_);
    for (auto& ref : startBatch_) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks below, so a component skipped for being disabled can be queued
        // again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued by its next OnEnable
        // Set before Start runs: if Start disables and re-enables the component, QueueStart sees
        // it as started and does not queue it twice.
        c->started_ = true;
        c->RefreshTicks();
        c->Start();
    }
    startBatch_.clear();
}

// Turns the frame's scaled time into whole fixed steps and carries the rest over. With the default
// step of 0.02, a 0.05 s frame runs two steps and leaves about 0.01 for the next.
void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    time_.fixedAccumulator += time_.deltaTime;
    // With the defaults, 0.333 / 0.02 is about 16.7, which rounds to 17 steps at most per frame.
    const int maxSteps = std::max(1, int(std::lround(time_.maximumDeltaTime / step)));
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due; the accumulator may
    // then dip just below zero, and the next frame makes it up.
    while (time_.fixedAccumulator + 1e-7 >= step && steps < maxSteps) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedTimeStep = true;
        // Code that reads deltaTime during a fixed step sees the step length; the frame's own
        // value is put back before Update needs it.
        time_.deltaTime = float(step);
        RunHook(Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(float(step));
        time_.inFixedTimeStep = false;
        time_.deltaTime = frameDelta;
        ++steps;
    }
    // Drops the backlog beyond one step so a slow frame does not burden later ones. At timeScale 2
    // a capped frame adds 0.667, 17 steps use 0.34, and the remaining 0.327 is cut to 0.02.
    if (steps == maxSteps) time_.fixedAccumulator = std::min(time_.fixedAccumulator, step);
}

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    GameObject* go = scene_->CreateObject(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr); }

GameObject* Engine::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    const Pose pose{position, rotation};
    return Build(prefab, parent, &pose);
}

GameObject* Engine::Build(const Prefab& prefab, Transform* parent, const Pose* pose) {
    if (!prefab.valid()) {
        Debug::LogError("Instantiate: the template is empty");
        return nullptr;
    }
    // While the depth is above zero, attached components are listed but not woken, so Awake first
    // runs when the whole tree has its parent, layer and pose. A nested Instantiate only raises
    // the depth; the outermost call does the waking.
    ++constructionDepth_;
    GameObject* root = scene_->CreateObject(prefab.name() + "(Clone)");
    if (parent) {
        // Set before the builder runs, which can still choose another layer.
        root->layer_ = parent->gameObject()->layer_;
        root->transform()->SetParent(parent, false);
    }
    prefab.Build(*root);
    // The builder may have set a local pose; the caller's world pose wins.
    if (pose) root->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    --constructionDepth_;
    if (constructionDepth_ == 0 && root->activeInHierarchy()) OnActivated(root);
    return root;
}

void Engine::OnComponentAttached(Component* c) {
    c->listIndex_ = int32_t(dispatch_.size());
    Listed& listed = dispatch_.emplace_back();
    listed.component = c;
    // hooks_ is a bit mask: a value of 5 puts the component in lists 0 and 2 and leaves slot 1 at
    // -1.
    for (int h = 0; h < Component::kHookCount; ++h) {
        if (!(c->hooks_ & (1 << h))) continue;
        listed.hookSlot[h] = int32_t(hooked_[h].size());
        hooked_[h].push_back(c);
    }
    if (constructionDepth_ == 0 && c->gameObject_->activeInHierarchy_) {
        Wake(c);
        if (c->IsAlive() && c->isActiveAndEnabled()) Enable(c);
    }
}

// Wakes and enables a subtree that became active. Each component gets Awake and OnEnable back to
// back, before the next one's Awake, so an Awake cannot count on later components being awake.
void Engine::OnActivated(GameObject* root) {
    if (constructionDepth_ > 0) return;
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    for (GameObject* go : subtree) {
        // Checked again per object because an earlier callback may have switched this one off.
        if (!go->IsAlive() || !go->activeInHierarchy_) continue;
        // Index loop: a callback may add components to this object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->IsAlive() || c->listIndex_ < 0) continue;
            if (!c->awoken_) Wake(c);
            if (c->IsAlive() && c->isActiveAndEnabled()) Enable(c);
        }
    }
}

void Engine::OnDeactivated(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) Disable(go->components_[i].get());
}

void Engine::OnComponentEnabledChanged(Component* c) {
    // Before Awake or on an inactive object the flag alone changes; OnActivated reads it when the
    // object comes up.
    if (!c->awoken_ || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_)
        Enable(c);
    else
        Disable(c);
}

void Engine::Wake(Component* c) {
    // Set first, so an activation triggered from inside Awake does not wake the component a second
    // time.
    c->awoken_ = true;
    c->Awake();
}

void Engine::Enable(Component* c) {
    // enabledCalled_ pairs the callbacks: OnEnable cannot run twice without an OnDisable between,
    // and Disable does nothing without an earlier OnEnable.
    if (c->enabledCalled_) return;
    c->enabledCalled_ = true;
    c->OnEnable();
    // Queued even if OnEnable just disabled the component; RunStarts checks again and passes it
    // over.
    QueueStart(c);
}

void Engine::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    ++c->disableEpoch_;
    c->OnDisable();
}

void Engine::QueueStart(Component* c) {
    // Toggling a component several times before its Start still leaves one entry in the queue.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive() || object->destroyPending_) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    if (delaySeconds > 0.f) {
        // Due by scaled time, so the wait stands still at timeScale 0: asked at time 10 with delay
        // 2, it goes in the first frame whose time reaches 12. destroyPending_ stays false, so an
        // undelayed Destroy can still come first.
        delayedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    // What lies under an object already on its way out goes with it; queued on its own it would be
    // freed with the parent before its turn came.
    if (UnderPendingDestroy(object)) return;
    object->destroyPending_ = true;
    pendingDestroys_.push_back(object);
}

// Walks up the parents looking for a queued object. A component starts at its own object, a game
// object at its parent, since Destroy has already tested the object's own flag.
bool Engine::UnderPendingDestroy(const Object* object) {
    const GameObject* go = nullptr;
    if (const auto* c = dynamic_cast<const Component*>(object)) {
        go = c->gameObject_;
    } else if (const auto* g = dynamic_cast<const GameObject*>(object)) {
        const Transform* parent = g->transform_->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    for (; go; go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr)
        if (go->destroyPending_) return true;
    return false;
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    // The holes it leaves in the scene and the lists are compacted at the end of the frame: a pass
    // may be walking them now, and compacting per call would make many destroys quadratic.
    DestroyNow(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because UnloadScene looks at roots only; passing a child therefore
    // keeps its whole tree.
    if (object) object->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

void Engine::UnloadScene() {
    for (GameObject* root : scene_->RootObjects())
        if (!root->dontDestroyOnLoad_) Destroy(root);
}

void Engine::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->target) {
            it = delayedDestroys_.erase(it);
        } else if (it->at <= time_.time) {
            // Due entries join the ordinary queue before it is drained, so they die in this same
            // frame.
            Destroy(it->target.Get());
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; they are carried out in this same pass. The two lists trade places
    // so both keep their storage from frame to frame.
    while (!pendingDestroys_.empty()) {
        destroyBatch_.swap(pendingDestroys_);
        for (Object* o : destroyBatch_) {
            if (o->IsAlive()) DestroyNow(o);
        }
        destroyBatch_.clear();
    }
    scene_->Compact();
    CompactDispatchList();
}

// Tears down one component or a whole game object tree. For a tree, every OnDisable runs before
// the first OnDestroy, then the root leaves its parent and the objects are released in reverse
// order of collection.
void Engine::DestroyNow(Object* object) {
    if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
        return;
    }
    auto* root = dynamic_cast<GameObject*>(object);
    if (!root) return;
    // Destroys asked for by the subtree's own OnDestroy hooks go with it.
    root->destroyPending_ = true;
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    if (root->activeInHierarchy_) {
        for (GameObject* go : subtree)
            if (go->activeInHierarchy_) {
                // Cleared ahead of the callbacks, so OnDisable already sees its object as
                // inactive.
                go->activeInHierarchy_ = false;
                for (auto& c : go->components_) c->RefreshTicks();
                ++go->deactivateEpoch_;
                OnDeactivated(go);
            }
    }
    for (GameObject* go : subtree) {
        ++go->deactivateEpoch_;
        for (auto& c : go->components_) {
            if (!c->IsAlive()) continue;
            ++c->disableEpoch_;
            // OnDestroy is the counterpart of Awake: a component that never woke does not get it.
            if (c->awoken_ && c.get() != go->transform_) c->OnDestroy();
            c->MarkDead();
            Unlist(c.get());
        }
        // Systems hear of the object while it is still marked alive, but after its components are
        // dead.
        for (auto& s : systems_) s->OnObjectDestroyed(go);
        go->MarkDead();
    }
    if (Transform* parent = root->transform_->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform_), siblings.end());
        root->transform_->parent_ = nullptr;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) scene_->Release(*it);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    Disable(c);
    // Disable leaves the epoch alone when the component was not enabled, so it is raised here too;
    // an enabled one goes up by two.
    ++c->disableEpoch_;
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
    Unlist(c);
    auto& list = go->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
}

// Takes a component out of every list by its stored positions, without searching. Entries become
// null and the lists keep their length; a second call finds listIndex_ at -1 and returns.
void Engine::Unlist(Component* c) {
    c->ticks_ = false;
    if (c->listIndex_ < 0) return;
    Listed& listed = dispatch_[size_t(c->listIndex_)];
    for (int h = 0; h < Component::kHookCount; ++h)
        if (listed.hookSlot[h] >= 0) hooked_[h][size_t(listed.hookSlot[h])] = nullptr;
    listed = Listed{};
    c->listIndex_ = -1;
    dispatchHasHoles_ = true;
}

void Engine::CompactDispatchList() {
    // A pass in progress holds indices into the lists (DestroyImmediate from a hook); the end of the
    // frame compacts them.
    if (!dispatchHasHoles_ || passDepth_ > 0) return;
    // The list of every component first, so each listIndex_ is final before the hook lists write
    // their slots back through it.
    size_t w = 0;
    for (const Listed& listed : dispatch_) {
        if (!listed.component) continue;
        listed.component->listIndex_ = int32_t(w);
        // Survivors slide down in order, and w never passes the entry being read. With a hole at
        // index 1 of four, the entries at 2 and 3 move to 1 and 2.
        dispatch_[w++] = listed;
    }
    dispatch_.resize(w);
    for (int h = 0; h < Component::kHookCount; ++h) {
        std::vector<Component*>& list = hooked_[h];
        w = 0;
        for (Component* c : list) {
            if (!c) continue;
            dispatch_[size_t(c->listIndex_)].hookSlot[h] = int32_t(w);
            list[w++] = c;
        }
        list.resize(w);
    }
    dispatchHasHoles_ = false;
}

template <typename F>
void Engine::DispatchContact(GameObject* target, F&& call) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return;
    // By index: a callback may add components to the object.
    for (size_t i = 0; i < target->components_.size(); ++i) {
        Component* c = target->components_[i].get();
        // enabled_ is not tested, so disabled components get contacts as well, provided they have
        // woken.
        if (c->IsAlive() && c->awoken_) call(c);
    }
}

void Engine::DispatchTrigger(GameObject* target, ContactPhase phase, Collider* other) {
    DispatchContact(target, [phase, other](Component* c) {
        switch (phase) {
            case ContactPhase::Enter: c->OnTriggerEnter(other); break;
            case ContactPhase::Stay: c->OnTriggerStay(other); break;
            case ContactPhase::Exit: c->OnTriggerExit(other); break;
        }
    });
}

void Engine::DispatchCollision(GameObject* target, ContactPhase phase, const Collision& collision) {
    // Capturing the collision by reference is enough, since the lambda is used only during this
    // call.
    DispatchContact(target, [phase, &collision](Component* c) {
        switch (phase) {
            case ContactPhase::Enter: c->OnCollisionEnter(collision); break;
            case ContactPhase::Stay: c->OnCollisionStay(collision); break;
            case ContactPhase::Exit: c->OnCollisionExit(collision); break;
        }
    });
}

void Engine::BroadcastApplicationPause(bool paused) {
    // Components added by a callback miss this broadcast; destroyed ones show up as null and are
    // skipped.
    const size_t n = dispatch_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = dispatch_[i].component; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::BroadcastApplicationQuit() {
    const size_t n = dispatch_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = dispatch_[i].component; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

GameObject* Engine::Find(const std::string& name) const {
    // With duplicate names the first active match in scene order wins.
    for (GameObject* go : scene_->Objects())
        if (go->IsAlive() && go->activeInHierarchy() && go->name == name) return go;
    return nullptr;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // Needs a current engine, as does CreateGameObject; the destroy functions below do nothing
    // without one.
    return Engine::Current()->Instantiate(prefab, parent);
}
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Engine::Current()->Instantiate(prefab, position, rotation, parent);
}
GameObject* CreateGameObject(const std::string& name, Transform* parent) {
    return Engine::Current()->CreateGameObject(name, parent);
}
void Destroy(Object* object, float delaySeconds) {
    if (Engine::Current()) Engine::Current()->Destroy(object, delaySeconds);
}
void DestroyImmediate(Object* object) {
    if (Engine::Current()) Engine::Current()->DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (Engine::Current()) Engine::Current()->DontDestroyOnLoad(object);
}

}  // namespace engine
