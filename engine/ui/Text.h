#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. With rich text on, <color=...> markup colours parts of it (see RichText).
class Text : public Graphic {
public:
    std::string text;
    // In canvas units; the draw list gets it in pixels.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    // Font id for the renderer; empty is its default font.
    std::string font;
    float lineSpacing = 1.f;

    // The coloured runs as they will be painted (markup resolved, the colour as base).
    std::vector<RichTextRun> Runs() const;
    // The text a player reads: markup removed.
    std::string PlainText() const;

    void Populate(UiDrawCommand& command, const Color& tint) const override;
    bool HasContent() const override { return !text.empty(); }

private:
    void RunsInto(std::vector<RichTextRun>& runs) const;

    // The runs last drawn and what they were made from, so an unchanged label is not parsed again.
    mutable std::vector<RichTextRun> drawnRuns_;
    mutable std::string drawnText_;
    mutable Color drawnColor_{0.f};
    mutable bool drawnRich_ = false, drawnValid_ = false;
};

}  // namespace engine
