#include "engine/async/CancellationTokenSource.h"

#include <algorithm>

namespace engine {

namespace detail {

void CancelState::Register(TaskCore* core, uint32_t waitId) {
    // A long-lived source sees many short waits; drop the finished ones now and then.
    if (waiters.size() >= pruneAt) {
        std::erase_if(waiters, [](const Entry& e) { return !e.core->waiting || e.core->waitId != e.waitId; });
        pruneAt = std::max<size_t>(16, waiters.size() * 2);
    }
    waiters.push_back({CoreRef(core), waitId});
}

void CancelState::Cancel() {
    if (canceled) return;
    canceled = true;
    std::vector<Entry> list;
    list.swap(waiters);
    for (auto& e : list) EndWait(e.core.get(), e.waitId, TaskStatus::Canceled);
}

}  // namespace detail

void CancellationTokenSource::Cancel() { state_->Cancel(); }

}  // namespace engine
