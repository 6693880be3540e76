#include "engine/nav/NavMeshSystem.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/PathAgentBase.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct NavMeshSystem::State {
    std::vector<PathAgentBase*> agents;
    std::vector<DestinationSetter*> setters;
    bool holes = false;
    // The geometry the mesh was last built from, and the physics version it was collected at.
    NavMeshBuildInput built;
    uint64_t physicsVersion = 0;

    struct Search {
        Ref<PathAgentBase> agent;
        uint32_t epoch = 0;
    };
    // Waiting searches in order from `searchHead` on; a vector rather than a deque, whose blocks come and
    // go as the queue moves.
    std::vector<Search> searches;
    size_t searchHead = 0;
    bool NoSearches() const { return searchHead == searches.size(); }
    void PushSearch(const Search& q) {
        // The spent front is dropped once it is half the list, so a queue that never empties stays small.
        if (searchHead > 0 && searchHead * 2 >= searches.size()) {
            searches.erase(searches.begin(), searches.begin() + long(searchHead));
            searchHead = 0;
        }
        searches.push_back(q);
    }
    Search PopSearch() {
        Search q = std::move(searches[searchHead++]);
        if (searchHead == searches.size()) {
            searches.clear();
            searchHead = 0;
        }
        return q;
    }
    void PushSearchFront(const Search& q) {
        if (searchHead > 0)
            searches[--searchHead] = q;
        else
            searches.insert(searches.begin(), q);
    }
    // The agent whose search is spread over frames, and the mesh version it runs on.
    Search active;
    uint64_t activeVersion = 0;

    struct Request {
        Ref<Seeker> seeker;
        uint32_t epoch;
        std::shared_ptr<Path> path;
        std::function<void(const Path&)> callback;
        int frame;
    };
    std::vector<Request> requests;
    // The requests of the frame being answered; kept so answering allocates nothing.
    std::vector<Request> answering;

    struct Batched {
        Ref<Component> owner;
        std::function<void()> step;
    };
    std::vector<Batched> batched;
    std::unordered_map<Component*, size_t> batchedIndex;
    bool batchedHoles = false;
    // The slot whose step is running, moved out of it for the call; set when that slot is emptied or
    // given a new step meanwhile, so the running one is not put back.
    size_t runningSlot = SIZE_MAX;
    bool runningSlotChanged = false;
};

NavMeshSystem::NavMeshSystem() : state_(std::make_unique<State>()) {}
NavMeshSystem::~NavMeshSystem() = default;

NavMeshSystem* NavMeshSystem::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<NavMeshSystem>() : nullptr;
}

namespace {

bool SameGeometry(const NavMeshBuildInput& a, const NavMeshBuildInput& b) {
    auto sameBox = [](const NavMeshBuildInput::Box& x, const NavMeshBuildInput::Box& y) {
        return x.center == y.center && x.size == y.size && x.rotation == y.rotation;
    };
    return a.vertices == b.vertices && a.indices == b.indices && a.walkable == b.walkable &&
           std::equal(a.obstacleBoxes.begin(), a.obstacleBoxes.end(), b.obstacleBoxes.begin(), b.obstacleBoxes.end(),
                      sameBox);
}

}  // namespace

bool NavMeshSystem::Build(const NavMeshBuildInput& input) {
    sourcesDirty_ = false;
    state_->built = input;
    return navMesh_.Build(input, buildSettings);
}

void NavMeshSystem::CollectSceneGeometry(NavMeshBuildInput& input) const {
    for (NavMeshSource* source : FindObjectsOfType<NavMeshSource>())
        if (source->isActiveAndEnabled()) source->AppendTo(input);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (Collider* collider : FindObjectsOfType<Collider>()) {
        // A rigidbody, kinematic ones too, moves its colliders away from wherever they were baked.
        if (!collider->isActiveAndEnabled() || collider->isTrigger || collider->attachedRigidbody()) continue;
        vertices.clear();
        indices.clear();
        collider->AppendWorldTriangles(vertices, indices);
        input.AddTriangles(vertices, indices, collider->walkable);
    }
}

bool NavMeshSystem::BuildFromScene() {
    if (const PhysicsSystem* physics = PhysicsSystem::Current())
        state_->physicsVersion = physics->staticGeometryVersion();
    NavMeshBuildInput input;
    CollectSceneGeometry(input);
    return Build(input);
}

void NavMeshSystem::AutoBuild() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    // Colliders made this frame count once the physics world has taken them in.
    if (physics) physics->SyncTransforms();
    const bool stillChanged = physics && physics->staticGeometryVersion() != state_->physicsVersion;
    if (!sourcesDirty_ && !stillChanged) return;
    sourcesDirty_ = false;
    if (physics) state_->physicsVersion = physics->staticGeometryVersion();
    NavMeshBuildInput input;
    CollectSceneGeometry(input);
    // A collider leaving and coming back, or a source switched off and on, changes nothing.
    if (navMesh_.version() != 0 && navMesh_.settings() == buildSettings && SameGeometry(input, state_->built)) return;
    state_->built = input;
    // Only the tiles the change reaches are built again, so play goes on without a long frame.
    navMesh_.Update(input, buildSettings);
}

int NavMeshSystem::agentCount() const {
    return int(std::count_if(state_->agents.begin(), state_->agents.end(), [](auto* a) { return a != nullptr; }));
}

int NavMeshSystem::pendingRequestCount() const { return int(state_->requests.size()); }

void NavMeshSystem::Register(PathAgentBase* agent) {
    if (agent->registryIndex_ >= 0) return;
    agent->registryIndex_ = int(state_->agents.size());
    state_->agents.push_back(agent);
}

void NavMeshSystem::Unregister(PathAgentBase* agent) {
    if (agent->registryIndex_ < 0) return;
    state_->agents[size_t(agent->registryIndex_)] = nullptr;
    agent->registryIndex_ = -1;
    state_->holes = true;
}

void NavMeshSystem::Register(DestinationSetter* setter) {
    if (setter->registryIndex_ >= 0) return;
    setter->registryIndex_ = int(state_->setters.size());
    state_->setters.push_back(setter);
}

void NavMeshSystem::Unregister(DestinationSetter* setter) {
    if (setter->registryIndex_ < 0) return;
    state_->setters[size_t(setter->registryIndex_)] = nullptr;
    setter->registryIndex_ = -1;
    state_->holes = true;
}

void NavMeshSystem::QueueSearch(PathAgentBase* agent) {
    if (agent->pending_) return;
    agent->pending_ = true;
    state_->PushSearch({Ref<PathAgentBase>(agent), agent->DisableEpoch()});
}

void NavMeshSystem::QueueRequest(Seeker* seeker, std::shared_ptr<Path> path,
                                 std::function<void(const Path&)> callback) {
    state_->requests.push_back(
        {Ref<Seeker>(seeker), seeker->DisableEpoch(), std::move(path), std::move(callback), Time::frameCount()});
}

void NavMeshSystem::AddBatched(Component* owner, std::function<void()> step) {
    if (!owner || !step) return;
    auto found = state_->batchedIndex.find(owner);
    if (found != state_->batchedIndex.end()) {
        // The slot may still belong to a dead owner that lived at the same address.
        state_->batched[found->second] = {Ref<Component>(owner), std::move(step)};
        if (found->second == state_->runningSlot) state_->runningSlotChanged = true;
        return;
    }
    state_->batchedIndex[owner] = state_->batched.size();
    state_->batched.push_back({Ref<Component>(owner), std::move(step)});
}

void NavMeshSystem::RemoveBatched(Component* owner) {
    auto found = state_->batchedIndex.find(owner);
    if (found == state_->batchedIndex.end()) return;
    // The slot is emptied, not erased, so a pass that is running keeps its place.
    state_->batched[found->second] = {};
    if (found->second == state_->runningSlot) state_->runningSlotChanged = true;
    state_->batchedIndex.erase(found);
    state_->batchedHoles = true;
}

void NavMeshSystem::AfterUpdate() {
    if (autoBuild) AutoBuild();
    int searches = std::max(1, maxPathSearchesPerFrame);
    AnswerRequests(searches);
    PushDestinations();
    PrepareAgents();
    RunSearches(searches);
    MoveAgents();
    RunBatched();
    CloseHoles();
}

void NavMeshSystem::AnswerRequests(int& searches) {
    // A callback may ask again, which waits for the next frame.
    State& s = *state_;
    const int frame = Time::frameCount();
    std::vector<State::Request>& waiting = s.answering;
    waiting.swap(s.requests);
    for (State::Request& r : waiting) {
        Seeker* seeker = r.seeker.Get();
        if (!seeker || seeker->DisableEpoch() != r.epoch || seeker->current_ != r.path || r.path->done) continue;
        if (r.frame >= frame || searches <= 0) {
            s.requests.push_back(std::move(r));
            continue;
        }
        --searches;
        navMesh_.CalculatePath(r.path->startPoint, r.path->endPoint, *r.path);
        if (r.callback) r.callback(*r.path);
    }
    waiting.clear();
}

