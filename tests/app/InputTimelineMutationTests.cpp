/*
 * Feeds 4000 mutated timelines to the parser in-process and checks its two permitted outcomes:
 * usable entries, or no entries and a short, printable error that names the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/InputTimeline.h"
#include "engine/Mutants.h"
#include "engine/core/Utf8.h"

namespace {

TEST(InputTimelineMutants, EveryMutantParsesOrNamesItsLineInAShortPrintableMessage) {
    const std::string sample =
        "# drive, boost, steer, tap\n0.5 key W down\n1.0 key LeftShift down  # boost\n1.5 key LeftShift up\n"
        "2.0 key Enter down\n2.1 key Enter up\n3 key W up\n2.0 pointer 0 down 300 400\n2.1 pointer 0 move 320 400\n"
        "2.3 pointer -1 up 320 400\n";
    // The fragments mix format keywords with awkward numbers, control bytes, invalid UTF-8 and a
    // long word.
    enginetests::Mutants mutants(
        sample,
        {"\xEF\xBB\xBF", std::string(1, '\0'), "\n", "\r", "\t", "#", "nan", "inf", "1e999", "-0", "1e6", "key",
         "pointer", "down", "-4", "\x1b[2J", "\xff", std::string(200, 'x')},
        7);
    int parsed = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string text = mutants.Next();
        castle::InputTimeline timeline;
        std::string error;
        if (timeline.Parse(text, error)) {
            ++parsed;
            for (const auto& entry : timeline.entries()) {
                ASSERT_TRUE(std::isfinite(entry.time) && entry.time >= 0) << text;
                ASSERT_TRUE(entry.isKey || std::isfinite(entry.pointer.position.x)) << text;
            }
            continue;
        }
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix.
        ASSERT_EQ(error.rfind("line ", 0), 0u) << error;
        ASSERT_LT(error.size(), 260u) << error;
        ASSERT_TRUE(engine::Utf8::IsValid(error)) << error;
        for (const char c : error) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << error;
        ASSERT_TRUE(timeline.entries().empty());
    }
    // Both outcomes must occur often; if nearly all texts parsed or nearly all failed, one branch
    // would go almost untested.
    EXPECT_GT(parsed, 200);
    EXPECT_LT(parsed, 3800);
}

}  // namespace
