/*
 * Lays children out in a line in two passes: the first collects a size and a growth weight per
 * child, the second walks a cursor along the main axis and places them. Between the two, spare
 * room is shared out by weight. Sizes and weights live in members that are cleared and refilled on
 * each run, index for index with the child list.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (children.empty()) return;
    // Vectors are indexed by axis, 0 for x and 1 for y, so the same code serves rows and columns.
    const int m = mainAxis_, c = 1 - mainAxis_;
    const Rect r = rectTransform()->rect();
    const Vector2 inner(r.width - padding.horizontal(), r.height - padding.vertical());
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<Vector2>& sizes = sizes_;
    std::vector<float>& weights = weights_;
    sizes.clear();
    weights.clear();
    for (RectTransform* child : children) {
        const Vector2 current = child->rect().size();
        // A controlled size comes from the layout element alone, never from the size this
        // group gave the child last time, so repeated passes settle on the same result.
        Vector2 preferred(0.f);
        float flexible = -1.f;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled()) {
            preferred = Vector2(std::max(e->preferredWidth, 0.f), std::max(e->preferredHeight, 0.f));
            flexible = m == 0 ? e->flexibleWidth : e->flexibleHeight;
        }
        Vector2 size;
        size[m] = control[m] ? preferred[m] : current[m];
        size[c] = control[c] ? (expand[c] ? inner[c] : preferred[c]) : current[c];
        sizes.push_back(size);
        weights.push_back(expand[m] ? std::max(flexible, 1.f) : std::max(flexible, 0.f));
    }

    // The early return on an empty list keeps this unsigned subtraction from wrapping.
    float total = spacing * float(children.size() - 1);
    for (const Vector2& s : sizes) total += s[m];
    float weightSum = 0.f;
    for (float w : weights) weightSum += w;
    // Children are only ever grown here, not shrunk when they overflow. With 300 of room, spacing
    // 10, sizes 50 and 100 and weights 1 and 3, the spare 140 adds 35 and 105, giving 85 and 205.
    if (control[m] && weightSum > 0.f && inner[m] > total) {
        const float extra = inner[m] - total;
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i][m] += extra * weights[i] / weightSum;
        total = inner[m];
    }

    const Vector2 align = AlignmentFraction();
    const Vector2 start(padding.left, padding.top);
    float cursor = start[m] + (inner[m] - total) * align[m];
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 at;
        at[m] = cursor;
        at[c] = start[c] + (inner[c] - sizes[i][c]) * align[c];
        Place(children[i], at.x, at.y, sizes[i].x, sizes[i].y);
        cursor += sizes[i][m] + spacing;
    }
}

}  // namespace engine
