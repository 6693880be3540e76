#pragma once
#include <string>

namespace engine {

// The reward a rewarded ad says the player earned.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace engine
