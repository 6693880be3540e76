#pragma once
#include <string>
#include <utility>

#include "engine/async/Task.h"

namespace engine {

// A task settled by hand, for results that arrive from a callback (a service answer, a UI choice).
template <typename T = void>
class TaskCompletionSource {
public:
    using Core = std::conditional_t<std::is_void_v<T>, detail::TaskCore, detail::ValueCore<T>>;

    TaskCompletionSource() : core_(new Core()) {}

    // The task that waits for this source.
    Task<T> GetTask() const { return Task<T>(core_); }

    // Succeeds the task (with the value); false when it had already settled.
    template <typename... V>
    bool TrySetResult(V&&... value) {
        if (core_->Done()) return false;
        if constexpr (!std::is_void_v<T>) static_cast<Core&>(*core_).value.emplace(std::forward<V>(value)...);
        detail::Complete(core_.get(), TaskStatus::Succeeded);
        return true;
    }
    // Ends the task as Canceled; false when it had already settled.
    bool TrySetCanceled() {
        if (core_->Done()) return false;
        detail::Complete(core_.get(), TaskStatus::Canceled);
        return true;
    }
    // Faults the task with the message (logged as an error); false when it had already settled.
    bool TrySetError(const std::string& message) {
        if (core_->Done()) return false;
        detail::LogFault(message);
        detail::Complete(core_.get(), TaskStatus::Faulted, message);
        return true;
    }

private:
    detail::CoreRef core_;
};

}  // namespace engine
