/*
 * Builds small widget trees under a canvas in a test world, acts on them as a player or as code
 * would, and compares the outcome with numbers worked out by hand. Input goes in through the
 * driver or straight into the input system's queue; results come back as screen rectangles,
 * listener calls, a shared event log or the draw list. Plain fields such as an alpha, a sprite or
 * a scale mode are followed by a frame before the draw list or the scale is read, while rectangles
 * are often read with no frame between. Several tables run against the same widgets, so their rows
 * depend on a reset or on the row before. Screen rectangles count y upwards from the bottom, draw
 * commands downwards from the top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Color;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Writes every pointer event it gets as "name:event".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Not owned. It has to be set before the first event arrives, because Write dereferences it
    // without a check.
    std::vector<std::string>* log = nullptr;
    // Copies of the drag events, since the handler gets a reference to data it does not own. The
    // tests read position and delta after the gesture has ended.
    std::vector<engine::PointerEventData> drags;
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("begin"); }
    void OnDrag(engine::PointerEventData& e) override {
        Write("drag");
        drags.push_back(e);
    }
    void OnEndDrag(engine::PointerEventData&) override { Write("end"); }

private:
    void Write(const char* what) { log->push_back(gameObject()->name + ":" + what); }
};

// Fixture for the tests that need a world. GoogleTest constructs a new one for each test, so the
// world, the first canvas and the log start afresh and nothing carries over from one test to the
// next.
class UiTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Members are initialised in the order they are declared, so the world must stay above the
    // driver that is built from it.
    engine::testing::UiDriver driver{world};
    engine::Canvas* canvas = nullptr;
    // One log for the recorders of a test, so that it also shows the order of events between
    // different widgets, such as "Left:down" before "Right:down".
    std::vector<std::string> log;

    void SetUp() override { canvas = MakeCanvas("Canvas", 0); }

    engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* c = world.Create(name)->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A rectangle under a parent: anchors, pivot, anchored position and size delta.
    RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 position, Vector2 size) {
        // The position is set last, when the anchors, pivot and size that give it its meaning are
        // already in place.
        auto* rt = parent->AddChild(name)->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // A centred box of a given size at a given offset from the canvas centre.
    engine::Image* MakeBox(engine::GameObject* parent, const std::string& name, Vector2 center, Vector2 size) {
        // Anchors and pivot all at one half make the position the distance between the two
        // centres. With a nested parent that is the parent's centre, not the canvas centre: a
        // child at (0, 0) of a box at (100, 0) is hit at (100, 0).
        auto* rt = MakeRect(parent, name, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), center, size);
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    // Goes on the same object as the given component, so the log carries that object's name. The
    // recorder is returned for tests that also read its drags.
    Recorder* Record(engine::Component* on) {
        auto* r = on->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // This accessor and the next dereference the result at once, so they rely on the world's
    // engine having the system registered.
    engine::InputSystem& input() { return *world.engine().GetSystem<engine::InputSystem>(); }
    engine::UiSystem& ui() { return *world.engine().GetSystem<engine::UiSystem>(); }
    // Screen point of an offset from the screen centre (1920 x 1080 by default).
    static Vector2 Screen(Vector2 fromCenter) { return Vector2(960, 540) + fromCenter; }
    // Finds the first command drawn by an object, or null if it drew nothing in the last frame.
    // With two drawing components on one object the second would never be found, which is why some
    // tests switch one off. The pointer leads into the live list, so it should be used before the
    // next frame rebuilds that list.
    const engine::UiDrawCommand* CommandOf(const engine::GameObject* go) {
        for (const auto& c : ui().drawList().commands)
            if (c.objectId == go->GetInstanceID()) return &c;
        return nullptr;
    }
};

// Compares with a small tolerance because anchors, scale and rotation go through float arithmetic.
// The checks are non-fatal, so a wrong rectangle reports each side that differs, and the caller's
// SCOPED_TRACE names the case.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST_F(UiTest, RectanglesFollowTheirAnchorsPivotAndOffsets) {
    // A 400 x 200 parent whose lower-left corner is at screen (760, 440).
    auto* parent =
        MakeRect(canvas->gameObject(), "Parent", Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 200});
    // The anchors pick a point or span of the parent, and the size is added to that span. For the
    // top-right case the anchor is (1160, 640); moved by (-10, -20) the pivot lands on (1150,
    // 620), and a 50 x 30 box hanging from its top-right corner starts at (1100, 590). For the 10
    // margin the span is 400 x 200, and a size of -20 leaves 380 x 180.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;  // origin bottom-left
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
        {"top-right corner, pivot in the corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}, {1100, 590, 50, 30}},
        {"bottom-left corner, pivot centred", {0, 0}, {0, 0}, {0.5f, 0.5f}, {25, 15}, {50, 30}, {760, 440, 50, 30}},
        {"stretched with a 10 margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {770, 450, 380, 180}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {760, 445, 400, 40}},
        {"stretched down the left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {760, 440, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = MakeRect(parent->gameObject(), c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        // No frame has run since the rectangle was made, so the result must be right on demand and
        // not only after a layout or draw pass.
        ExpectRect(rt->ScreenRect(), c.screen);
        // Working out the screen rectangle must not disturb the position that was set, so it is
        // compared exactly.
        EXPECT_EQ(rt->anchoredPosition(), c.position);
    }
}

TEST_F(UiTest, AnchoredWidgetsKeepTheirPlaceWhenTheScreenOrScaleChanges) {
    auto* corner = MakeRect(canvas->gameObject(), "Corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40});
    // The pivot is 10 in from the top-right corner of 1920 x 1080, at (1910, 1070). Taking off the
    // size of 100 x 40 gives (1810, 1030).
    ExpectRect(corner->ScreenRect(), {1810, 1030, 100, 40});

    // The same sums on the new screen: 800 - 10 - 100 = 690 and 600 - 10 - 40 = 550. The rectangle
    // follows at once, without a frame.
    input().SetScreenSize(800, 600);
    ExpectRect(corner->ScreenRect(), {690, 550, 100, 40});

    // Half the reference size: everything at half scale, the corner still in the corner.
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    // Both ratios are one half, 800 / 1600 and 600 / 1200, so the expected scale is the same
    // whether width or height decides it.
    canvas->referenceResolution = {1600, 1200};
    world.Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // Margin and size are both halved: 800 - 5 - 50 = 745 and 600 - 5 - 20 = 575.
    ExpectRect(corner->ScreenRect(), {745, 575, 50, 20});

    // Moving the Transform directly moves the anchored position with it.
    corner->transform()->SetLocalPosition(corner->transform()->localPosition() + engine::Vector3(-30, 0, 0));
    // Anchored positions are in canvas units, so the move of 30 reads as -40 here but as 15 pixels
    // on the screen at half scale, from 745 to 730.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-40, -10));
    ExpectRect(corner->ScreenRect(), {730, 575, 50, 20});
}

TEST_F(UiTest, ScreenPointsConvertToLocalPointsThroughScaleAndRotation) {
    // The pivot is the lower-left corner, so scaling and turning leave (500, 300) fixed and local
    // points are counted from there.
    auto* box = MakeRect(canvas->gameObject(), "Box", {0, 0}, {0, 0}, {0, 0}, {500, 300}, {200, 100});
    // Doubled: (600, 500) is (100, 200) from the pivot, and halving that gives (50, 100). Turned a
    // quarter: (480, 350) is (-20, 50) from the pivot, and turning it back by 90 degrees gives
    // (50, 20). The far-edge and doubled rows also show that a point exactly on the right or top
    // edge counts as inside.
    const struct {
        const char* name;
        float scale, rotation;
        Vector2 screen, local;
        bool inside;
    } cases[] = {
        {"plain", 1, 0, {550, 320}, {50, 20}, true},
        {"on the far edge", 1, 0, {700, 400}, {200, 100}, true},
        {"left of it", 1, 0, {490, 320}, {-10, 20}, false},
        {"doubled", 2, 0, {600, 500}, {50, 100}, true},
        {"turned a quarter", 1, 90, {480, 350}, {50, 20}, true},
        {"turned, outside", 1, 90, {520, 350}, {50, -20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale and rotation are both set for every case, because the box is shared and would
        // otherwise keep what the previous case gave it.
        box->SetLocalScale(engine::Vector3(c.scale, c.scale, 1));
        box->SetLocalRotationZ(c.rotation);
        Vector2 local;
        // The conversion succeeds for points outside the rectangle too; whether the point is
        // inside is a separate question, asked below.
        ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, c.screen, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        EXPECT_EQ(engine::RectTransformUtility::RectangleContainsScreenPoint(box, c.screen), c.inside);
    }
    // A scale of zero cannot be undone, so no local point exists. The call must say so and leave
    // the caller's vector as it was, which the odd starting value of (7, 7) makes visible.
    box->SetLocalScale(engine::Vector3(0, 0, 1));
    Vector2 untouched(7, 7);
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {550, 320}, nullptr, untouched));
    EXPECT_EQ(untouched, Vector2(7, 7));
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, untouched));
}

TEST_F(UiTest, ThePointerGoesToTheTopMostRaycastTarget) {
    // Along the x axis Below covers -100 to 100, Above 0 to 200, Child 90 to 110 and Popup -100 to
    // -80. A tap at 50 is therefore over the first two, and one at -50 over Below alone.
    auto* below = MakeBox(canvas->gameObject(), "Below", {0, 0}, {200, 200});
    auto* above = MakeBox(canvas->gameObject(), "Above", {100, 0}, {200, 200});
    auto* child = MakeBox(above->gameObject(), "Child", {0, 0}, {20, 20});  // no handler of its own
    auto* other = MakeCanvas("Popup", 5);
    auto* popup = MakeBox(other->gameObject(), "Popup", {-90, 0}, {20, 20});
    // The casts give the list one element type, as the loop needs a common base for it. Child is
    // left out, so a tap on it has to travel up to Above to be logged.
    for (engine::Component* c : {static_cast<engine::Component*>(below), static_cast<engine::Component*>(above),
                                 static_cast<engine::Component*>(popup)})
        Record(c);
    auto* group = above->gameObject()->AddComponent<engine::CanvasGroup>();

    const struct {
        const char* name;
        Vector2 at;
        // A plain function pointer, which a lambda converts to only if it captures nothing. The
        // setups therefore get the widgets they change as arguments.
        void (*setup)(engine::Image* above, engine::CanvasGroup* group, engine::Image* child);
        std::optional<std::string> expected;
    } cases[] = {
        {"overlap: the later sibling", {50, 0}, [](auto*, auto*, auto*) {}, "Above"},
        {"only the lower one there", {-50, 0}, [](auto*, auto*, auto*) {}, "Below"},
        {"a child without handlers passes to its parent", {100, 0}, [](auto*, auto*, auto*) {}, "Above"},
        {"the higher canvas wins though made later", {-90, 0}, [](auto*, auto*, auto*) {}, "Popup"},
        {"not a raycast target", {50, 0}, [](auto* a, auto*, auto*) { a->raycastTarget = false; }, "Below"},
        {"a group that lets rays through", {50, 0}, [](auto*, auto* g, auto*) { g->blocksRaycasts = false; }, "Below"},
        {"a disabled graphic", {50, 0}, [](auto* a, auto*, auto*) { a->SetEnabled(false); }, "Below"},
        {"an inactive object", {50, 0}, [](auto* a, auto*, auto*) { a->gameObject()->SetActive(false); }, "Below"},
        {"nothing there", {500, 300}, [](auto*, auto*, auto*) {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share these widgets, and a setup may have switched any of these four off. They
        // are restored before each setup so that just one thing differs from the plain overlap.
        above->raycastTarget = true;
        above->SetEnabled(true);
        above->gameObject()->SetActive(true);
        group->blocksRaycasts = true;
        c.setup(above, group, child);
        log.clear();
        driver.Tap(Screen(c.at));
        if (c.expected)
            EXPECT_EQ(log,
                      (std::vector<std::string>{*c.expected + ":down", *c.expected + ":up", *c.expected + ":click"}));
        else
            EXPECT_TRUE(log.empty());
        // The driver's own query has to agree with the real tap about whether something is there
        // to be hit. It runs while the case's setup is still in force.
        EXPECT_EQ(driver.TopMostAt(Screen(c.at)) != nullptr, c.expected.has_value());
    }
}

TEST_F(UiTest, DragsBeginPastTheThresholdAndClicksNeedTheReleaseOverThePressedWidget) {
    auto* pad = MakeBox(canvas->gameObject(), "Pad", {0, 0}, {300, 300});
    auto* rec = Record(pad);
    MakeBox(canvas->gameObject(), "Other", {400, 0}, {100, 100});

    // Five pixels in one step are too few to begin a drag, so the gesture ends as an ordinary
    // click.
    driver.Drag(Screen({0, 0}), Screen({5, 0}), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Pad:click"}));

    log.clear();
    // Sixty pixels in three steps of 20. The first step already passes the threshold and yields
    // both begin and drag. The release is still over the pad, so it gets a click as well, between
    // the up and the end.
    driver.Drag(Screen({0, 0}), Screen({60, 0}), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:drag", "Pad:up",
                                             "Pad:click", "Pad:end"}));
    // Fatal on purpose: back() on an empty vector would be undefined behaviour.
    ASSERT_EQ(rec->drags.size(), 3u);
    EXPECT_EQ(rec->drags.back().position, Screen({60, 0}));
    // The delta covers the last step alone, 60 / 3 = 20, while the press position stays where the
    // gesture began.
    EXPECT_EQ(rec->drags.back().delta, Vector2(20, 0));
    EXPECT_EQ(rec->drags.back().pressPosition, Screen({0, 0}));

    // Released over another widget: the pad hears the up and the end, nobody gets a click.
    log.clear();
    driver.Drag(Screen({0, 0}), Screen({400, 0}), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up", "Pad:end"}));

    // The pointer is over the UI only while on a target.
    driver.Move(Screen({0, 0}));
    EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject());
    // The pad reaches 150 up from the centre and the other box 50, so a point 400 up is over
    // neither.
    driver.Move(Screen({0, 400}));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject());
}

// Follows two pointers by their ids, 0 and 1, which the driver's one-pointer gestures do not
// cover. The events are queued by hand so that both fingers act within the same frame.
TEST_F(UiTest, TwoFingersAreRoutedIndependently) {
    auto* left = MakeBox(canvas->gameObject(), "Left", {-300, 0}, {200, 200});
    auto* right = MakeBox(canvas->gameObject(), "Right", {300, 0}, {200, 200});
    Record(left);
    Record(right);
    input().QueuePointer({0, Screen({-300, 0}), engine::PointerPhase::Down});
    input().QueuePointer({1, Screen({300, 0}), engine::PointerPhase::Down});
    world.Frame();
    // In this frame one finger moves 50 pixels, enough to begin a drag but still inside its box,
    // while the other lifts. The lift must not end the first finger's drag.
    input().QueuePointer({0, Screen({-300, 50}), engine::PointerPhase::Move});
    input().QueuePointer({1, Screen({300, 0}), engine::PointerPhase::Up});
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Right:down", "Left:begin", "Left:drag", "Right:up",
                                             "Right:click"}));
    // Finger 0 is still down on its box. Finger 1 has been lifted and no longer counts as over
    // anything, although it was last seen on the right-hand box.
    EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject(1));
}

TEST_F(UiTest, APlayersClickIsRefusedWhereCodeIsNot) {
    // The last number is how many clicks a player's attempt should get through. A click raised by
    // code is expected to count in every row.
    const struct {
        const char* name;
        void (*setup)(engine::Button* button, engine::GameObject* panel, engine::Image* cover);
        int userClicks;
    } cases[] = {
        {"ready", [](auto*, auto*, auto*) {}, 1},
        {"object inactive", [](auto* b, auto*, auto*) { b->gameObject()->SetActive(false); }, 0},
        {"parent inactive", [](auto*, auto* p, auto*) { p->SetActive(false); }, 0},
        {"button disabled", [](auto* b, auto*, auto*) { b->SetEnabled(false); }, 0},
        {"not interactable", [](auto* b, auto*, auto*) { b->interactable = false; }, 0},
        {"group not interactable",
         [](auto*, engine::GameObject* p, auto*) { p->AddComponent<engine::CanvasGroup>()->interactable = false; }, 0},
        {"covered by another image", [](auto*, auto*, auto* c) { c->gameObject()->SetActive(true); }, 0},
        {"covered by an image that lets rays through",
         [](auto*, auto*, auto* c) {
             c->gameObject()->SetActive(true);
             c->raycastTarget = false;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each case, because the setups deactivate objects or add
        // components and none of that is undone afterwards.
        engine::testing::World w;
        engine::testing::UiDriver d(w);
        auto* root = w.Create("Canvas")->AddComponent<engine::Canvas>();
        auto* panel = root->gameObject()->AddChild("Panel");
        RectTransform::Of(panel)->Stretch();
        auto* go = panel->AddChild("Button");
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        // Added to the canvas after the panel, so as a later sibling it lies on top of the button.
        // It starts inactive, and only the two covered cases switch it on.
        auto* cover = root->gameObject()->AddChild("Cover")->AddComponent<engine::Image>();
        cover->gameObject()->SetActive(false);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.setup(button, panel, cover);

        // Goes through the pointer, so an inactive, disabled, blocked or covered button must not
        // hear it. The return value is left unchecked; the listener's count decides.
        d.Click(go);
        EXPECT_EQ(clicks, c.userClicks);
        // Calling the event directly skips the pointer and the checks on the button's state, so
        // the count rises by one even where the player's click was refused.
        button->onClick.Invoke();
        EXPECT_EQ(clicks, c.userClicks + 1);
    }
}

TEST_F(UiTest, ToggleGroupsKeepOneOnAndReportEveryChange) {
    auto* groupObject = canvas->gameObject()->AddChild("Group");
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* box = MakeBox(groupObject, "T" + std::to_string(i), {float(i) * 200.f, 0}, {100, 100});
        auto* mark = MakeBox(box->gameObject(), "Mark", {0, 0}, {50, 50});
        auto* t = box->gameObject()->AddComponent<engine::Toggle>();
        // The mark is the part that shows the state: it has a draw command while its toggle is on
        // and none while it is off, as checked below.
        t->graphic = mark;
        t->SetGroup(group);
        // The log is a member, so it is captured through a reference bound to its name. The index
        // is copied, since the loop variable is gone by the time the listener runs.
        t->onValueChanged.AddListener(
            [&log = log, i](bool on) { log.push_back("T" + std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    world.Frame();  // the group's first frame turns the first toggle on
    EXPECT_EQ(log, (std::vector<std::string>{"T0+"}));
    EXPECT_NE(CommandOf(toggles[0]->graphic->gameObject()), nullptr);
    EXPECT_EQ(CommandOf(toggles[1]->graphic->gameObject()), nullptr);

    // Each step starts from the state the one before it left, so the order of the rows matters.
    // "On again from none", for instance, gives a lone "T2+" because the previous step switched
    // the last toggle off.
    const struct {
        const char* name;
        int click;
        bool allowSwitchOff;
        std::vector<std::string> events;
        std::vector<bool> on;
    } steps[] = {
        {"another one: the old one goes off first", 1, false, {"T0-", "T1+"}, {false, true, false}},
        {"the on one again: stays on", 1, false, {}, {false, true, false}},
        {"switching off allowed", 1, true, {"T1-"}, {false, false, false}},
        {"on again from none", 2, true, {"T2+"}, {false, false, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        group->allowSwitchOff = s.allowSwitchOff;
        log.clear();
        EXPECT_TRUE(driver.Click(toggles[size_t(s.click)]));
        EXPECT_EQ(log, s.events);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->isOn(), s.on[i]) << i;
    }

    log.clear();
    // The third toggle is still on from the last step. Turning the first one on silently must also
    // turn the third off silently, so the group keeps its rule without a single event.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[2]->isOn());
    // The last step left switching off allowed, so the group may end up with none on. This setter
    // does report.
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(log, (std::vector<std::string>{"T0-"}));
}

TEST_F(UiTest, SliderValuesStayInRangeAndReportOnlyRealChanges) {
    // Each slider starts at its maximum, so a report means that the value really left it. Setting
    // 12 on 0 to 10 is clamped to 10, which is no change, while -3 becomes 0 and is reported. With
    // whole numbers 2.5 goes to the even neighbour 2, or 0.2 of the range. With both ends at 5 the
    // normalized value is 0, not a division by zero.
    const struct {
        const char* name;
        float min, max;
        bool whole;
        float set, value, normalized;
        bool reported;
    } cases[] = {
        {"inside", 0, 10, false, 2.5f, 2.5f, 0.25f, true},
        {"below", 0, 10, false, -3, 0, 0, true},
        {"above: already at the top", 0, 10, false, 12, 10, 1, false},
        {"the same value", 0, 10, false, 10, 10, 1, false},
        {"NaN reads as the minimum", 2, 10, false, std::nanf(""), 2, 0, true},
        {"whole numbers round ties to even", 0, 10, true, 2.5f, 2, 0.2f, true},
        {"whole numbers round", 0, 10, true, 3.6f, 4, 0.4f, true},
        {"an empty range", 5, 5, false, 7, 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slider = canvas->gameObject()->AddChild(c.name)->AddComponent<engine::Slider>();
        // The maximum goes first, so the minimum is set against the final upper end of the range.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        // Sets the starting value before the listener exists, so the reports count the one
        // SetValue below and none of the preparation.
        slider->SetValueWithoutNotify(c.max);
        std::vector<float> reports;
        slider->onValueChanged.AddListener([&](float v) { reports.push_back(v); });
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
    }

    // Narrowing the range pulls the value in and says so.
    auto* slider = canvas->gameObject()->AddChild("Range")->AddComponent<engine::Slider>();
    // The value of 0.8 is set before the listener is added, so the only report expected is the 0.5
    // that the new maximum forces.
    slider->SetValue(0.8f);
    std::vector<float> reports;
    slider->onValueChanged.AddListener([&](float v) { reports.push_back(v); });
    slider->SetMaxValue(0.5f);
    EXPECT_EQ(reports, (std::vector<float>{0.5f}));
}

TEST_F(UiTest, SlidersShowTheirValueAndFollowThePointer) {
    auto* slider = MakeRect(canvas->gameObject(), "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20})
                       ->gameObject()
                       ->AddComponent<engine::Slider>();
    // Gives the slider a graphic for the pointer to hit; the drag further down starts on it.
    slider->gameObject()->AddComponent<engine::Image>();
    auto* fillArea = slider->gameObject()->AddChild("Fill Area")->AddComponent<RectTransform>();
    fillArea->Stretch();
    auto* fill = fillArea->gameObject()->AddChild("Fill")->AddComponent<RectTransform>();
    // With no size of its own the fill is exactly as large as its anchors make it, so its width
    // shows the value: 0.25 of 200 is 50, starting at the slider's left edge at 860.
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<engine::Image>();
    slider->fillRect = fill;
    auto* ring = slider->gameObject()->AddChild("Ring")->AddComponent<engine::Image>();
    ring->type = engine::Image::Type::Filled;

    slider->SetValue(0.25f);
    ExpectRect(fill->ScreenRect(), {860, 530, 50, 20});

    // The slider runs from -100 to 100 around the centre, so letting go at 50 means (50 + 100) /
    // 200 = 0.75.
    driver.Drag(Screen({-100, 0}), Screen({50, 0}), 3);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    driver.Tap(Screen({-500, 0}));  // off the slider: nothing
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);

    // The ring is an image of the Filled type. As the fill rectangle it shows the value through
    // its fill amount.
    slider->fillRect = ring->rectTransform();
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.4f);
    slider->interactable = false;
    // On an interactable slider this point would stand for (90 + 100) / 200 = 0.95, so an
    // unchanged 0.4 shows that the tap was refused.
    driver.Tap(Screen({90, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

// Needs no world, since parsing works on plain strings; hence TEST and not the fixture.
TEST(RichTextParse, MarkupBecomesColouredRunsAndBadMarkupStaysText) {
    const Color white(1), red(1, 0, 0, 1), lime(192 / 255.f, 221 / 255.f, 33 / 255.f, 1), half(0, 0, 1, 128 / 255.f);
    using Runs = std::vector<engine::RichTextRun>;
    // A close tag returns to the colour around it, so the nested row goes red, lime, red. Markup
    // that does not parse stays in the run of the text next to it and does not split it. A
    // coloured span with no text leaves no run at all.
    const struct {
        const char* name;
        const char* text;
        Runs runs;
    } cases[] = {
        {"plain", "Gold", {{"Gold", white}}},
        {"empty", "", {}},
        {"one colour", "10 > <color=#C0DD21>12</color>", {{"10 > ", white}, {"12", lime}}},
        {"lower-case hex and alpha", "<color=#0000ff80>x</color>y", {{"x", half}, {"y", white}}},
        {"a name", "<color=red>hot</color>", {{"hot", red}}},
        {"quoted", "<color=\"#FF0000\">hot</color>", {{"hot", red}}},
        {"unclosed: to the end", "a<color=#FF0000>b\nc", {{"a", white}, {"b\nc", red}}},
        {"nested", "<color=#FF0000>a<color=#C0DD21>b</color>c</color>", {{"a", red}, {"b", lime}, {"c", red}}},
        {"short hex is literal", "<color=#F00>x</color>", {{"<color=#F00>x</color>", white}}},
        {"bad digits are literal", "<color=#GG0000>x", {{"<color=#GG0000>x", white}}},
        {"a stray close is literal", "a</color>b", {{"a</color>b", white}}},
        {"an unknown tag is literal", "<b>bold</b>", {{"<b>bold</b>", white}}},
        {"no closing bracket", "1 < 2 <color=#FF0000", {{"1 < 2 <color=#FF0000", white}}},
        {"a bracket before the tag", "x<<color=#FF0000>y", {{"x<", white}, {"y", red}}},
        {"empty coloured span", "<color=#FF0000></color>z", {{"z", white}}},
    };
    // A label parsed again writes over the runs it had: fewer, more or longer ones leave nothing behind.
    Runs reused;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text is parsed into a new vector and into one that still holds the previous
        // case's runs, and both have to give the same result.
        EXPECT_EQ(engine::RichText::Parse(c.text), c.runs);
        engine::RichText::ParseInto(c.text, white, reused);
        EXPECT_EQ(reused, c.runs);
        // Fills the vector with four runs, the first of them long, so that leftovers in number,
        // text or colour would show when the case is parsed over them.
        engine::RichText::ParseInto("<color=red>a long run of words</color>b<color=#C0DD21>c</color>d", white, reused);
        engine::RichText::ParseInto(c.text, white, reused);
        EXPECT_EQ(reused, c.runs);
        std::string plain;
        // Joining the runs must give what StripTags returns, so the two agree on what is markup
        // and what is literal text.
        for (const auto& r : c.runs) plain += r.text;
        EXPECT_EQ(engine::RichText::StripTags(c.text), plain);
    }
    // The label's alpha fades coloured words too.
    EXPECT_EQ(engine::RichText::Parse("<color=#FF0000>x", Color(1, 1, 1, 0.5f)), (Runs{{"x", Color(1, 0, 0, 0.5f)}}));
}

TEST_F(UiTest, CanvasGroupAlphaReachesTheDrawList) {
    auto* outer = MakeBox(canvas->gameObject(), "Outer", {0, 0}, {400, 400});
    outer->color = Color(1, 0, 0, 0.8f);
    auto* inner = MakeBox(outer->gameObject(), "Inner", {0, 0}, {100, 100});
    // The label sits inside the inner box, so the alphas of both groups apply to it as they do to
    // the inner image.
    auto* label = MakeBox(inner->gameObject(), "LabelBox", {0, 0}, {100, 100})->gameObject();
    // MakeBox always adds an image. Without this the object could draw both an image and a text,
    // and CommandOf might return the wrong one.
    label->GetComponent<engine::Image>()->SetEnabled(false);
    auto* text = label->AddComponent<engine::Text>();
    // The tag is left open on purpose: it still gives two runs, a plain "a" and a green "b".
    text->text = "a<color=#00FF00>b";
    auto* outerGroup = outer->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();

    // An image's own alpha is multiplied by the groups above it. For the halves the outer box
    // shows 0.8 x 0.5 = 0.4 and the inner 1 x 0.5 x 0.5 = 0.25. Ignoring parents leaves the inner
    // with its own 0.5 but changes nothing for the outer. Group alphas of 2 and -1 count as 1 and
    // 0.
    const struct {
        const char* name;
        float outerAlpha, innerAlpha;
        bool innerIgnoresParents, outerEnabled;
        float outerSeen, innerSeen;
    } cases[] = {
        {"opaque", 1, 1, false, true, 0.8f, 1},
        {"halves multiply", 0.5f, 0.5f, false, true, 0.4f, 0.25f},
        {"ignoring parents", 0.5f, 0.5f, true, true, 0.4f, 0.5f},
        {"a disabled group counts for nothing", 0.5f, 0.5f, false, false, 0.8f, 0.5f},
        {"out of range is clamped", 2, -1, false, true, 0.8f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outerGroup->alpha = c.outerAlpha;
        outerGroup->SetEnabled(c.outerEnabled);
        innerGroup->alpha = c.innerAlpha;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        world.Frame();
        ASSERT_NE(CommandOf(outer->gameObject()), nullptr);
        EXPECT_NEAR(CommandOf(outer->gameObject())->color.a, c.outerSeen, 1e-5f);
        EXPECT_NEAR(CommandOf(inner->gameObject())->color.a, c.innerSeen, 1e-5f);
        const auto* t = CommandOf(label);
        // Holds for the last case too: a label faded to zero still has its command, with an alpha
        // of 0.
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->runs.size(), 2u);
        EXPECT_NEAR(t->runs[0].color.a, c.innerSeen, 1e-5f);
        EXPECT_NEAR(t->runs[1].color.a, c.innerSeen, 1e-5f);
        // Fading must change the alpha only, so the green of the tag stays at full strength.
        EXPECT_EQ(t->runs[1].color.g, 1.f);
    }
}

TEST_F(UiTest, TheDrawListIsBackToFrontInWindowPixels) {
    auto* back = MakeRect(canvas->gameObject(), "Back", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50})
                     ->gameObject()
                     ->AddComponent<engine::Image>();
    back->sprite = "panel";
    // Its order of 3 puts this canvas after the first one in the list, even though its image is
    // made before the bar.
    auto* front = MakeCanvas("Front", 3);
    auto* top = MakeRect(front->gameObject(), "Top", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
    auto* bar = MakeRect(canvas->gameObject(), "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    // Above the full amount on purpose; the command must carry 1.
    bar->SetFillAmount(1.7f);
    bar->rectTransform()->SetLocalRotationZ(30);
    // The button is on the same object as the image and tints it, so switching it off should put
    // the disabled colour into the bar's command.
    auto* button = bar->gameObject()->AddComponent<engine::Button>();
    button->interactable = false;
    world.Frame();

    const auto& cmds = ui().drawList().commands;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].objectId, back->gameObject()->GetInstanceID());
    EXPECT_EQ(cmds[1].objectId, bar->gameObject()->GetInstanceID());
    EXPECT_EQ(cmds[2].objectId, top->gameObject()->GetInstanceID());
    // An image with a sprite is drawn as Image, one without as a plain Rect, as the third command
    // shows.
    EXPECT_EQ(cmds[0].kind, engine::UiDrawKind::Image);
    EXPECT_EQ(cmds[0].sprite, "panel");
    // Window pixels count down from the top: a 50 high box on the bottom edge starts at 1080 - 50
    // = 1030, and one in the top corner starts at 0.
    ExpectRect(cmds[0].rect, {0, 1030, 100, 50});
    ExpectRect(cmds[2].rect, {1900, 0, 20, 10});
    EXPECT_EQ(cmds[2].kind, engine::UiDrawKind::Rect);
    EXPECT_EQ(cmds[2].sortingOrder, 3);
    // The rectangle is given as if it were not turned, 20 either way from the centre. Pivot and
    // rotation travel beside it for the renderer to apply.
    ExpectRect(cmds[1].rect, {940, 520, 40, 40});
    EXPECT_EQ(cmds[1].pivot, Vector2(960, 540));
    EXPECT_NEAR(cmds[1].rotation, 30.f, 1e-3f);
    EXPECT_EQ(cmds[1].fillAmount, 1.f);
    EXPECT_EQ(cmds[1].fillMethod, engine::FillMethod::Horizontal);
    EXPECT_EQ(cmds[1].color, button->colors.disabledColor);
}

TEST_F(UiTest, TheDrawListFollowsWhatChangedSinceTheLastFrame) {
    // Commands are rebuilt over last frame's: a slot that held an image's sprite or a label's runs
    // must not lend them to whatever draws there next.
    auto* lead = MakeBox(canvas->gameObject(), "Lead", {0, 0}, {10, 10});
    lead->sprite = "lead";
    auto* label = MakeRect(canvas->gameObject(), "Label", Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), {0, 0}, {50, 20})
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    label->text = "A<color=#FF0000>b</color>";
    auto* icon = MakeBox(canvas->gameObject(), "Icon", {20, 0}, {10, 10});
    icon->sprite = "icon";
    // Has the same order as the first canvas, so which of them is drawn first is decided by the
    // tie rule checked at the end.
    auto* later = MakeCanvas("Later", 0);
    auto* mark = MakeBox(later->gameObject(), "Mark", {0, 0}, {5, 5});
    world.Frame();
    ASSERT_EQ(ui().drawList().size(), 4u);
    EXPECT_EQ(ui().drawList().commands[1].runs.size(), 2u);

    // Taking the first widget out moves the others up a slot, so the label lands where the "lead"
    // sprite was and the icon where the label's runs were.
    lead->gameObject()->SetActive(false);
    label->text = "C";
    icon->sprite.clear();
    // For one frame the first canvas is drawn after the other one, then it goes back. The slots
    // change hands twice, and the tie must be settled as it was at the start.
    canvas->sortingOrder = 1;
    world.Frame();
    canvas->sortingOrder = 0;
    world.Frame();
    const auto& cmds = ui().drawList().commands;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].objectId, label->gameObject()->GetInstanceID());
    EXPECT_EQ(cmds[0].kind, engine::UiDrawKind::Text);
    EXPECT_EQ(cmds[0].sprite, "");
    ASSERT_EQ(cmds[0].runs.size(), 1u);
    EXPECT_EQ(cmds[0].runs[0].text, "C");
    EXPECT_EQ(cmds[1].objectId, icon->gameObject()->GetInstanceID());
    // The icon has lost its sprite, so its kind changes from Image to Rect; both the old sprite
    // and the runs once held in this slot must be gone.
    EXPECT_EQ(cmds[1].kind, engine::UiDrawKind::Rect);
    EXPECT_EQ(cmds[1].sprite, "");
    EXPECT_TRUE(cmds[1].runs.empty());
    EXPECT_EQ(cmds[2].objectId, mark->gameObject()->GetInstanceID()) << "equal orders keep the order of enabling";
}

TEST_F(UiTest, InputFieldsTakeWhatTheirContentTypeAllows) {
    // A limit of 0 means no limit. The limit counts characters and not bytes: each Cyrillic letter
    // takes two bytes in UTF-8, and 3 keeps three letters. Number fields take a minus only at the
    // front, and decimal ones a single point, so "-1.5.2x" loses its second point and the letter.
    // The standard field drops the line break.
    const struct {
        engine::InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {engine::InputField::ContentType::Standard, 0, "Castle 1\n", "Castle 1"},
        {engine::InputField::ContentType::Standard, 3, "Замок", "Зам"},
        {engine::InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {engine::InputField::ContentType::IntegerNumber, 2, "987", "98"},
        {engine::InputField::ContentType::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {engine::InputField::ContentType::DecimalNumber, 0, "5-", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = canvas->gameObject()->AddChild("Field")->AddComponent<engine::InputField>();
        // Type and limit come before the text, because the filter is applied when the text is set.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(UiTest, AnInputFieldIsEditedByClickTypingAndReturn) {
    auto* box = MakeBox(canvas->gameObject(), "Field", {0, 0}, {300, 40});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    auto* label = MakeBox(box->gameObject(), "Label", {0, 0}, {300, 40})->gameObject()->AddComponent<engine::Text>();
    label->raycastTarget = false;
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    // Nothing has the focus yet, so the key is lost, and no change is reported either, as the list
    // of changes below shows.
    driver.Type("5");
    EXPECT_EQ(field->text(), "");  // not focused yet
    EXPECT_TRUE(driver.Click(field));
    EXPECT_TRUE(field->isFocused());
    // The letter is dropped by the integer filter, and the typed string is reported as one change,
    // "42", not once per key.
    driver.Type("4x2");
    driver.PressKey(engine::KeyCode::Backspace);
    driver.Type("7");
    driver.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(field->text(), "47");
    EXPECT_EQ(label->text, "47");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4", "47"}));
    // Return ends the edit once, with the final text; the changes along the way do not count as
    // ends.
    EXPECT_EQ(ends, (std::vector<std::string>{"47"}));

    // Escape puts back what was there; clicking elsewhere also ends the edit.
    driver.Click(field);
    driver.Type("9");
    // The 9 is taken back, but the edit still ends and reports the restored "47".
    driver.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(field->text(), "47");
    driver.Click(field);
    driver.Type("1");
    // The field is 40 high, so a tap 400 up from the centre misses it. Losing the focus keeps what
    // was typed, which makes the last report "471".
    driver.Tap(Screen({0, 400}));
    EXPECT_EQ(ends, (std::vector<std::string>{"47", "47", "471"}));
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(UiTest, LayoutGroupsPlaceActiveChildrenInOrder) {
    auto* row = MakeRect(canvas->gameObject(), "Row", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 100});
    auto* h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(MakeRect(row->gameObject(), "I" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {50, 30}));
    // An inactive child takes neither room nor spacing, so the fourth item ends up directly after
    // the second.
    items[2]->gameObject()->SetActive(false);
    auto* element = items[3]->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth = 80;
    element->flexibleWidth = 2;
    world.Frame();
    // Children are placed from the upper left inside the padding: x is 100 + 10, and y is the
    // row's top at 200 less 5 of padding and 30 of height. Each next one is 50 + 20 further right.
    ExpectRect(items[0]->ScreenRect(), {110, 165, 50, 30});
    ExpectRect(items[1]->ScreenRect(), {180, 165, 50, 30});
    ExpectRect(items[3]->ScreenRect(), {250, 165, 50, 30});  // preferred sizes need size control

    // With size control on, the group sets the widths and heights itself, and the layout element's
    // preferred and flexible widths begin to count.
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    h->childAlignment = engine::TextAnchor::MiddleCenter;
    world.Frames(2);  // repeated passes settle on one layout
    // 380 of room, 80 preferred and 40 of spacing: 260 left, shared 1 : 1 : 2.
    ExpectRect(items[0]->ScreenRect(), {110, 105, 65, 90});
    ExpectRect(items[1]->ScreenRect(), {195, 105, 65, 90});
    // This one gets its preferred 80 and two of the four shares of 260, so 80 + 130 = 210, while
    // the others get 65 each. The height is the row's 100 less 5 of padding above and below.
    ExpectRect(items[3]->ScreenRect(), {280, 105, 210, 90});

    // Hangs from the top-left corner of the screen. Aligned right in a width of 100, the children
    // start at 100 - 40 = 60 and 100 - 60 = 40. The second top edge lies 20 + 10 below the first.
    auto* column = MakeRect(canvas->gameObject(), "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 500});
    auto* v = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    v->spacing = 10;
    v->childAlignment = engine::TextAnchor::UpperRight;
    auto* a = MakeRect(column->gameObject(), "A", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 20});
    auto* b = MakeRect(column->gameObject(), "B", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 20});

    // Three columns fit exactly, 3 x 70 + 2 x 10 = 230, so the fourth cell starts a second row, 50
    // + 10 below the first. The children's own size of 10 x 10 is replaced by the cell size.
    auto* grid = MakeRect(canvas->gameObject(), "Grid", {0, 0}, {0, 0}, {0, 0}, {1000, 0}, {230, 400});
    auto* g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {70, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(MakeRect(grid->gameObject(), "C" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {10, 10}));
    // Started at the canvas, the rebuild reaches the column and the grid below it at once, so no
    // frame is needed before the rectangles are read.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
    ExpectRect(a->ScreenRect(), {60, 1060, 40, 20});
    ExpectRect(b->ScreenRect(), {40, 1030, 60, 20});
    ExpectRect(cells[0]->ScreenRect(), {1000, 350, 70, 50});
    ExpectRect(cells[2]->ScreenRect(), {1160, 350, 70, 50});
    ExpectRect(cells[3]->ScreenRect(), {1000, 290, 70, 50});
}

TEST_F(UiTest, TheDriverFindsLabelsAndButtonsByWhatTheyRead) {
    auto* go = MakeBox(canvas->gameObject(), "Buy", {0, 0}, {200, 60})->gameObject();
    auto* button = go->AddComponent<engine::Button>();
    auto* label = MakeBox(go, "Label", {0, 0}, {200, 60})->gameObject()->AddComponent<engine::Text>();
    // Leaves the text as the label's only active graphic; MakeBox had put an image on the same
    // object.
    label->GetComponent<engine::Image>()->SetEnabled(false);
    label->text = "<color=#C0DD21>Buy</color>";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Searches go by the text a player would read: the colour tags around the word are not part of
    // the match.
    EXPECT_EQ(driver.FindText("Buy"), label);
    EXPECT_EQ(driver.FindTextContaining("u"), label);
    EXPECT_EQ(driver.FindText("Sell"), nullptr);
    EXPECT_TRUE(driver.ClickButton("Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver.VisibleTexts(), (std::vector<std::string>{"Buy"}));

    // An inactive button is not found at all, so the click reports failure and the counter stays
    // at one.
    go->SetActive(false);
    EXPECT_EQ(driver.FindButton("Buy"), nullptr);
    EXPECT_FALSE(driver.ClickButton("Buy"));
    EXPECT_EQ(clicks, 1);
}
