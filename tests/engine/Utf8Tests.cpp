/*
 * Checks UTF-8 repair directly through a table of byte strings, then through the log's capture
 * buffer.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// U+FFFD in UTF-8: three bytes, so each replaced byte lengthens the text by two.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, BytesThatStartNoValidSequenceAreReplacedOneByOne) {
    const std::string r = kReplacement;
    struct Case {
        const char* name;
        std::string text;
        std::string valid;
    };
    // ED may only be followed by 80..9F, so in ED A0 80 the lead fails alone and both
    // continuations become strays: three replacements.
    const Case cases[] = {
        {"ascii", "Top_0_damage_Auto", "Top_0_damage_Auto"},
        {"cyrillic", "Жизни", "Жизни"},
        {"four bytes", "\xF0\x9F\x8F\xB0", "\xF0\x9F\x8F\xB0"},
        {"stray continuation", "a\x80z", "a" + r + "z"},
        {"lone lead at the end", "ab\xD0", "ab" + r},
        {"overlong slash", "\xC0\xAF", r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut short before ascii", "\xE2\x82z", r + r + "z"},
        {"0xFF", "\xFF", r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::MakeValid(c.text), c.valid);
        // Input counts as valid exactly when repair leaves it unchanged.
        EXPECT_EQ(Utf8::IsValid(c.text), c.text == c.valid);
        EXPECT_TRUE(Utf8::IsValid(Utf8::MakeValid(c.text)));
    }
}

TEST(Utf8, TheLogKeepsOnlyValidText) {
    Debug::SetEcho(false);
    Debug::BeginCapture();
    // The explicit length carries the text past its embedded NUL, which is valid UTF-8 and must
    // survive.
    Debug::LogWarning(std::string("skipping \"Top_\xFF\x00_x\"", 20));
    ASSERT_EQ(Debug::Captured().size(), 1u);
    EXPECT_EQ(Debug::Captured()[0].message, std::string("skipping \"Top_\xEF\xBF\xBD\x00_x\"", 22));
    Debug::EndCapture();
    Debug::SetEcho(true);
}

}  // namespace
}  // namespace engine
