/*
 * Checks how whole numbers are shortened to text with a k, m or b suffix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/ui/NumberFormatter.h"

namespace {

// Abbreviated values keep three significant digits and drop trailing zeros. The suffix is chosen
// before rounding, so 999999 gives "1000k", not "1m". Negative numbers stay written out.
TEST(NumberFormatter, AbbreviatesWithTheDecimalsItsSizeAllows) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
        {1000, "1k"},
        {1500, "1.5k"},
        {1234, "1.23k"},
        {9999, "10k"},
        {12345, "12.3k"},
        {100000, "100k"},
        {999999, "1000k"},
        {1000000, "1m"},
        {2500000, "2.5m"},
        {999999999, "1000m"},
        {2147483647, "2.15b"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::NumberFormatter::FormatNumber(c.number), c.text) << c.number;
}

}  // namespace
