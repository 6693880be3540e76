#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Types.h"
#include "engine/nav/VersionedBehaviour.h"

namespace engine {

class NavMesh;
class NavMeshSystem;
struct Path;

// What every path agent shares: a destination, a route over the navmesh to it, and motion along that
// route's corners on scaled game time, its height kept on the mesh. The navigation system moves all
// agents in one loop after Update (see NavMeshSystem); the kinds differ only in how speed changes.
//
// A route is searched when a destination is first given, when the destination moves (at most once per
// repathRate), after Teleport, SearchPath or a mesh rebuild. Between the request and the answer
// pathPending() is true and the agent keeps following its old route; a long search may take more
// than one frame. When only the destination moved, the polygons of the old route are reused where
// they still lead there, and only every few times is the route searched afresh. A destination with no reachable
// floor gives an error route: the agent stands, nothing is pending, the end is not reached, and it
// tries again only once the destination (or the mesh) changes.
class PathAgentBase : public VersionedBehaviour {
public:
    // Top speed along the route, in world units per second of game time.
    float maxSpeed = 1.0f;
    // Holds the agent where it is (its route and searches go on).
    bool isStopped = false;
    // When false the agent never touches its transform; routes are still searched from where it is.
    bool canMove = true;
    // The agent stops once the rest of its route is no longer than this: the stop distance.
    float endReachedDistance = 0.2f;
    // Shortest time between two searches caused by a moving destination, in seconds of game time.
    float repathRate = 0.5f;
    // Turn the transform toward the direction of motion.
    bool updateRotation = true;
    // Turning speed in degrees per second.
    float rotationSpeed = 360.0f;
    // How far above or below the agent a destination may lie and still count as reached.
    float height = 2.0f;
    // Where the agent is going; infinite components mean nowhere.
    Vector3 destination{Mathf::Infinity};

    // A route search has been asked for and not answered yet.
    bool pathPending() const { return pending_; }
    // The agent has a route and stands within endReachedDistance of its end.
    bool reachedEndOfPath() const;
    // Nothing pending, the route's end is reached and the destination itself lies within
    // endReachedDistance across and height up or down.
    bool reachedDestination() const;
    // Length of the rest of the route; infinite without a route.
    float remainingDistance() const;
    // Motion of the last step, world units per second; zero while not moving.
    Vector3 velocity() const { return velocity_; }
    // The agent holds a route (it may already stand at its end).
    bool hasPath() const { return hasPath_; }
    // A destination is set (all of its components are finite).
    bool hasDestination() const;
    // The agent's place on the mesh as of its last step.
    Vector3 position() const { return position_; }
    // The next corner the agent walks toward (its own position without a route).
    Vector3 steeringTarget() const;
    // Why the last search failed; empty after a successful one.
    const std::string& lastError() const { return lastError_; }
    // The agent's position followed by the corners still ahead.
    void GetRemainingPath(std::vector<Vector3>& buffer) const;

    // Moves the agent at once (onto the mesh when there is floor below). With clearPath the route is
    // dropped and any pending search cancelled; either way a new route is searched at the next step.
    void Teleport(const Vector3& newPosition, bool clearPath = true);
    // Asks for a fresh route to the destination; answered in the next navigation phase.
    void SearchPath();
    // Follows the given waypoints instead (their last one becomes the destination); an error or empty
    // path drops the current route.
    void SetPath(const Path& path);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Speed for the next step, given the current one, the distance left before stopping and whether
    // the agent must hold (stopped, no route, or nothing left to go).
    virtual float NextSpeed(float currentSpeed, float distanceToStop, bool hold, float deltaTime) const = 0;

private:
    friend class NavMeshSystem;
    void Prepare(const NavMesh& mesh, float now);
    bool WantsSearch(float now) const;
    // Settles the search at once when it can (no destination, off the mesh, old corridor reused, an
    // error), else starts the mesh's spread-out search and returns false.
    bool StartSearch(NavMesh& mesh, float now);
    // Takes the answer of the search StartSearch started.
    void FinishSearch(NavMesh& mesh);
    bool ReuseCorridor(const NavMesh& mesh);
    void Fail(const std::string& why);
    void Move(const NavMesh& mesh, float deltaTime);
    void Locate(const NavMesh& mesh, const Vector3& at);
    void Adopt(const std::vector<Vector3>& corners);
    void DropPath();
    float DistanceLeft() const;

    NavMeshSystem* system_ = nullptr;
    int registryIndex_ = -1;
    std::vector<Vector3> corners_;
    std::vector<float> lengthAfter_;  // route length from each corner to the end
    // The polygons the route crosses and the point it ends on, while they fit the mesh of that version.
    std::vector<uint64_t> corridor_;
    Vector3 corridorEnd_{0.0f};
    uint64_t corridorMeshVersion_ = 0;
    int corridorReuses_ = 0;
    size_t next_ = 0;
    bool hasPath_ = false;
    bool failed_ = false;
    bool pending_ = false;
    bool requested_ = false;
    bool movedOutside_ = false;
    bool searched_ = false;
    bool located_ = false;
    Vector3 searchedDestination_{0.0f};
    float lastSearchTime_ = 0.0f;
    uint64_t searchedMeshVersion_ = 0;
    uint64_t meshVersion_ = 0;
    uint64_t poly_ = 0;
    Vector3 position_{0.0f};
    Vector3 lastWritten_{0.0f};
    Vector3 velocity_{0.0f};
    float speed_ = 0.0f;
    std::string lastError_;
};

}  // namespace engine