void NavMeshSystem::PushDestinations() {
    State& s = *state_;
    for (size_t i = 0; i < s.setters.size(); ++i)
        if (DestinationSetter* setter = s.setters[i]) setter->Push();
}

void NavMeshSystem::PrepareAgents() {
    State& s = *state_;
    const float now = Time::time();
    for (size_t i = 0; i < s.agents.size(); ++i)
        if (PathAgentBase* agent = s.agents[i]) agent->Prepare(navMesh_, now);
}

void NavMeshSystem::RunSearches(int& searches) {
    State& s = *state_;
    const float now = Time::time();
    int steps = std::max(1, maxPathSearchStepsPerFrame);
    if (s.active.agent && (!navMesh_.pathSearchActive() || s.activeVersion != navMesh_.version())) {
        // The mesh changed under the search: it starts again on the new one.
        navMesh_.CancelPathSearch();
        s.PushSearchFront(s.active);
        s.active = {};
    }
    while (steps > 0) {
        if (!s.active.agent) {
            if (searches <= 0 || s.NoSearches()) break;
            const State::Search q = s.PopSearch();
            PathAgentBase* agent = q.agent.Get();
            if (!agent || !agent->pending_ || agent->DisableEpoch() != q.epoch) continue;
            --searches;
            if (agent->StartSearch(navMesh_, now)) continue;
            s.active = q;
            s.activeVersion = navMesh_.version();
        }
        PathAgentBase* agent = s.active.agent.Get();
        if (!agent || !agent->pending_ || agent->DisableEpoch() != s.active.epoch) {
            navMesh_.CancelPathSearch();
            s.active = {};
            continue;
        }
        int used = 0;
        const bool done = navMesh_.ContinuePathSearch(steps, used);
        steps -= std::max(used, 1);
        if (!done) break;
        s.active = {};
        agent->FinishSearch(navMesh_);
    }
}

void NavMeshSystem::MoveAgents() {
    State& s = *state_;
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < s.agents.size(); ++i)
        if (PathAgentBase* agent = s.agents[i]) agent->Move(navMesh_, dt);
}

void NavMeshSystem::RunBatched() {
    State& s = *state_;
    const size_t batchedCount = s.batched.size();
    for (size_t i = 0; i < batchedCount; ++i) {
        Component* owner = s.batched[i].owner.Get();
        if (!owner) {
            // Destroyed without removing itself: its slot is freed here.
            if (s.batched[i].step) {
                auto slot = s.batchedIndex.find(s.batched[i].owner.Unchecked());
                if (slot != s.batchedIndex.end() && slot->second == i) s.batchedIndex.erase(slot);
                s.batched[i] = {};
                s.batchedHoles = true;
            }
            continue;
        }
        if (!owner->isActiveAndEnabled()) continue;
        // Moved out for the call (a copy would allocate for a large capture), so the step may remove
        // or replace itself while it runs; it goes back unless its slot changed meanwhile.
        std::function<void()> step = std::move(s.batched[i].step);
        s.runningSlot = i;
        s.runningSlotChanged = false;
        step();
        s.runningSlot = SIZE_MAX;
        if (!s.runningSlotChanged) s.batched[i].step = std::move(step);
    }
}

void NavMeshSystem::CloseHoles() {
    State& s = *state_;
    if (s.holes) {
        // Removal during a pass leaves a hole; the holes are closed once the pass is over.
        auto compact = [](auto& list) {
            size_t w = 0;
            for (auto* item : list) {
                if (!item) continue;
                item->registryIndex_ = int(w);
                list[w++] = item;
            }
            list.resize(w);
        };
        compact(s.agents);
        compact(s.setters);
        s.holes = false;
    }
    if (s.batchedHoles) {
        std::vector<State::Batched> kept;
        kept.reserve(s.batched.size());
        s.batchedIndex.clear();
        for (auto& b : s.batched) {
            if (!b.step) continue;
            s.batchedIndex[b.owner.Unchecked()] = kept.size();
            kept.push_back(std::move(b));
        }
        s.batched.swap(kept);
        s.batchedHoles = false;
    }
}

}  // namespace engine
