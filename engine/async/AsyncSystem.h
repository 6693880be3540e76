#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/TaskCore.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

// Drives the engine's tasks and routines: next-frame waits and delays after Update, end-of-frame
// waits before drawing, fixed-update waits after each fixed step. Owns every suspended coroutine frame
// of its engine and destroys them (never resuming them) when the engine goes away.
class AsyncSystem final : public EngineSystem {
public:
    explicit AsyncSystem(Engine& engine);
    ~AsyncSystem() override;
    AsyncSystem(const AsyncSystem&) = delete;
    AsyncSystem& operator=(const AsyncSystem&) = delete;

    // The system of the current engine, or null.
    static AsyncSystem* Find();

    void FixedStep(float fixedDeltaTime) override;
    void AfterUpdate() override;
    void EndOfFrame() override;

    // Coroutine frames alive in this engine (waiting, running or not yet started).
    size_t LiveFrameCount() const { return liveFrames_; }
    // Stops every routine started on the owner.
    void StopRoutinesOf(const Object* owner);

    // Used by the task machinery.
    bool ShuttingDown() const { return shuttingDown_; }
    void Link(detail::TaskCore* core);
    void Unlink(detail::TaskCore* core);
    void Track(detail::TaskCore* core);
    void Enqueue(detail::WaitKind kind, detail::TaskCore* core, uint32_t waitId, double seconds);

private:
    struct Waiter {
        detail::CoreRef core;
        uint32_t waitId;
        int frame;
    };
    struct Timer {
        detail::CoreRef core;
        uint32_t waitId;
        int frame;
        double due;
        bool unscaled;
    };

    void Sweep();
    static void ResumeAll(std::vector<Waiter>& queue, std::vector<Waiter>& scratch);

    Engine& engine_;
    bool shuttingDown_ = false;
    detail::TaskCore* head_ = nullptr;
    size_t liveFrames_ = 0;
    std::vector<Waiter> nextFrame_, endOfFrame_, fixed_;
    std::vector<Timer> timers_;
    std::vector<detail::CoreRef> owned_;
    std::vector<Waiter> waitScratch_;
    std::vector<Timer> timerScratch_;
    std::vector<detail::CoreRef> sweepScratch_;
};

}  // namespace engine
