/*
 * Feeds key, pointer and screen changes into the input system and checks what game code reads
 * through the static Input and Screen calls. Key and pointer events are only queued at first; the
 * next world.Frame applies them, so a test queues, runs a frame, then looks. Edges such as down,
 * up, Began and Ended last for that one frame. Action maps sit on top of the same key events and
 * turn them into callbacks while they are enabled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"

using engine::KeyCode;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::TouchPhase;

namespace {

engine::InputSystem& InputOf(engine::testing::World& world) { return *world.engine().GetSystem<engine::InputSystem>(); }

// Records what an Update of the same frame saw of one key.
class KeyProbe : public engine::Behaviour {
public:
    KeyCode key = KeyCode::W;
    std::vector<std::string> seen;

protected:
    // Builds one three-letter entry per frame in the order held, down, up. A key pressed this
    // frame and still held reads "HD-", an idle one "---".
    void Update() override {
        std::string s;
        s += engine::Input::GetKey(key) ? 'H' : '-';
        s += engine::Input::GetKeyDown(key) ? 'D' : '-';
        s += engine::Input::GetKeyUp(key) ? 'U' : '-';
        seen.push_back(s);
    }
};

// The two lists run in parallel: entry i of expected is what the probe sees in the frame that
// entry i of frames was queued for.
struct KeyFrames {
    const char* name;
    // Per frame, the events queued before it: '+' down, '-' up.
    std::vector<std::string> frames;
    // Per frame: held, down this frame, up this frame.
    std::vector<std::string> expected;
};

}  // namespace

TEST(InputKeys, EdgesLastExactlyOneFrameAndNoEdgeIsLost) {
    // Held is the state after the whole queue is applied, while down and up tell whether such a
    // change happened at all during the frame. So "+-" on an idle key gives "-DU", and "-+" on a
    // held key gives "HDU".
    const KeyFrames cases[] = {
        {"press and hold", {"+", "", ""}, {"HD-", "H--", "H--"}},
        {"press then release", {"+", "-", ""}, {"HD-", "--U", "---"}},
        {"tap inside one frame", {"+-", ""}, {"-DU", "---"}},
        {"repeats of a held key are not new presses", {"+", "+", "++"}, {"HD-", "H--", "H--"}},
        {"release without press", {"-", ""}, {"---", "---"}},
        {"release and press again in one frame", {"+", "-+"}, {"HD-", "HDU"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        // Added before the first frame, so that the first entry in seen belongs to the first
        // queue.
        auto* probe = world.Create("Probe")->AddComponent<KeyProbe>();
        for (const std::string& frame : c.frames) {
            for (char e : frame) InputOf(world).QueueKey(KeyCode::W, e == '+');
            world.Frame();
        }
        EXPECT_EQ(probe->seen, c.expected);
    }
}

TEST(InputKeys, KeysAreFoundByNameIgnoringCase) {
    const struct {
        const char* name;
        std::optional<KeyCode> key;
    } cases[] = {
        {"W", KeyCode::W},
        {"w", KeyCode::W},
        {"X", KeyCode::X},
        {"x", KeyCode::X},
        {"LeftShift", KeyCode::LeftShift},
        {"leftshift", KeyCode::LeftShift},
        {"1", KeyCode::Alpha1},
        {"Alpha0", KeyCode::Alpha0},
        {"F12", KeyCode::F12},
        {"Escape", KeyCode::Escape},
        {"UpArrow", KeyCode::UpArrow},
        {"", std::nullopt},
        {"Shift", std::nullopt},
        {"W ", std::nullopt},
        {"Count", std::nullopt},
    };
    // Names must match in full apart from case: a digit alone stands for its Alpha key, but "W "
    // with a trailing space is not trimmed, and "Count", which only marks the end of the enum, is
    // no key.
    for (const auto& c : cases) EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << '"' << c.name << '"';
    // Walks each code below Count, so a key added without a name of its own fails here: two codes
    // sharing a name could not both come back.
    for (int k = 0; k < int(KeyCode::Count); ++k)
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(KeyCode(k))), KeyCode(k))
            << engine::KeyCodeName(KeyCode(k));
    // Every letter is named by itself, in order, the letter the window hands over for it.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(engine::KeyCodeName(KeyCode(int(KeyCode::A) + (letter - 'A'))), std::string(1, letter));
}

TEST(InputActions, AMapHearsKeysOnlyWhileEnabled) {
    engine::testing::World world;
    engine::InputActionMap map("Player");
    auto& side = map.AddAction("Attack_Side", engine::InputActionType::Value, KeyCode::E);
    // The reference side is still used after this second AddAction, so adding an action must not
    // move the ones already in the map.
    auto& top = map.AddAction("Attack_Top", engine::InputActionType::Button, KeyCode::R);
    std::vector<std::string> log;
    side.performed.Add([&](const engine::InputAction::CallbackContext& c) { log.push_back(c.action->name()); });
    top.performed.Add([&](const engine::InputAction::CallbackContext& c) { log.push_back(c.action->name()); });
    top.canceled.Add([&](const engine::InputAction::CallbackContext&) { log.push_back("top released"); });
    // Press and release go into separate frames, so the action sees a real hold of one frame
    // between them.
    auto press = [&](KeyCode k) {
        InputOf(world).QueueKey(k, true);
        world.Frame();
        InputOf(world).QueueKey(k, false);
        world.Frame();
    };

    EXPECT_FALSE(map.enabled());
    press(KeyCode::E);
    press(KeyCode::R);
    EXPECT_TRUE(log.empty());

    map.Enable();
    InputOf(world).QueueKey(KeyCode::E, true);
    world.Frames(3);  // held: performs once, not every frame
    EXPECT_TRUE(side.IsPressed());
    InputOf(world).QueueKey(KeyCode::E, false);
    // The release of E queued above is applied in the same frame as this press of R.
    press(KeyCode::R);
    press(KeyCode::W);
    // The release of E leaves no entry because side has no canceled handler here, and W is bound
    // to no action.
    EXPECT_EQ(log, (std::vector<std::string>{"Attack_Side", "Attack_Top", "top released"}));

    map.Disable();
    log.clear();
    press(KeyCode::E);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(map.FindAction("Attack_Top"), &top);
    EXPECT_EQ(map.FindAction("Jump"), nullptr);
}

TEST(InputActions, AnEnabledMapMayOutliveItsEngine) {
    // Declared outside the block below, so the world and its engine are destroyed while the map is
    // still enabled.
    engine::InputActionMap map("Player");
    int performed = 0;
    map.AddAction("Attack_Side", engine::InputActionType::Value, KeyCode::E)
        .performed.Add([&](const engine::InputAction::CallbackContext&) { ++performed; });
    {
        engine::testing::World world;
        map.Enable();
        InputOf(world).QueueKey(KeyCode::E, true);
        world.Frame();
    }
    EXPECT_EQ(performed, 1);
    // E was still down when the engine went away, so the held state must be dropped with it.
    EXPECT_FALSE(map.FindAction("Attack_Side")->IsPressed());
    // Disabling now must cope with an engine that no longer exists.
    map.Disable();
}

TEST(InputPointers, TouchesWalkThroughTheirPhasesOnePerFrame) {
    engine::testing::World world;
    auto& input = InputOf(world);
    input.QueuePointer({0, {10, 20}, PointerPhase::Down});
    world.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);

    world.Frame();
    // A finger that is down and sent no event in this frame turns Stationary.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Stationary);

    input.QueuePointer({1, {500, 500}, PointerPhase::Down});
    input.QueuePointer({0, {15, 20}, PointerPhase::Move});
    input.QueuePointer({0, {18, 24}, PointerPhase::Move});
    input.QueuePointer({7, {1, 1}, PointerPhase::Move});  // a finger that never went down
    world.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);
    // Moves within one frame add up: from (10, 20) by way of (15, 20) to (18, 24) is a delta of
    // (8, 4).
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, engine::Vector2(8, 4));
    EXPECT_EQ(engine::Input::GetTouch(1).phase, TouchPhase::Began);

    input.QueuePointer({0, {18, 24}, PointerPhase::Up});
    world.Frame();
    // A lifted finger stays listed for one more frame so that Ended can be read, and is dropped in
    // the next.
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    // Indices close up when a touch leaves, so finger 1 is now at index 0. Code that follows a
    // finger must compare fingerId, not the index.
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(engine::Input::GetTouch(5).fingerId, 0);  // out of range reads as a default touch
}

TEST(InputPointers, MouseButtonsHaveEdgesAndMovesUpdateTheCursor) {
    engine::testing::World world;
    auto& input = InputOf(world);
    // Negative pointer ids belong to the mouse: -1 drives button 0 and -2 button 1, and neither is
    // counted as a touch.
    input.QueuePointer({-1, {100, 50}, PointerPhase::Move});
    world.Frame();
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(100, 50, 0));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));

    input.QueuePointer({-1, {100, 50}, PointerPhase::Down});
    input.QueuePointer({-2, {100, 50}, PointerPhase::Down});
    world.Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButton(1));
    EXPECT_EQ(engine::Input::touchCount(), 0);

    input.QueuePointer({-1, {120, 60}, PointerPhase::Up});
    world.Frame();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButton(1));
    // The release carries its own position, so the cursor moves to (120, 60) without a Move event.
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(120, 60, 0));
}

TEST(InputScreen, SizeFollowsTheHostAndNeverFallsToZero) {
    engine::testing::World world;
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    InputOf(world).SetScreenSize(800, 600);
    // The new size can be read at once, with no frame in between.
    EXPECT_EQ(engine::Screen::width(), 800);
    InputOf(world).SetScreenSize(0, 0);
    // A size of 0 is raised to 1, which keeps a division by width or height defined.
    EXPECT_EQ(engine::Screen::width(), 1);
    EXPECT_EQ(engine::Screen::height(), 1);
}
