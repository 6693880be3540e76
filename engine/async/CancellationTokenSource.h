#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"

namespace engine {

// Cancels the waits that were given its token. Copies share the same source.
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

    // The token to hand to waits and tasks.
    CancellationToken Token() const { return CancellationToken(state_); }
    // Raises the flag; every coroutine now waiting with the token ends as Canceled, never resumed.
    void Cancel();
    bool IsCancellationRequested() const { return state_->canceled; }

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
