#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace contenttests {

// A generous width of one glyph per font size, wider than the UI font's widest letters on
// average, so a text that passes here fits on screen.
inline constexpr float kGlyphWidth = 0.62f;

// Lines the renderer's greedy word wrap makes of the text in a width; 0 lines when a single
// word is wider than the width (it would run out of the label).
inline int WrappedLines(const std::string& plain, float width, float size) {
    int lines = 0;
    std::istringstream paragraphs(plain);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        ++lines;
        float used = 0.0f;
        std::istringstream words(paragraph);
        std::string word;
        while (words >> word) {
            // Cyrillic letters take two bytes each.
            size_t glyphs = 0;
            for (unsigned char c : word) glyphs += (c & 0xC0) != 0x80;
            const float w = static_cast<float>(glyphs) * size * kGlyphWidth;
            if (w > width) return 0;
            const float space = used > 0.0f ? size * kGlyphWidth * 0.5f : 0.0f;
            if (used > 0.0f && used + space + w > width) {
                ++lines;
                used = w;
            } else {
                used += space + w;
            }
        }
    }
    return plain.empty() ? 0 : lines;
}

// Every active label under the root fits its rectangle, word by word, and every label lies within
// the root's rectangle.
// Labels inside a scrolling window are clipped by its mask instead and only need to fit themselves.
inline void ExpectTextsFit(engine::GameObject* root) {
    ASSERT_NE(root, nullptr);
    const engine::Rect outer = engine::RectTransform::Of(root)->ScreenRect();
    struct Found {
        engine::Text* text;
        bool masked;
    };
    std::vector<Found> texts;
    const auto walk = [&texts](auto& self, engine::GameObject* go, bool masked) -> void {
        if (!go->activeSelf()) return;
        if (auto* t = go->GetComponent<engine::Text>(); t && t->isActiveAndEnabled() && !t->text.empty())
            texts.push_back({t, masked});
        masked = masked || go->GetComponent<engine::RectMask2D>() != nullptr;
        for (engine::Transform* child : go->transform()->children()) self(self, child->gameObject(), masked);
    };
    walk(walk, root, false);
    for (const Found& found : texts) {
        engine::Text* t = found.text;
        const std::string plain = t->PlainText();
        SCOPED_TRACE(t->gameObject()->name + ": " + plain);
        const engine::Rect local = engine::RectTransform::Of(t->gameObject())->rect();
        const float size = static_cast<float>(t->fontSize);
        const int lines = WrappedLines(plain, local.width, size);
        EXPECT_GT(lines, 0) << "a word is wider than its label";
        EXPECT_LE(static_cast<float>(lines) * size * t->lineSpacing, local.height + 0.5f) << lines << " lines";
        if (found.masked) continue;
        const engine::Rect r = engine::RectTransform::Of(t->gameObject())->ScreenRect();
        EXPECT_GE(r.x, outer.x - 0.5f);
        EXPECT_GE(r.y, outer.y - 0.5f);
        EXPECT_LE(r.x + r.width, outer.x + outer.width + 0.5f);
        EXPECT_LE(r.y + r.height, outer.y + outer.height + 0.5f);
    }
}

}  // namespace contenttests
