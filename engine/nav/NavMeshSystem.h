#pragma once
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class Component;
class PathAgentBase;
class DestinationSetter;
class Seeker;
struct Path;

// The engine's navigation service: owns the current navmesh and drives every agent, destination
// setter, path request and batched step in one pass of the after-update phase (after every Update,
// before LateUpdate), in this order: path requests from earlier frames are answered, destination
// setters push their targets, agents that need a route search it (within a budget per frame, long
// searches going on in the next frame), agents move, batched steps run.
class NavMeshSystem final : public EngineSystem {
public:
    NavMeshSystem();
    ~NavMeshSystem() override;

    // The current engine's navigation system, or null when the engine runs without one.
    static NavMeshSystem* Get();

    // The current mesh; rebuilt in place, so a reference to it stays good.
    NavMesh& navMesh() { return navMesh_; }
    const NavMesh& navMesh() const { return navMesh_; }

    // Settings used by Build and BuildFromScene.
    NavMeshBuildSettings buildSettings;
    // Rebuild from the scene at the next navigation phase whenever a NavMeshSource was enabled or
    // disabled, or a still collider entered or left the physics world (and the geometry really changed);
    // only the tiles whose geometry changed are built again.
    bool autoBuild = true;
    // Route searches (agents and requests together) started per frame; the rest wait, their paths pending.
    int maxPathSearchesPerFrame = 128;
    // Polygon expansions agents' route searches may take per frame, together; a search that needs more
    // goes on in the next frame, so many agents searching at once spread over frames.
    int maxPathSearchStepsPerFrame = 1024;

    // Rebuilds the mesh from the given geometry; agents look for new routes afterwards.
    bool Build(const NavMeshBuildInput& input);
    // Gathers the scene's geometry (see CollectSceneGeometry) and rebuilds from it.
    bool BuildFromScene();
    // In world space: every active NavMeshSource, and every enabled collider of an active object that
    // no rigidbody carries (kinematic bodies move too): walkable ones as ground, solid ones as
    // obstacles. Triggers are left out.
    void CollectSceneGeometry(NavMeshBuildInput& input) const;

    // Agents currently driven.
    int agentCount() const;
    // Route requests waiting for an answer.
    int pendingRequestCount() const;

    // The navigation pass of the frame (see the class comment).
    void AfterUpdate() override;

private:
    friend class PathAgentBase;
    friend class DestinationSetter;
    friend class Seeker;
    friend class BatchedUpdate;
    friend class NavMeshSource;

    void Register(PathAgentBase* agent);
    void Unregister(PathAgentBase* agent);
    void Register(DestinationSetter* setter);
    void Unregister(DestinationSetter* setter);
    void QueueSearch(PathAgentBase* agent);
    void QueueRequest(Seeker* seeker, std::shared_ptr<Path> path, std::function<void(const Path&)> callback);
    void AddBatched(Component* owner, std::function<void()> step);
    void RemoveBatched(Component* owner);
    void MarkSourcesDirty() { sourcesDirty_ = true; }
    void AutoBuild();
    // The stages of the navigation pass, in order.
    void AnswerRequests(int& searches);
    void PushDestinations();
    void PrepareAgents();
    void RunSearches(int& searches);
    void MoveAgents();
    void RunBatched();
    void CloseHoles();

    NavMesh navMesh_;
    bool sourcesDirty_ = false;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
