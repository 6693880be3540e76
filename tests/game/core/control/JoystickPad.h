/*
 * Builds a working joystick in a test world and offers it both as a plain struct and as a fixture.
 * Pad creates the canvas, touch area, base and images, connects them to the joystick and records
 * its boost requests; JoystickTest wraps one Pad of default size. Tests that need other sizes, or
 * a world filled beforehand, construct Pad themselves.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/control/JoysticInput.h"

namespace joysticktest {

using engine::Vector2;

// A full-screen touch area with the joystick; its 200-wide base (stick radius 100) rests at
// (300, 250) on a 1920 x 1080 screen.
struct Pad {
    engine::testing::World& world;
    // Initialized from world, so it must stay declared after it.
    engine::testing::UiDriver driver{world};
    game::JoysticInput* joystick = nullptr;
    engine::RectTransform* base = nullptr;
    engine::Image* stick = nullptr;
    engine::Image* boostImage = nullptr;
    engine::Image* boostZone = nullptr;
    // Each boost request in the order sent: true asks for a boost, false releases it.
    std::vector<bool> requests;
    const Vector2 rest{300.0f, 250.0f};

    explicit Pad(engine::testing::World& w, float baseWidth = 200.0f, float boostRadius = 150.0f) : world(w) {
        auto* canvas = world.Create("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* area = world.Create("Joystick", canvas->transform());
        // Kept inactive until the joystick's references and radii are set, because it takes its
        // radius and resting place when it starts.
        area->SetActive(false);
        auto* areaRect = area->AddComponent<engine::RectTransform>();
        areaRect->Stretch();
        area->AddComponent<engine::Image>();

        engine::GameObject* baseObject = world.Create("Base", area->transform());
        base = baseObject->AddComponent<engine::RectTransform>();
        // Both anchors sit at the parent's lower left corner, so the anchored position is also the
        // position on screen.
        base->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        base->SetSizeDelta(Vector2(baseWidth));
        base->SetAnchoredPosition(rest);
        auto* baseImage = baseObject->AddComponent<engine::Image>();
        stick = MakeImage(baseObject, "Stick", 80.0f);
        boostImage = MakeImage(baseObject, "BoostImage", 220.0f);
        boostZone = MakeImage(baseObject, "BoostZone", 300.0f);
        // These images must not catch touches, or a press on them would miss the touch area that
        // carries the joystick.
        boostImage->raycastTarget = boostZone->raycastTarget = stick->raycastTarget = false;

        joystick = area->AddComponent<game::JoysticInput>();
        joystick->image = baseImage;
        joystick->stickImage = stick;
        joystick->boostImage = boostImage;
        joystick->boostZone = boostZone;
        joystick->content = base;
        joystick->useBoost = true;
        joystick->boostRadius = boostRadius;
        // The listener holds this pad's address, so a Pad must not be copied or moved.
        joystick->OnBoost.Add([this](bool on) { requests.push_back(on); });
        area->SetActive(true);
        world.Frame();
    }

    // Makes a square image centred on its parent; size is the side length.
    engine::Image* MakeImage(engine::GameObject* parent, const char* name, float size) {
        engine::GameObject* go = world.Create(name, parent->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(Vector2(size));
        return go->AddComponent<engine::Image>();
    }

    Vector2 BaseOnScreen() const {
        const engine::Vector3 p = base->transform()->position();
        return Vector2(p.x, p.y);
    }

    // Finger down at `from`, dragged to `to` and held there.
    void Hold(Vector2 from, Vector2 to) { driver.Drag(from, to, 4, false); }
};

// Gives tests short names for the pad's parts. Order matters here: world must come before pad, and
// pad before the members that refer to it or copy from it.
class JoystickTest : public ::testing::Test {
protected:
    engine::testing::World world;
    Pad pad{world};
    engine::testing::UiDriver& driver = pad.driver;
    game::JoysticInput* joystick = pad.joystick;
    engine::RectTransform* base = pad.base;
    engine::Image* stick = pad.stick;
    engine::Image* boostImage = pad.boostImage;
    engine::Image* boostZone = pad.boostZone;
    std::vector<bool>& requests = pad.requests;
    const Vector2 rest = pad.rest;

    Vector2 BaseOnScreen() const { return pad.BaseOnScreen(); }
    void Hold(Vector2 from, Vector2 to) { pad.Hold(from, to); }
};

}  // namespace joysticktest
