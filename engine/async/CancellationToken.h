#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/TaskCore.h"

namespace engine {

namespace detail {
// Shared by a source and its tokens: the flag and the waits to end when it is raised.
struct CancelState {
    struct Entry {
        CoreRef core;
        uint32_t waitId;
    };
    bool canceled = false;
    std::vector<Entry> waiters;
    size_t pruneAt = 16;

    void Register(TaskCore* core, uint32_t waitId);
    void Cancel();
};
}  // namespace detail

// Read side of a cancellation source; a default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

    // A token that never cancels.
    static CancellationToken None() { return {}; }
    // True once the source was cancelled.
    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    // False for a token with no source behind it.
    bool CanBeCanceled() const { return state_ != nullptr; }

    const std::shared_ptr<detail::CancelState>& State() const { return state_; }

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
