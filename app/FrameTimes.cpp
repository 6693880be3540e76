#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace castle {

nlohmann::json FrameTimes::ToJson() const {
    nlohmann::json out = {{"medianMs", 0.0}, {"p99Ms", 0.0}, {"longestMs", 0.0}, {"longestFrame", 0}};
    if (seconds_.empty()) return out;
    const auto longest = std::max_element(seconds_.begin(), seconds_.end());
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least that share of the frames did not exceed.
    const auto rank = [&](double share) {
        const size_t n = sorted.size();
        const size_t index = size_t(std::ceil(share * double(n)));
        return sorted[std::clamp<size_t>(index, 1, n) - 1];
    };
    out["medianMs"] = rank(0.5) * 1000.0;
    out["p99Ms"] = rank(0.99) * 1000.0;
    out["longestMs"] = *longest * 1000.0;
    out["longestFrame"] = int(longest - seconds_.begin()) + 1;
    return out;
}

}  // namespace castle
