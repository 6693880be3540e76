#pragma once
#include <functional>
#include <vector>

namespace engine {

// Answers a service gives on a later frame, as an outside service would: each waits a number of frames
// after the one it was queued in and runs in the frame-loop phase that drives the queue.
class FrameQueue {
public:
    // Runs fn in the frame `frames` after this one (at least the next).
    void Later(std::function<void()> fn, int frames = 1);
    // Runs what is due by this frame, in the order it was queued; answers queued meanwhile wait.
    void Run();
    // True when nothing waits.
    bool empty() const { return pending_.empty(); }
    // Drops everything that waits.
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        int due;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
