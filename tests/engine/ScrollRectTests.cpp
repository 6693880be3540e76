#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Rect;
using engine::Vector2;
using Texts = std::vector<std::string>;

// A 300 x 200 window in the middle of a 1920 x 1080 screen onto a list of 50-unit rows, each a
// button with its label; the rows are laid out from the top of the content.
struct ScrollWorld {
    engine::testing::World world;
    engine::testing::UiDriver driver{world};
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::Button*> rows;
    std::vector<int> clicks;

    explicit ScrollWorld(int count, bool masked = true) {
        engine::GameObject* canvas = world.Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* view = canvas->AddChild("Viewport");
        engine::RectTransform::Of(view)->SetSizeDelta({300, 200});
        view->AddComponent<engine::Image>()->color = {0, 0, 0, 0.2f};
        if (masked) view->AddComponent<engine::RectMask2D>();
        scroll = view->AddComponent<engine::ScrollRect>();
        content = engine::RectTransform::Of(view->AddChild("Content"));
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        scroll->content = content;
        for (int i = 0; i < count; ++i) AddRow();
        world.Frame();
    }
    void AddRow() {
        const int index = int(rows.size());
        engine::GameObject* row = content->gameObject()->AddChild("Row " + std::to_string(index));
        engine::RectTransform::Of(row)->SetSizeDelta({300, 50});
        row->AddComponent<engine::Image>();
        auto* button = row->AddComponent<engine::Button>();
        button->onClick.AddListener([this, index] { clicks.push_back(index); });
        auto* label = row->AddChild("Label")->AddComponent<engine::Text>();
        engine::RectTransform::Of(label->gameObject())->Stretch();
        label->text = "Row " + std::to_string(index);
        rows.push_back(button);
    }
    Texts Visible() const {
        Texts out;
        for (const std::string& text : driver.VisibleTexts())
            if (text.rfind("Row ", 0) == 0) out.push_back(text);
        return out;
    }
    const engine::UiDrawCommand* CommandOf(const engine::Component* c) {
        for (const auto& cmd : world.engine().GetSystem<engine::UiSystem>()->drawList().commands)
            if (cmd.objectId == c->gameObject()->GetInstanceID() && cmd.kind != engine::UiDrawKind::Text) return &cmd;
        return nullptr;
    }
    // Drags from the middle of the window by a screen offset.
    void DragBy(Vector2 offset) { driver.Drag({960, 540}, Vector2(960, 540) + offset, 4); }
};

// The mask keeps what lies outside the window off the screen and away from the pointer; a row cut by
// its edge is drawn cut.
TEST(RectMask2D, ClipsDrawingAndThePointerToItsRectangle) {
    ScrollWorld w(8);
    EXPECT_EQ(w.Visible(), (Texts{"Row 0", "Row 1", "Row 2", "Row 3"}));
    const engine::UiDrawCommand* inside = w.CommandOf(w.rows[1]);
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(inside->clipped);
    EXPECT_EQ(inside->clipRect, Rect(810, 440, 300, 200)) << "window pixels, origin top-left";
    EXPECT_EQ(w.CommandOf(w.rows[5]), nullptr);

    EXPECT_TRUE(w.driver.Click(w.rows[2]));
    EXPECT_FALSE(w.driver.Click(w.rows[5])) << "a row below the window cannot be pressed through it";
    EXPECT_EQ(w.clicks, std::vector<int>{2});

    ScrollWorld open(8, false);
    EXPECT_EQ(open.Visible().size(), 8u) << "without a mask everything is drawn";
    EXPECT_FALSE(open.CommandOf(open.rows[1])->clipped);
}

// Dragging moves the content along with the pointer but never past its ends; a drag that starts on a
// row scrolls instead of pressing it.
TEST(ScrollRect, DragsTheContentWithinItsEnds) {
    ScrollWorld w(8);
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 1.0f);
    w.DragBy({0, 100});
    EXPECT_EQ(w.Visible(), (Texts{"Row 2", "Row 3", "Row 4", "Row 5"}));
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(w.clicks, std::vector<int>{}) << "the drag began on a row and did not press it";

    w.DragBy({0, 900});
    EXPECT_EQ(w.Visible(), (Texts{"Row 4", "Row 5", "Row 6", "Row 7"}));
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 0.0f);
    w.DragBy({300, -900});
    EXPECT_EQ(w.Visible(), (Texts{"Row 0", "Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(w.content->ScreenRect().xMin(), 810.0f) << "a vertical list does not move sideways";

    w.scroll->SetVerticalNormalizedPosition(0.0f);
    w.world.Frame();
    EXPECT_EQ(w.Visible(), (Texts{"Row 4", "Row 5", "Row 6", "Row 7"}));
}

// Content that fits the window stays at its top; rows added or removed later are brought back into
// range before the next draw.
TEST(ScrollRect, HoldsContentThatChangesSize) {
    ScrollWorld w(2);
    w.DragBy({0, 150});
    EXPECT_EQ(w.Visible(), (Texts{"Row 0", "Row 1"}));
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 1.0f);

    for (int i = 0; i < 6; ++i) w.AddRow();
    w.world.Frame();
    w.DragBy({0, 900});
    EXPECT_EQ(w.Visible().back(), "Row 7");
    for (int i = 7; i >= 2; --i) engine::DestroyImmediate(w.rows[size_t(i)]->gameObject());
    w.world.Frame();
    EXPECT_EQ(w.Visible(), (Texts{"Row 0", "Row 1"}));
}

}  // namespace
