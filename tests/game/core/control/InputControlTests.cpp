/*
 * Tests the input component that builds the player's action map and logs attack presses. The
 * fixture creates it in a test world, keys are fed through the engine's input system, and results
 * are read back from the captured log. The map starts disabled, so a test that wants the handlers
 * to run must enable it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/World.h"
#include "game/core/control/InputControl.h"

namespace {

using engine::KeyCode;

class InputControlTest : public ::testing::Test {
protected:
    engine::testing::World world;
    game::InputControl* control = nullptr;

    // The frame runs before any test body, so the component has been through an update by the time
    // its fields are read.
    void SetUp() override {
        control = world.Create("InputControl")->AddComponent<game::InputControl>();
        world.Frame();
    }
    // Press and release go into separate frames, so an update sees the key down before it sees it
    // up.
    void Press(KeyCode key) {
        auto* input = world.engine().GetSystem<engine::InputSystem>();
        input->QueueKey(key, true);
        world.Frame();
        input->QueueKey(key, false);
        world.Frame();
    }
    // rfind with position 0 matches only at the start of the message, which makes this a prefix
    // test and drops unrelated log lines.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.rfind("Attack", 0) == 0) lines.push_back(e.message);
        return lines;
    }
};

// The size check rules out extra actions, and comparing whole binding lists rules out extra keys
// on an action.
TEST_F(InputControlTest, BuildsThePlayerMapWithTheTwoAttackActions) {
    ASSERT_EQ(game::InputControl::Instance, control);
    const game::InputSystem_Actions& actions = *control->inputHandler;
    EXPECT_EQ(game::InputSystem_Actions::name, "InputSystem_Actions");
    EXPECT_EQ(actions.Player.name(), "Player");
    const struct {
        const char* name;
        engine::InputActionType type;
        KeyCode key;
    } cases[] = {
        {"Attack_Side", engine::InputActionType::Value, KeyCode::E},
        {"Attack_Top", engine::InputActionType::Button, KeyCode::R},
    };
    EXPECT_EQ(actions.Player.actions().size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::InputAction* action = actions.Player.FindAction(c.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->type(), c.type);
        EXPECT_EQ(action->bindings(), std::vector<KeyCode>{c.key});
    }
}

// Checked before and after the presses, because a key press must not enable the map either.
TEST_F(InputControlTest, TheGameNeverEnablesTheMapSoTheKeysDoNothing) {
    EXPECT_FALSE(control->inputHandler->Player.enabled());
    Press(KeyCode::E);
    Press(KeyCode::R);
    EXPECT_FALSE(control->inputHandler->Player.enabled());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(InputControlTest, OnceEnabledTheHandlersOnlyWriteTheirLogLines) {
    control->inputHandler->Enable();
    Press(KeyCode::E);
    Press(KeyCode::R);
    Press(KeyCode::Q);
    // The second line reads AttackTop without an underscore, unlike its action's name Attack_Top.
    // Q adds no line, as no action is bound to it.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Attack_Side", "AttackTop"}));
    EXPECT_TRUE(world.Logged(engine::LogType::Log, "AttackTop"));
    EXPECT_EQ(world.ErrorCount(), 0);
}

}  // namespace
