#pragma once
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace engine::testing {

class World;

// Works the UI of a test world the way a player would: every action is raw input queued on the
// input system and carried through whole frames, so blocked, hidden, disabled or non-interactable
// widgets refuse it just as they would a finger. Points are screen pixels, origin bottom-left.
class UiDriver {
public:
    // pointerId -1 is the left mouse button; 0 and up are fingers.
    explicit UiDriver(World& world, int pointerId = -1) : world_(world), pointerId_(pointerId) {}

    // Presses in one frame and releases in the next at the centre of the widget's rectangle.
    // True when the widget (or something below it in the hierarchy) was the top-most target there.
    bool Click(const GameObject* widget);
    bool Click(const Component* widget);
    // Clicks the active button whose label reads exactly this; false when there is none.
    bool ClickButton(const std::string& label);
    // Down and up at one point within a single frame.
    void Tap(const Vector2& screenPoint);
    // Down at from (one frame), steps moves towards to (a frame each), then up at to unless told not to.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5, bool release = true);
    // One frame each.
    void Down(const Vector2& screenPoint);
    void Move(const Vector2& screenPoint);
    void Up(const Vector2& screenPoint);
    // Key down in one frame, up in the next.
    void PressKey(KeyCode key);
    // Typed text arriving in one frame.
    void Type(const std::string& text);

    // The active label whose text, markup removed, is exactly this; null when none.
    Text* FindText(const std::string& label) const;
    // The first active label whose text, markup removed, contains the fragment.
    Text* FindTextContaining(const std::string& fragment) const;
    // The active button with a label on it or below it that reads exactly this.
    Button* FindButton(const std::string& label) const;
    // The texts of this frame's draw list, markup removed, back to front.
    std::vector<std::string> VisibleTexts() const;
    // The object the pointer would land on at a point, or null.
    GameObject* TopMostAt(const Vector2& screenPoint) const;
    // The centre of an object's rectangle on screen.
    static Vector2 CenterOf(const GameObject* widget);

private:
    void Queue(const Vector2& point, int phase);
    World& world_;
    int pointerId_;
};

}  // namespace engine::testing
