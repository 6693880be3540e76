#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the groups that place their children: padding, alignment of the block, and which
// children take part (active ones not marked to ignore layout, in hierarchy order). Children
// are re-anchored to the group's top-left corner; their pivots are kept.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions (and, where the group controls it, sizes) every child now.
    virtual void SetLayout() = 0;
    RectTransform* rectTransform() const;

protected:
    // The children that take part, in order; the list is the group's own, refilled by every call.
    const std::vector<RectTransform*>& LayoutChildren();
    // Places a child's rectangle with its top-left corner at (x, y) below the group's top-left
    // corner (y grows downwards), with the given size.
    static void Place(RectTransform* child, float x, float y, float width, float height);
    // 0, 0.5 or 1: where the alignment puts the block on each axis (y measured from the top).
    Vector2 AlignmentFraction() const;

private:
    // Kept between layouts, so laying out every frame allocates nothing.
    std::vector<RectTransform*> children_;
};

}  // namespace engine
