/*
 * Copies text one code point at a time in its original bytes, except that a tab becomes a space
 * and other control codes '?'.
 */
#include "app/PrintableText.h"

#include "engine/core/Utf8.h"

namespace castle {

std::string Printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Tested before decoding, so with limit 3 "abc" stays whole and "abcd" gives "abc...".
        if (shown == limit) return out + "...";
        const engine::Utf8::CodePoint c = engine::Utf8::Next(text, at);
        const bool control = c.value < 0x20 || c.value == 0x7F || (c.value >= 0x80 && c.value < 0xA0);
        if (control)
            out += c.value == '\t' ? ' ' : '?';
        else
            out.append(text.substr(at, c.length));
        at += c.length;
        ++shown;
    }
    return out;
}

}  // namespace castle
