#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 checks for text that came from outside (files, saved keys, the command line).
class Utf8 {
public:
    // The code point that starts at `at` and its length in bytes; a byte that starts no valid sequence
    // (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) reads as -1 of length 1.
    struct CodePoint {
        long value;
        std::size_t length;
    };
    static CodePoint Next(std::string_view text, std::size_t at);
    // True when the whole text is valid UTF-8.
    static bool IsValid(std::string_view text);
    // The text with every byte that is not valid UTF-8 replaced by U+FFFD.
    static std::string MakeValid(std::string_view text);
};

}  // namespace engine
