#include "engine/nav/Seeker.h"

#include "engine/core/Debug.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

std::shared_ptr<const Path> Seeker::StartPath(const Vector3& start, const Vector3& end, Callback callback) {
    CancelCurrentPathRequest();
    auto path = std::make_shared<Path>();
    path->startPoint = start;
    path->endPoint = end;
    current_ = path;
    NavMeshSystem* system = NavMeshSystem::Get();
    if (!system || !isActiveAndEnabled()) {
        // With nothing to answer it the request fails at once; the callback is not run, since it may
        // only ever run on a later frame.
        path->done = true;
        path->error = true;
        path->errorLog = system ? "The seeker is not active" : "No navigation system is running";
        Debug::LogWarning("Seeker: " + path->errorLog);
        return path;
    }
    system->QueueRequest(this, path, std::move(callback));
    return path;
}

bool Seeker::IsDone() const { return !current_ || current_->done; }

void Seeker::CancelCurrentPathRequest() {
    if (!current_ || current_->done) return;
    current_->done = true;
    current_->error = true;
    current_->errorLog = "The request was cancelled";
}

void Seeker::OnDisable() { CancelCurrentPathRequest(); }

}  // namespace engine
