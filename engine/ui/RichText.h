#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/RichTextRun.h"

namespace engine {

// The markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA> (or a basic colour name) up to
// </color>, nestable. An unclosed tag colours the rest of the text; anything that is not a
// well-formed tag, and a </color> with nothing open, stays as literal text.
class RichText {
public:
    // Runs of one colour each, in order, adjacent equal colours merged, empty runs dropped.
    // Untagged text takes baseColor; tagged text takes the tag's colour with baseColor's alpha
    // multiplied in, so fading a label fades its coloured words too.
    static std::vector<RichTextRun> Parse(std::string_view text, const Color& baseColor = Color(1.f));
    // The same into `runs`, whose strings are written over, so a label parsed again reuses them.
    static void ParseInto(std::string_view text, const Color& baseColor, std::vector<RichTextRun>& runs);
    // The text a reader sees: markup removed, literal text kept.
    static std::string StripTags(std::string_view text);
    // A "#RRGGBB", "#RRGGBBAA" or basic colour name ("red"), or none.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
