#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace castle {

// The wall time each frame of a run took, for the report's frame-time figures.
class FrameTimes {
public:
    // Adds the next frame's time in seconds.
    void Add(double seconds) { seconds_.push_back(seconds); }
    // {"medianMs", "p99Ms", "longestMs", "longestFrame"} (the first frame is 1); zeros before any frame.
    nlohmann::json ToJson() const;

private:
    std::vector<double> seconds_;
};

}  // namespace castle
