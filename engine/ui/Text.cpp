/*
 * Turns a label's string and colour into runs for the draw command, parsing markup when rich text
 * is on. Populate keeps the last parsed runs and rebuilds them when text, colour or the rich text
 * switch differs.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::vector<RichTextRun> Text::Runs() const {
    std::vector<RichTextRun> runs;
    RunsInto(runs);
    return runs;
}

void Text::RunsInto(std::vector<RichTextRun>& runs) const {
    if (supportRichText) return RichText::ParseInto(text, color, runs);
    if (text.empty()) {
        runs.clear();
        return;
    }
    runs.resize(1);
    runs[0].text = text;
    runs[0].color = color;
}

std::string Text::PlainText() const { return supportRichText ? RichText::StripTags(text) : text; }

void Text::Populate(UiDrawCommand& command, const Color& tint) const {
    command.kind = UiDrawKind::Text;
    // The tint is left out of this test because it is applied to the command's copy below, so a
    // fading tint costs no parsing.
    if (!drawnValid_ || drawnRich_ != supportRichText || drawnColor_ != color || drawnText_ != text) {
        RunsInto(drawnRuns_);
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
