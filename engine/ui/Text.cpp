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
    if (!drawnValid_ || drawnRich_ != supportRichText || drawnColor_ != color || drawnText_ != text) {
        drawnRuns_ = Runs();
        drawnText_ = text;
        drawnColor_ = color;
        drawnRich_ = supportRichText;
        drawnValid_ = true;
    }
    // Assigned over last frame's runs, whose strings are reused.
    command.runs = drawnRuns_;
    for (RichTextRun& run : command.runs) run.color *= tint;
    command.fontSize = float(fontSize);
    command.alignment = alignment;
}

}  // namespace engine
