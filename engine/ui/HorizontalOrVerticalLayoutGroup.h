#pragma once
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children one after another along one axis with spacing between them. Without size
// control a child keeps its size; with it, the child takes the preferred size of its
// LayoutElement (0 without one) plus, when forced to expand, a share of the spare room weighted
// by its flexible size (at least 1). Forced expansion across the axis fills the group's height
// (or width).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    int mainAxis_;
    // Each child's size and share of the spare room, kept between layouts.
    std::vector<Vector2> sizes_;
    std::vector<float> weights_;
};

}  // namespace engine
