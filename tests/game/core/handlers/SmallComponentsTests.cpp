/*
 * Runs a toggle switch and a rotating decoration inside a simulated world and checks knob
 * position, label visibility and orientation. The switch tests share a fixture that wires a
 * toggle, two labels, two end points and a knob to the component, then activate the switch object,
 * change the toggle and step time. Activation has to come first, because the component reacts to
 * the toggle only while its object is active. The rotator test repeats one run at several frame
 * times and expects the same final pose from each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/handlers/Toggle_Switch.h"
#include "game/core/handlers/WNDRotator.h"

namespace {

using engine::Vector3;
using game::Toggle_Switch;

struct SwitchFixture {
    engine::testing::World world;
    engine::Toggle* toggle = nullptr;
    engine::Text* textOff = nullptr;
    engine::Text* textOn = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::GameObject* switchObject = nullptr;
    Toggle_Switch* component = nullptr;

    explicit SwitchFixture(bool startOn) {
        engine::GameObject* root = world.Create("Settings");
        toggle = root->AddChild("Toggle")->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(startOn);
        textOff = root->AddChild("Off")->AddComponent<engine::Text>();
        textOn = root->AddChild("On")->AddComponent<engine::Text>();
        engine::RectTransform* off = engine::RectTransform::Of(root->AddChild("Off end"));
        engine::RectTransform* on = engine::RectTransform::Of(root->AddChild("On end"));
        off->transform()->SetLocalPosition({-40, 0, 0});
        on->transform()->SetLocalPosition({40, 0, 0});
        knob = engine::RectTransform::Of(root->AddChild("Knob"));

        // Built inactive so the designer values are in place before it is first enabled.
        switchObject = root->AddChild("Switch");
        switchObject->SetActive(false);
        component = switchObject->AddComponent<Toggle_Switch>();
        component->toggle = toggle;
        component->text_Off = textOff;
        component->text_On = textOn;
        component->rectOff = off;
        component->rectOn = on;
        component->recttoggle = knob;
        // With a linear slide of 0.2 s, 0.1 s is exactly half the distance, which makes the
        // midpoints below easy to work out.
        component->animTime = 0.2f;
        component->animEase = engine::Ease::Linear;
    }
    float KnobX() const { return knob->transform()->localPosition().x; }
};

TEST(Toggle_Switch, EnablingWithTheToggleOnShowsTheOnStateAnimated) {
    SwitchFixture f(true);
    f.switchObject->SetActive(true);
    EXPECT_TRUE(f.textOn->gameObject()->activeSelf());
    EXPECT_FALSE(f.textOff->gameObject()->activeSelf());
    // Activation does not move the knob by itself. It sits at 0, so this first slide runs from 0
    // to 40 and passes 20 at half time.
    EXPECT_EQ(f.KnobX(), 0.0f);
    f.world.Seconds(0.1f);
    EXPECT_NEAR(f.KnobX(), 20.0f, 0.5f);
    f.world.Seconds(0.1f);
    EXPECT_NEAR(f.KnobX(), 40.0f, 1e-4f);
}

TEST(Toggle_Switch, TogglingTwiceQuicklyFinishesTheFirstSlideAndStartsTheSecondFromItsEnd) {
    SwitchFixture f(false);
    f.switchObject->SetActive(true);
    f.world.Seconds(0.2f);
    ASSERT_NEAR(f.KnobX(), -40.0f, 1e-4f);

    f.toggle->SetIsOn(true);
    f.world.Frame();
    EXPECT_GT(f.KnobX(), -40.0f);
    EXPECT_LT(f.KnobX(), 40.0f);
    f.toggle->SetIsOn(false);
    // No frame has run since the second change, so the knob is at 40 because the interrupted slide
    // was completed on the spot.
    EXPECT_NEAR(f.KnobX(), 40.0f, 1e-4f);
    EXPECT_TRUE(f.textOff->gameObject()->activeSelf());
    EXPECT_FALSE(f.textOn->gameObject()->activeSelf());
    f.world.Seconds(0.1f);
    // The second slide goes from 40 to -40, so half time lands on 0.
    EXPECT_NEAR(f.KnobX(), 0.0f, 0.5f);
    f.world.Seconds(0.1f);
    EXPECT_NEAR(f.KnobX(), -40.0f, 1e-4f);
}

TEST(Toggle_Switch, ADisabledSwitchNoLongerFollowsTheToggle) {
    SwitchFixture f(false);
    f.switchObject->SetActive(true);
    f.world.Seconds(0.2f);
    f.switchObject->SetActive(false);
    f.toggle->SetIsOn(true);
    // This is longer than animTime, so a slide started while disabled would have finished and
    // would show.
    f.world.Seconds(0.3f);
    EXPECT_NEAR(f.KnobX(), -40.0f, 1e-4f);
    EXPECT_FALSE(f.textOn->gameObject()->activeSelf());
}

TEST(WNDRotator, TurnsAFixedAmountEveryPhysicsStepWhateverTheFrameRate) {
    // Each row spans 0.2 s (10 x 0.02, 5 x 0.04, 20 x 0.01), so the physics step count is the same
    // while the frame count differs.
    const struct {
        float frameTime;
        int frames;
    } cases[] = {{0.02f, 10}, {0.04f, 5}, {0.01f, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameTime);
        engine::testing::World world({c.frameTime});
        engine::GameObject* decoration = world.Create("Windmill");
        decoration->transform()->SetRotation(engine::Euler(0, 90, 0));
        decoration->AddComponent<game::WNDRotator>()->rotationSpeed = {0, 0, 3};
        world.Frames(c.frames);
        // Ten physics steps of 3 degrees about the object's own z axis.
        const Vector3 up = decoration->transform()->up();
        // The 30 degree turn stands on the right, so it acts in the object's own frame. With the
        // factors swapped y would be the same, but the tilt would appear in x instead of z.
        const Vector3 expected = engine::Rotate(engine::Euler(0, 90, 0) * engine::Euler(0, 0, 30), Vector3(0, 1, 0));
        EXPECT_NEAR(up.x, expected.x, 1e-3f);
        EXPECT_NEAR(up.y, expected.y, 1e-3f);
        EXPECT_NEAR(up.z, expected.z, 1e-3f);
        EXPECT_NEAR(up.y, std::cos(30.0f * 3.14159265f / 180.0f), 1e-3f);
    }
}

}  // namespace
