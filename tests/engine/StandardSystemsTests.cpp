/*
 * Builds a small canvas, runs whole engine frames and checks that the recording backend was handed
 * exactly as many UI commands as the UI system's own draw list holds. The two counts agree only if
 * the list is built before it is drawn within a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

TEST(StandardSystemsTest, TheRendererDrawsTheUiOfTheSameFrame) {
    engine::testing::World world;
    auto* recorder = engine::RecordingRenderBackend::Of(world.engine());
    ASSERT_NE(recorder, nullptr);
    const engine::UiSystem& ui = *world.engine().GetSystem<engine::UiSystem>();

    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = canvas->AddChild("Panel");
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    panel->AddComponent<engine::Image>();
    engine::GameObject* label = panel->AddChild("Label");
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    label->AddComponent<engine::Text>()->text = "Gold";

    world.Frame();
    // The image and the text should give at least one command each; this count is then the
    // baseline that the frame without the label must fall below.
    const size_t both = recorder->lastUiCommandCount();
    EXPECT_GE(both, 2u);
    EXPECT_EQ(both, ui.drawList().size());

    // Hiding the label shows up in the very next submitted frame.
    label->SetActive(false);
    world.Frame();
    EXPECT_LT(recorder->lastUiCommandCount(), both);
    EXPECT_EQ(recorder->lastUiCommandCount(), ui.drawList().size());
}

}  // namespace
