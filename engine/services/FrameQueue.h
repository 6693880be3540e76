#pragma once
#include <functional>
#include <vector>

namespace engine {

// Answers a service gives on a later frame, as an outside service would: each waits a number of frames
// and runs in the frame-loop phase that drives the queue, never inside the call that queued it.
class FrameQueue {
public:
    // Runs fn after `frames` more runs of the queue (at least one).
    void Later(std::function<void()> fn, int frames = 1);
    // Counts one frame and runs what is due, in the order it was queued; answers queued meanwhile wait.
    void Run();
    // True when nothing waits.
    bool empty() const { return pending_.empty(); }
    // Drops everything that waits.
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        long due;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
    long frame_ = 0;
};

}  // namespace engine
