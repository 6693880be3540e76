/*
 * Shortens a count by dividing it by a thousand, a million or a billion, then lets Trimmed round
 * the result and build the text from integers.
 */
#include "game/ui/NumberFormatter.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// The value with at most `decimals` decimals, rounded half away from zero, trailing zeros dropped.
std::string Trimmed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const long long scaled = std::llround(double(value) * scale);
    std::string digits = std::to_string(scaled / static_cast<long long>(scale));
    long long fraction = scaled % static_cast<long long>(scale);
    if (fraction == 0) return digits;
    std::string tail = std::to_string(fraction);
    // to_string loses leading zeros: 1.05 scales to 105, whose fraction 5 must be padded to "05"
    // or it would read as 1.5.
    tail.insert(0, size_t(decimals) - tail.size(), '0');
    while (!tail.empty() && tail.back() == '0') tail.pop_back();
    return digits + "." + tail;
}

}  // namespace

std::string NumberFormatter::FormatNumber(int32_t number) {
    // Negative numbers also return here, so Trimmed only gets positive values.
    if (number <= 999) return std::to_string(number);
    float value;
    const char* suffix;
    if (number <= 999999) {
        value = float(number) / 1000.0f;
        suffix = "k";
    } else if (number <= 999999999) {
        value = float(number) / 1000000.0f;
        suffix = "m";
    } else {
        value = float(number) / 1000000000.0f;
        suffix = "b";
    }
    // 1234 becomes 1.234 and shows as "1.23k", while 12345 becomes 12.345 and shows as "12.3k".
    return Trimmed(value, value < 10.0f ? 2 : 1) + suffix;
}

}  // namespace game
