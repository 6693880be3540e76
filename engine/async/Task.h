#pragma once
#include <concepts>
#include <coroutine>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/TaskCore.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// The end of every task and routine body: the frame is freed and the waiters are told.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        FinishFrame(h, h.promise().core.get());
    }
    void await_resume() const noexcept {}
};

// Promise part shared by tasks and routines: ties the frame to its core and the engine's AsyncSystem.
class PromiseBase {
public:
    explicit PromiseBase(TaskCore* c) : core(c) {}
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    void unhandled_exception() { RecordException(core.get()); }
    FinalAwaiter final_suspend() const noexcept { return {}; }

    CoreRef core;

protected:
    // Called once the frame exists; a lazy frame waits for someone to start it.
    void Attach(std::coroutine_handle<> frame, bool lazy);
};

// Any coroutine of this library (task or routine) can await the library's awaitables.
template <typename P>
concept AsyncPromise = std::derived_from<P, PromiseBase>;

// co_await on a task: goes on with its result, or ends the awaiting coroutine the way the task ended.
template <typename T>
struct TaskAwaiter {
    CoreRef child;

    bool await_ready() const noexcept { return !child || child->status == TaskStatus::Succeeded; }
    template <AsyncPromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return AwaitCore(h.promise().core.get(), child.get(), false);
    }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>) {
            if (!child) return T{};
            return *static_cast<ValueCore<T>&>(*child).value;
        }
    }
};

template <typename T>
class TaskPromise;

// A continuation takes the antecedent's result, or nothing.
template <typename T, typename F>
struct TakesResultOf : std::is_invocable<F, const T&> {};
template <typename F>
struct TakesResultOf<void, F> : std::false_type {};
template <typename T, typename F>
constexpr bool TakesResult = TakesResultOf<T, F>::value;

template <typename T, typename F, bool = TakesResult<T, F>>
struct ContinuationResult {
    using type = std::invoke_result_t<F>;
};
template <typename T, typename F>
struct ContinuationResult<T, F, true> {
    using type = std::invoke_result_t<F, const T&>;
};

template <typename T, typename F>
Task<typename ContinuationResult<T, F>::type> ContinueWithBody(Task<T> antecedent, F fn);

}  // namespace detail

// What every task handle offers whatever its result type. Handles are shared: copies see one task.
class TaskBase {
public:
    TaskBase() = default;
    explicit TaskBase(detail::CoreRef core) : core_(std::move(core)) {}

    // An empty handle reads as a task that already succeeded.
    TaskStatus Status() const { return core_ ? core_->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // The message of the exception that faulted the task, or empty.
    const std::string& Error() const;

    // Lets the task run on with nobody waiting; faults are logged where they happen.
    void Forget() const {}
    // Binds the rest of the task to the owner: once it is destroyed (or if it is null), no later step
    // runs and the frame is destroyed. Tasks it is waiting on share the binding.
    void Forget(Object* owner) const;

    const detail::CoreRef& Core() const { return core_; }

protected:
    detail::CoreRef core_;
};

// A coroutine task with a result: starts at once, runs until its first wait, resumes on the main loop.
template <typename T>
class Task : public TaskBase {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(detail::CoreRef core) : TaskBase(std::move(core)) {}

    // A task that already succeeded with the value.
    static Task FromResult(T value) {
        auto* core = new detail::ValueCore<T>();
        detail::CoreRef ref(core);
        core->value.emplace(std::move(value));
        detail::Complete(core, TaskStatus::Succeeded);
        return Task(ref);
    }
    // A task that already ended as Canceled.
    static Task FromCanceled() {
        detail::CoreRef ref(new detail::ValueCore<T>());
        detail::Complete(ref.get(), TaskStatus::Canceled);
        return Task(ref);
    }

    // The value of a succeeded task; only valid when IsSucceeded().
    const T& Result() const { return static_cast<detail::ValueCore<T>&>(*core_).value.value(); }

    // A task that runs fn(result) (or fn()) after this one succeeds; it ends as Canceled or Faulted when this one does.
    template <typename F>
    auto ContinueWith(F fn) const {
        return detail::ContinueWithBody<T, F>(*this, std::move(fn));
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return {core_}; }
};

// A coroutine task without a result (written Task<>).
template <>
class Task<void> : public TaskBase {
public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;
    explicit Task(detail::CoreRef core) : TaskBase(std::move(core)) {}
    // Any task viewed without its result.
    template <typename U>
    requires(!std::is_void_v<U>) Task(const Task<U>& other) : TaskBase(other.Core()) {}

    // A task that already succeeded.
    static Task CompletedTask() {
        detail::CoreRef ref(new detail::TaskCore());
        detail::Complete(ref.get(), TaskStatus::Succeeded);
        return Task(ref);
    }
    // A task that already ended as Canceled.
    static Task FromCanceled() {
        detail::CoreRef ref(new detail::TaskCore());
        detail::Complete(ref.get(), TaskStatus::Canceled);
        return Task(ref);
    }

    // A task that runs fn() after this one succeeds; it ends as Canceled or Faulted when this one does.
    template <typename F>
    auto ContinueWith(F fn) const {
        return detail::ContinueWithBody<void, F>(*this, std::move(fn));
    }

    detail::TaskAwaiter<void> operator co_await() const noexcept { return {core_}; }
};

namespace detail {

template <typename T>
class TaskPromise final : public PromiseBase {
public:
    TaskPromise() : PromiseBase(new ValueCore<T>()) {}
    Task<T> get_return_object() {
        Attach(std::coroutine_handle<TaskPromise>::from_promise(*this), false);
        return Task<T>(core);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    template <typename U = T>
    void return_value(U&& value) {
        static_cast<ValueCore<T>&>(*core).value.emplace(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> final : public PromiseBase {
public:
    TaskPromise() : PromiseBase(new TaskCore()) {}
    Task<void> get_return_object() {
        Attach(std::coroutine_handle<TaskPromise>::from_promise(*this), false);
        return Task<void>(core);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
};

template <typename T, typename F>
Task<typename ContinuationResult<T, F>::type> ContinueWithBody(Task<T> antecedent, F fn) {
    using R = typename ContinuationResult<T, F>::type;
    if constexpr (!TakesResult<T, F>) {
        co_await antecedent;
        if constexpr (std::is_void_v<R>) {
            fn();
        } else {
            co_return fn();
        }
    } else {
        const T value = co_await antecedent;
        if constexpr (std::is_void_v<R>) {
            fn(value);
        } else {
            co_return fn(value);
        }
    }
}

}  // namespace detail
}  // namespace engine
