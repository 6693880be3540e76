#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Anything the UI paints: a coloured rectangle that can also catch the pointer.
class Graphic : public Behaviour {
public:
    Color color{1.f};
    // Whether the pointer stops on this graphic (and reaches its handlers).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The root canvas this graphic is drawn on, or null.
    Canvas* canvas() const;

    // Fills the kind-specific part of a draw command. The UI has set rect, pivot, rotation and the
    // colour (color times tint) already; tint is the state tint with the group alpha in its alpha,
    // for any further colours the graphic paints. The sprite and the runs may still hold last frame's
    // contents, for their storage: a graphic of the kind that paints them sets them every time.
    virtual void Populate(UiDrawCommand& command, const Color& tint) const;
    // False when there is nothing to paint this frame (an empty label, say).
    virtual bool HasContent() const { return true; }
};

}  // namespace engine
