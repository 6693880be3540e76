#pragma once
#include <string>

#include "content/play/UiBits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::ui {

// Colours the spending screens share.
inline const engine::Color kPanelBack{0.07f, 0.08f, 0.11f, 0.94f};
inline const engine::Color kCardBack{0.15f, 0.16f, 0.2f, 1.0f};
inline const engine::Color kGold{0.85f, 0.7f, 0.25f, 1.0f};
inline const engine::Color kDim{0.4f, 0.4f, 0.45f, 1.0f};
inline const engine::Color kGreen{0.45f, 0.75f, 0.3f, 1.0f};

// A masked window at the rectangle that the pointer drags vertically; its content starts at the
// top and grows with what is put in it. Returns the content.
inline engine::RectTransform* ScrollContent(engine::RectTransform* window) {
    engine::GameObject* view = window->gameObject();
    // A clear backdrop, so a drag between the rows still moves the list.
    Paint(window, {0, 0, 0, 0.01f});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Of(view->AddChild("Content"));
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    return content;
}

// A scrolling column of rows.
inline engine::RectTransform* ScrollColumn(engine::RectTransform* window, float spacing) {
    engine::RectTransform* content = ScrollContent(window);
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing = spacing;
    return content;
}

// A scrolling grid of equal cells, a fixed number of columns.
inline engine::RectTransform* ScrollGrid(engine::RectTransform* window, engine::Vector2 cell, float spacing,
                                         int columns) {
    engine::RectTransform* content = ScrollContent(window);
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = engine::Vector2(spacing);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return content;
}

}  // namespace content::ui
