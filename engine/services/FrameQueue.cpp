#include "engine/services/FrameQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

void FrameQueue::Later(std::function<void()> fn, int frames) {
    pending_.push_back({Time::frameCount() + std::max(1, frames), std::move(fn)});
}

void FrameQueue::Run() {
    const int frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    // Stable, so answers of one frame keep the order they were queued in.
    auto split =
        std::stable_partition(pending_.begin(), pending_.end(), [frame](const Pending& p) { return p.due > frame; });
    for (auto it = split; it != pending_.end(); ++it) due.push_back(std::move(it->fn));
    pending_.erase(split, pending_.end());
    for (auto& fn : due) fn();
}

}  // namespace engine
