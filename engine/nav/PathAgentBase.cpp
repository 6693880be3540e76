#include "engine/nav/PathAgentBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/Path.h"

namespace engine {

namespace {

// Below this the agent counts as standing on a point.
constexpr float kArrive = 1e-3f;
// A destination that moved less than this is the same destination.
constexpr float kSameDestination = 1e-2f;
// Slack on the reached-destination test, for a destination a hair off the mesh.
constexpr float kReachSlack = 1e-2f;
// Further than this from where a step meant to go, the surface walk is replaced by a fresh lookup.
constexpr float kStrayLimit = 0.05f;
// A moved destination the old corridor's end cannot walk to within this is searched for afresh.
constexpr float kCorridorSlack = 0.05f;
// Reused corridors drift from the shortest route; after this many the route is searched afresh.
constexpr int kMaxCorridorReuses = 8;

// Searches work in these rather than in fresh lists, so a search in play allocates nothing once they
// have grown to the routes the mesh gives.
struct SearchScratch {
    Path path;
    std::vector<uint64_t> corridor;
    std::vector<Vector3> corners;
};
SearchScratch& Scratch() {
    thread_local SearchScratch scratch;
    return scratch;
}

float Across(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool PathAgentBase::hasDestination() const {
    return std::isfinite(destination.x) && std::isfinite(destination.y) && std::isfinite(destination.z);
}

float PathAgentBase::DistanceLeft() const {
    if (!hasPath_ || corners_.empty()) return Mathf::Infinity;
    return Across(position_, corners_[next_]) + lengthAfter_[next_];
}

float PathAgentBase::remainingDistance() const { return DistanceLeft(); }

bool PathAgentBase::reachedEndOfPath() const { return hasPath_ && DistanceLeft() <= endReachedDistance + kArrive; }

bool PathAgentBase::reachedDestination() const {
    if (pending_ || !hasDestination() || !reachedEndOfPath()) return false;
    return Across(position_, destination) <= endReachedDistance + kReachSlack &&
           std::abs(position_.y - destination.y) <= height;
}

Vector3 PathAgentBase::steeringTarget() const { return hasPath_ ? corners_[next_] : position_; }

void PathAgentBase::GetRemainingPath(std::vector<Vector3>& buffer) const {
    buffer.clear();
    buffer.push_back(position_);
    if (!hasPath_) return;
    buffer.insert(buffer.end(), corners_.begin() + long(next_), corners_.end());
}

void PathAgentBase::Awake() {
    VersionedBehaviour::Awake();
    position_ = lastWritten_ = transform()->position();
}

void PathAgentBase::OnEnable() {
    // Wherever the transform went while the agent was off, it is looked up again at the next step.
    located_ = false;
    system_ = NavMeshSystem::Get();
    if (system_) system_->Register(this);
}

void PathAgentBase::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
    pending_ = false;
    // A pooled agent coming back searches afresh, as it did the first time.
    corridor_.clear();
    corridorReuses_ = 0;
    velocity_ = Vector3(0.0f);
    speed_ = 0.0f;
}

void PathAgentBase::DropPath() {
    corners_.clear();
    lengthAfter_.clear();
    corridor_.clear();
    corridorReuses_ = 0;
    next_ = 0;
    hasPath_ = false;
}

void PathAgentBase::Adopt(const std::vector<Vector3>& corners) {
    corners_ = corners;
    lengthAfter_.assign(corners_.size(), 0.0f);
    for (size_t i = corners_.size(); i-- > 1;)
        lengthAfter_[i - 1] = lengthAfter_[i] + Across(corners_[i - 1], corners_[i]);
    next_ = 0;
    while (next_ + 1 < corners_.size() && Across(position_, corners_[next_]) < kArrive) ++next_;
    hasPath_ = !corners_.empty();
}

void PathAgentBase::Locate(const NavMesh& mesh, const Vector3& at) {
    meshVersion_ = mesh.version();
    Vector3 onMesh;
    NavMesh::PolyId poly = 0;
    located_ = mesh.FindNearest(at, mesh.queryExtents, onMesh, poly);
    poly_ = poly;
    position_ = located_ ? onMesh : at;
    if (located_ && canMove) {
        transform()->SetPosition(position_);
        lastWritten_ = position_;
    } else {
        lastWritten_ = at;
    }
}

void PathAgentBase::Teleport(const Vector3& newPosition, bool clearPath) {
    NavMeshSystem* system = system_ ? system_ : NavMeshSystem::Get();
    Vector3 target = newPosition;
    located_ = false;
    if (system) {
        const NavMesh& mesh = system->navMesh();
        meshVersion_ = mesh.version();
        Vector3 onMesh;
        NavMesh::PolyId poly = 0;
        if (mesh.FindNearest(newPosition, mesh.queryExtents, onMesh, poly)) {
            target = onMesh;
            poly_ = poly;
            located_ = true;
        }
    }
    transform()->SetPosition(target);
    position_ = lastWritten_ = target;
    velocity_ = Vector3(0.0f);
    speed_ = 0.0f;
    movedOutside_ = false;
    if (clearPath) {
        DropPath();
        failed_ = false;
        lastError_.clear();
        pending_ = false;
    } else if (hasPath_) {
        Adopt(std::vector<Vector3>(corners_.begin() + long(next_), corners_.end()));
        corridor_.clear();
    }
    requested_ = hasDestination();
}

void PathAgentBase::SearchPath() {
    if (!hasDestination()) return;
    requested_ = true;
    if (system_) system_->QueueSearch(this);
}

void PathAgentBase::SetPath(const Path& path) {
    pending_ = false;
    requested_ = false;
    movedOutside_ = false;
    searched_ = true;
    lastSearchTime_ = Time::time();
    if (NavMeshSystem* system = system_ ? system_ : NavMeshSystem::Get())
        searchedMeshVersion_ = system->navMesh().version();
    if (path.error || path.vectorPath.empty()) {
        DropPath();
        failed_ = path.error;
        lastError_ = path.errorLog;
        searchedDestination_ = destination;
        return;
    }
    failed_ = false;
    lastError_.clear();
    destination = path.vectorPath.back();
    searchedDestination_ = destination;
    Adopt(path.vectorPath);
    corridor_.clear();
}

void PathAgentBase::Prepare(const NavMesh& mesh, float now) {
    const Vector3 at = transform()->position();
    if (meshVersion_ != mesh.version()) {
        Locate(mesh, at);
    } else if (!located_ || Distance(at, lastWritten_) > kArrive) {
        // Something else moved the transform: carry on from there, with a fresh route in due course.
        const bool outside = located_ || Distance(at, lastWritten_) > kArrive;
        Locate(mesh, at);
        if (outside && hasPath_) movedOutside_ = true;
    }
    if (!pending_ && WantsSearch(now)) system_->QueueSearch(this);
}

bool PathAgentBase::WantsSearch(float now) const {
    if (!hasDestination()) return false;
    if (requested_ || !searched_ || searchedMeshVersion_ != meshVersion_) return true;
    const bool moved = Distance(destination, searchedDestination_) > kSameDestination;
    if (!moved && !movedOutside_) return false;
    if (!hasPath_ && !failed_) return true;
    return now - lastSearchTime_ >= repathRate;
}

void PathAgentBase::Fail(const std::string& why) {
    DropPath();
    failed_ = true;
    lastError_ = why;
}

bool PathAgentBase::StartSearch(NavMesh& mesh, float now) {
    // Only a destination that moved on an unchanged mesh lets the old corridor serve.
    const bool reusable = !requested_ && !movedOutside_ && searched_ && hasPath_ && !failed_ && !corridor_.empty() &&
                          corridorMeshVersion_ == mesh.version() && corridorReuses_ < kMaxCorridorReuses;
    requested_ = false;
    movedOutside_ = false;
    searched_ = true;
    lastSearchTime_ = now;
    searchedDestination_ = destination;
    searchedMeshVersion_ = mesh.version();
    pending_ = false;
    if (!hasDestination()) return true;
    if (!located_) {
        Fail(mesh.IsEmpty() ? "No navmesh has been built" : "The agent is not on the navmesh");
        return true;
    }
    if (reusable && ReuseCorridor(mesh)) return true;
    Path& path = Scratch().path;
    if (!mesh.BeginPathSearch(position_, destination, path)) {
        Fail(path.errorLog);
        return true;
    }
    pending_ = true;
    return false;
}

void PathAgentBase::FinishSearch(NavMesh& mesh) {
    pending_ = false;
    SearchScratch& scratch = Scratch();
    Path& path = scratch.path;
    path.error = false;
    path.errorLog.clear();
    path.vectorPath.clear();
    std::vector<uint64_t>& corridor = scratch.corridor;
    corridor.clear();
    if (!mesh.FinishPathSearch(path, &corridor)) {
        Fail(path.errorLog);
        return;
    }
    failed_ = false;
    lastError_.clear();
    // A search that took some frames started where the agent was then; it goes on from where it is now.
    std::vector<Vector3>& corners = scratch.corners;
    const auto at = std::find(corridor.begin(), corridor.end(), poly_);
    if (at != corridor.begin() && at != corridor.end()) {
        corridor.erase(corridor.begin(), at);
        if (mesh.CornersAlong(position_, path.vectorPath.back(), corridor, corners)) path.vectorPath.swap(corners);
    }
    corridorEnd_ = path.vectorPath.back();
    corridor_.swap(corridor);
    corridorMeshVersion_ = mesh.version();
    corridorReuses_ = 0;
    Adopt(path.vectorPath);
}

bool PathAgentBase::ReuseCorridor(const NavMesh& mesh) {
    const auto at = std::find(corridor_.begin(), corridor_.end(), poly_);
    if (at == corridor_.end()) return false;
    Vector3 end;
    NavMesh::PolyId endPoly = 0;
    if (!mesh.FindNearest(destination, mesh.queryExtents, end, endPoly)) return false;
    SearchScratch& scratch = Scratch();
    std::vector<uint64_t>& corridor = scratch.corridor;
    corridor.assign(at, corridor_.end());
    const auto endAt = std::find(corridor.begin(), corridor.end(), endPoly);
    if (endAt != corridor.end())
        corridor.erase(endAt + 1, corridor.end());
    else if (!mesh.MoveCorridorEnd(corridor, corridorEnd_, end, kCorridorSlack))
        return false;
    std::vector<Vector3>& corners = scratch.corners;
    if (!mesh.CornersAlong(position_, end, corridor, corners)) return false;
    corridor_.swap(corridor);
    corridorEnd_ = corners.back();
    ++corridorReuses_;
    failed_ = false;
    lastError_.clear();
    Adopt(corners);
    return true;
}

void PathAgentBase::Move(const NavMesh& mesh, float deltaTime) {
    velocity_ = Vector3(0.0f);
    if (!located_ || !canMove) {
        speed_ = 0.0f;
        return;
    }
    const float toStop = hasPath_ ? std::max(0.0f, DistanceLeft() - endReachedDistance) : 0.0f;
    const bool hold = isStopped || !hasPath_ || toStop <= kArrive;
    speed_ = std::max(0.0f, NextSpeed(speed_, toStop, hold, deltaTime));
    const float step = std::min(speed_ * deltaTime, toStop);
    if (step <= 0.0f || deltaTime <= 0.0f) {
        if (hold && toStop <= kArrive) speed_ = 0.0f;
        return;
    }

    // Walk the corners by the step, across as many as it covers.
    Vector3 goal = position_;
    float left = step;
    while (left > 0.0f) {
        const Vector3& corner = corners_[next_];
        const float d = Across(goal, corner);
        if (d <= left) {
            goal = corner;
            left -= d;
            if (next_ + 1 >= corners_.size()) break;
            ++next_;
        } else {
            goal += (corner - goal) * (left / d);
            left = 0.0f;
        }
    }

    Vector3 reached;
    NavMesh::PolyId poly = 0;
    const bool walked = mesh.MoveAlongSurface(poly_, position_, goal, reached, poly);
    if (!walked || Across(reached, goal) > kStrayLimit) {
        // The straight walk clipped a corner the route goes round; the route point itself is on the mesh.
        Vector3 onMesh;
        NavMesh::PolyId under = 0;
        const Vector3 around(kStrayLimit * 2.0f, mesh.queryExtents.y, kStrayLimit * 2.0f);
        if (mesh.FindNearest(goal, around, onMesh, under)) {
            reached = onMesh;
            poly = under;
        } else if (!walked) {
            located_ = false;
            return;
        }
    }
    if (goal == corners_.back() && Across(reached, goal) <= kStrayLimit) {
        // Arrived: stand on the end itself, so nothing at all is left of the route.
        reached.x = goal.x;
        reached.z = goal.z;
    }
    velocity_ = (reached - position_) / deltaTime;
    position_ = reached;
    poly_ = poly;
    Transform* t = transform();
    t->SetPosition(position_);
    lastWritten_ = position_;
    if (updateRotation) {
        const Vector3 flat(velocity_.x, 0.0f, velocity_.z);
        if (SqrMagnitude(flat) > 1e-8f)
            t->SetRotation(RotateTowards(t->rotation(), LookRotation(flat), rotationSpeed * deltaTime));
    }
}

}  // namespace engine
