#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/castledate/UpgradeData_Module.h"
#include "game/debug/DebugSteps.h"
#include "game/debug/SimpleKeyEvent.h"
#include "game/debug/TriggerZone.h"

namespace {

using game::debugsteps::ParseAmount;

// Only a plain whole number from 1 to the debug limit is an amount: the tank and, once banked, the
// saved wallet never see a negative, a fraction or a number past the limit.
TEST(DebugSteps, TypedAmountsAreWholeNumbersWithinTheLimit) {
    const struct {
        const char* text;
        std::optional<int32_t> amount;
    } kCases[] = {
        {"25", 25},
        {"  7 ", 7},
        {"1000000", 1000000},
        {"0001", 1},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1000001", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"1 000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(ParseAmount(c.text), c.amount);
    }
}

// Lowering steps stop at the shortest cooldown (and damage and charges at zero) however often they
// are pressed; raising is never held, and each record still announces its value.
TEST(DebugSteps, LoweringNeverTakesACooldownToZero) {
    game::UpgradeData_Module record(game::Location::Top, 0);
    record.cooldown_Auto = 0.35f;
    record.cooldown_Ability = 2.0f;
    record.damage_Auto = 2.0f;
    record.charges_Auto = 1.0f;
    float announcedAuto = -1.0f, announcedAbility = -1.0f;
    record.Upgrade_Cooldown.Add([&](float a, float b) {
        announcedAuto = a;
        announcedAbility = b;
    });
    for (int i = 0; i < 50; ++i) {
        game::debugsteps::StepCooldown(record, -0.1f, -1.0f);
        ASSERT_GE(record.cooldown_Auto, game::debugsteps::kShortestCooldown) << "press " << i;
        ASSERT_GE(record.cooldown_Ability, game::debugsteps::kShortestCooldown) << "press " << i;
    }
    EXPECT_FLOAT_EQ(record.cooldown_Auto, 0.1f);
    EXPECT_FLOAT_EQ(record.cooldown_Ability, 0.1f);
    EXPECT_FLOAT_EQ(announcedAuto, 0.1f);
    EXPECT_FLOAT_EQ(announcedAbility, 0.1f);
    game::debugsteps::StepCooldown(record, 0.1f, 1.0f);
    EXPECT_FLOAT_EQ(record.cooldown_Auto, 0.2f);
    EXPECT_FLOAT_EQ(record.cooldown_Ability, 1.1f);

    for (int i = 0; i < 5; ++i) game::debugsteps::StepAutomatic(record, -1.0f, -1);
    EXPECT_FLOAT_EQ(record.damage_Auto, 0.0f);
    EXPECT_FLOAT_EQ(record.charges_Auto, 0.0f);
    game::debugsteps::StepAbility(record, -1.0f, -1);
    EXPECT_FLOAT_EQ(record.damage_Ability, 0.0f);
    EXPECT_FLOAT_EQ(record.charges_Ability, 0.0f);
}

// The flags end as asked whatever they were: the record's own step would clear a flag asked to
// stay on.
TEST(DebugSteps, LegendaryFlagsTakeExactlyTheStatesAsked) {
    const bool kStates[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& from : kStates)
        for (const auto& to : kStates) {
            SCOPED_TRACE(testing::Message() << from[0] << from[1] << " -> " << to[0] << to[1]);
            game::UpgradeData_Module record(game::Location::Top, 0);
            record.legendary_0 = from[0];
            record.legendary_1 = from[1];
            bool last[2] = {!to[0], !to[1]};
            record.Upgrade_Legendary.Add([&](bool a, bool b) {
                last[0] = a;
                last[1] = b;
            });
            game::debugsteps::SetLegendary(record, to[0], to[1]);
            EXPECT_EQ(record.legendary_0, to[0]);
            EXPECT_EQ(record.legendary_1, to[1]);
            EXPECT_EQ(last[0], to[0]);
            EXPECT_EQ(last[1], to[1]);
        }
}

TEST(SimpleKeyEvent, RaisesOnceInTheFrameItsKeyGoesDown) {
    engine::testing::World world;
    auto* press = world.Create("Keys")->AddComponent<game::SimpleKeyEvent>();
    EXPECT_EQ(press->keyCode, engine::KeyCode::E);
    int raised = 0;
    press->onKeyPressed.AddListener([&] { ++raised; });
    auto* input = world.engine().GetSystem<engine::InputSystem>();
    input->QueueKey(engine::KeyCode::Q, true);
    world.Frame();
    input->QueueKey(engine::KeyCode::E, true);
    world.Frames(3);
    EXPECT_EQ(raised, 1) << "held down counts once";
    input->QueueKey(engine::KeyCode::E, false);
    world.Frame();
    input->QueueKey(engine::KeyCode::E, true);
    world.Frame();
    EXPECT_EQ(raised, 2);
}

// Two visitors raise the enter event twice; the first one out clears the flag though the other stays.
TEST(TrigerZone, RaisesForEveryVisitorAndTheFirstOneOutClearsTheFlag) {
    engine::testing::World world;
    engine::GameObject* zoneObject = world.Create("Zone");
    auto* zone = zoneObject->AddComponent<game::TrigerZone>();
    int entered = 0, left = 0;
    zone->EnterZone.AddListener([&] { ++entered; });
    zone->ExitZone.AddListener([&] { ++left; });
    auto* a = world.Create("A")->AddComponent<engine::BoxCollider>();
    auto* b = world.Create("B")->AddComponent<engine::BoxCollider>();
    engine::Engine::DispatchTrigger(zoneObject, engine::ContactPhase::Enter, a);
    engine::Engine::DispatchTrigger(zoneObject, engine::ContactPhase::Enter, b);
    EXPECT_EQ(entered, 2);
    EXPECT_TRUE(zone->IsTriggerEnter());
    engine::Engine::DispatchTrigger(zoneObject, engine::ContactPhase::Exit, a);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(zone->IsTriggerEnter());
}

}  // namespace
