#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::vector<RichTextRun> Text::Runs() const {
    if (!supportRichText) return text.empty() ? std::vector<RichTextRun>{} : std::vector<RichTextRun>{{text, color}};
    return RichText::Parse(text, color);
}

std::string Text::PlainText() const { return supportRichText ? RichText::StripTags(text) : text; }

void Text::Populate(UiDrawCommand& command, const Color& tint) const {
    command.kind = UiDrawKind::Text;
    command.runs = Runs();
    for (RichTextRun& run : command.runs) run.color *= tint;
    command.fontSize = float(fontSize);
    command.alignment = alignment;
}

}  // namespace engine
