/*
 * Decodes UTF-8 one sequence at a time, and builds both validation and repair on that one decoder.
 * Next turns the bytes at an offset into a value and a length, and the loops step by that length.
 * A bad byte has length 1, so repair resumes at the very next byte.
 */
#include "engine/core/Utf8.h"

namespace engine {

// `at` must be below text.size(), because the lead byte is read before any length check.
Utf8::CodePoint Utf8::Next(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    long value = 0;
    long smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {-1, 1};
    }
    if (at + length > text.size()) return {-1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) return {-1, 1};
        value = (value << 6) | (next & 0x3F);
    }
    // The shift loop accepts padded forms: E0 80 80 yields 0, which is below 0x800 and is refused
    // here.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {-1, 1};
    return {value, length};
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Plain ASCII is by far the common case.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const CodePoint c = Next(text, at);
        if (c.value < 0) return false;
        at += c.length;
    }
    return true;
}

std::string Utf8::MakeValid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = Next(text, at);
        // Each bad byte is replaced separately, so E2 82 cut off at the end gives two replacement
        // characters.
        if (c.value < 0)
            out += "\xEF\xBF\xBD";
        else
            out.append(text.substr(at, c.length));
        at += c.length;
    }
    return out;
}

}  // namespace engine
