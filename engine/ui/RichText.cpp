/*
 * Turns colour markup into a flat list of runs in a single left-to-right pass. ParseInto looks for
 * a '<...>' pair, ParseTag decides whether it is a tag, and Append stores the literal text before
 * it in the colour then in force. Open colours sit on a stack, so a closing tag returns to the
 * enclosing colour. Parse and StripTags are built on the same pass, so they agree on what counts
 * as markup.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the text between '<' and '>' means.
struct Tag {
    enum Kind { Open, Close } kind;
    Color color{1.f};
};

std::optional<Tag> ParseTag(std::string_view body) {
    // The lowered copy serves for matching tag words in any case; the value is cut from the
    // original body, where the prefix length gives the same offset.
    const std::string lower = Lower(body);
    if (lower == "/color") return Tag{Tag::Close};
    constexpr std::string_view prefix = "color=";
    if (lower.rfind(prefix, 0) != 0) return std::nullopt;
    std::string_view value = body.substr(prefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const auto color = RichText::ParseColor(value);
    if (!color) return std::nullopt;
    return Tag{Tag::Open, *color};
}

// Adds to the first `used` runs, writing over the runs after them before growing the list.
void Append(std::vector<RichTextRun>& runs, size_t& used, std::string_view text, const Color& color) {
    if (text.empty()) return;
    // Colour changes that cancel out leave no seam: the text joins the previous run instead of
    // starting a new one.
    if (used > 0 && runs[used - 1].color == color) {
        runs[used - 1].text += text;
    } else if (used < runs.size()) {
        runs[used].text.assign(text);
        runs[used].color = color;
        ++used;
    } else {
        runs.push_back(RichTextRun{std::string(text), color});
        ++used;
    }
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Both accepted lengths are even, so reading hex[i + 1] below stays in range.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 and keeps that value when six digits are given.
        std::array<float, 4> c{0, 0, 0, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
            c[i / 2] = float(hi * 16 + lo) / 255.f;
        }
        return Color(c[0], c[1], c[2], c[3]);
    }
    static const std::pair<const char*, Color> kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
    };
    const std::string lower = Lower(value);
    for (const auto& [name, color] : kNames)
        if (lower == name) return color;
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<RichTextRun> runs;
    ParseInto(text, baseColor, runs);
    return runs;
}

void RichText::ParseInto(std::string_view text, const Color& baseColor, std::vector<RichTextRun>& runs) {
    size_t used = 0;
    // Open colours; kept between parses, which never nest.
    thread_local std::vector<Color> stack;
    // Unclosed tags in the previous text may have left colours here, which would otherwise tint
    // this one.
    stack.clear();
    auto current = [&] {
        if (stack.empty()) return baseColor;
        Color c = stack.back();
        // A tag alpha of 0.5 under a base alpha of 0.5 gives 0.25. The copy is scaled rather than
        // the stack entry, so repeated calls don't compound.
        c.a *= baseColor.a;
        return c;
    };
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // In "a < b <color=red>c" the first '<' meets another '<' before any '>', so it stays
        // literal and the scan goes on to the real tag.
        const size_t close = text.find('>', i + 1);
        const size_t nextOpen = text.find('<', i + 1);
        // A '<' with no '>' before the next '<' cannot start a tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        const auto tag = ParseTag(text.substr(i + 1, close - i - 1));
        // On rejection literalStart stays where it was, so the '<' and what follows go out with
        // the next literal stretch.
        if (!tag || (tag->kind == Tag::Close && stack.empty())) {
            ++i;
            continue;
        }
        // Flushed before the stack changes, because this text belongs to the colour in force ahead
        // of the tag.
        Append(runs, used, text.substr(literalStart, i - literalStart), current());
        if (tag->kind == Tag::Open)
            stack.push_back(tag->color);
        else
            stack.pop_back();
        i = close + 1;
        literalStart = i;
    }
    Append(runs, used, text.substr(literalStart), current());
    // Drops runs left over from a longer earlier result.
    runs.erase(runs.begin() + long(used), runs.end());
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const RichTextRun& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine
