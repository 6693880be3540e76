#pragma once
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// What one UI draw command paints.
enum class UiDrawKind {
    Rect,   // a flat quad in `color` (an image without a sprite)
    Image,  // the sprite `sprite` tinted by `color`, cut by the fill fields
    Text,   // `runs` laid out in `rect` by `alignment` at `fontSize`
};

// One thing to paint. Coordinates are window pixels with the origin at the top-left, y down,
// already scaled by the canvas scale factor; the renderer needs nothing else from the UI.
struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Rect;
    // The unrotated rectangle, top-left corner and size.
    Rect rect;
    // The point the rotation turns about, in the same pixels.
    Vector2 pivot{0.f};
    // Degrees counter-clockwise as seen on screen.
    float rotation = 0.f;
    // Final colour: the widget's colour with every enclosing CanvasGroup alpha multiplied in.
    Color color{1.f};

    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // See FillMethod for the meaning per method.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // 0..1; only meaningful for ImageType::Filled.
    float fillAmount = 1.f;

    // Text colours have the CanvasGroup alpha applied as well.
    std::vector<RichTextRun> runs;
    float fontSize = 14.f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // Cut to clipRect (same pixels as rect) when a mask lies above the widget.
    bool clipped = false;
    Rect clipRect;

    // Sorting order of the canvas the command belongs to (commands are already in draw order).
    int sortingOrder = 0;
    // Instance id of the widget's game object, for tools and tests.
    int objectId = 0;
};

// The flat, back-to-front list of UI draw commands of one frame.
struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    // Window size in pixels the list was built for.
    int screenWidth = 0;
    int screenHeight = 0;

    void Clear() { commands.clear(); }
    bool empty() const { return commands.empty(); }
    size_t size() const { return commands.size(); }
};

}  // namespace engine
