#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

// A child rectangle anchored at one point of its parent.
inline engine::RectTransform* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = parent->AddChild(name);
    engine::RectTransform* rect = engine::RectTransform::Of(go);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A child rectangle stretched over the given part of its parent.
inline engine::RectTransform* Fill(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax) {
    engine::GameObject* go = parent->AddChild(name);
    engine::RectTransform* rect = engine::RectTransform::Of(go);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(engine::Vector2(0.0f));
    rect->SetOffsetMax(engine::Vector2(0.0f));
    return rect;
}

// A plain coloured image on the rectangle.
inline engine::Image* Paint(engine::RectTransform* rect, const engine::Color& color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// A coloured image that never takes pointer presses.
inline engine::Image* Picture(engine::RectTransform* rect, const engine::Color& color) {
    engine::Image* image = Paint(rect, color);
    image->raycastTarget = false;
    return image;
}

// A text on the rectangle that never takes pointer presses.
inline engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::TextAnchor alignment,
                           const engine::Color& color = {1, 1, 1, 1}) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// A coloured button with a caption.
inline engine::Button* CaptionButton(engine::RectTransform* rect, const std::string& caption,
                                     const engine::Color& color, int captionSize = 40) {
    Paint(rect, color);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Fill(rect->gameObject(), "Label", {0, 0}, {1, 1}), caption, captionSize, engine::TextAnchor::MiddleCenter,
          {0.1f, 0.08f, 0.05f, 1});
    return button;
}

}  // namespace content::ui
