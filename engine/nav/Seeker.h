#pragma once
#include <functional>
#include <memory>

#include "engine/core/Types.h"
#include "engine/nav/Path.h"
#include "engine/nav/VersionedBehaviour.h"

namespace engine {

// Asks for routes between two points. Each answer comes on a later frame, in the navigation phase,
// through the request's callback; a new request cancels the one still waiting (whose callback then
// never runs), and so does disabling the component.
class Seeker : public VersionedBehaviour {
public:
    // Called with the finished route: its waypoints, or its error flag and text.
    using Callback = std::function<void(const Path&)>;

    // Queues a route from start to end; the returned path fills in when the answer comes.
    std::shared_ptr<const Path> StartPath(const Vector3& start, const Vector3& end, Callback callback = {});
    // No request is waiting for its answer.
    bool IsDone() const;
    // Drops the waiting request, if any, without calling back.
    void CancelCurrentPathRequest();
    // The last request made, answered or not.
    std::shared_ptr<const Path> GetCurrentPath() const { return current_; }

protected:
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    std::shared_ptr<Path> current_;
};

}  // namespace engine
