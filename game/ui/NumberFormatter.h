#pragma once
#include <cstdint>
#include <string>

namespace game {

// The short number form every counter shows: plain up to 999, then k, m and b.
class NumberFormatter {
public:
    // "999", "1.5k", "12.3k", "2.15b": up to two decimals below 10, one from 10, trailing zeros dropped.
    static std::string FormatNumber(int32_t number);
};

}  // namespace game
