#pragma once
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputActionMap;

// The engine's input: the host queues raw events at any time, and the frame's input phase
// applies them in arrival order, so every edge of the frame is seen even if a key went down and
// up between two frames.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // Host side: a key went down or up.
    void QueueKey(KeyCode key, bool down);
    // Host side: a mouse or finger event.
    void QueuePointer(const PointerEvent& event);
    // Host side: typed text (UTF-8), for text fields.
    void QueueText(const std::string& utf8);
    // Host side: the window's size in pixels.
    void SetScreenSize(int width, int height);

    void Input() override;

    const Keyboard& keyboard() const { return keyboard_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Pointer events applied this frame, in order (the UI routes them).
    const std::vector<PointerEvent>& framePointerEvents() const { return framePointers_; }
    // Text typed this frame.
    const std::string& inputString() const { return inputString_; }

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Button 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Last known position of a pointer id (mouse ids below zero), and whether it is known.
    bool PointerPosition(int id, Vector2& position) const;

private:
    friend class InputActionMap;
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    using Queued = std::variant<KeyEvent, PointerEvent, std::string>;

    void ApplyKey(const KeyEvent& e);
    void ApplyPointer(const PointerEvent& e);
    void Register(InputActionMap* map);
    void Unregister(InputActionMap* map);

    std::vector<Queued> queue_;
    Keyboard keyboard_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    std::vector<PointerEvent> framePointers_;
    std::string inputString_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_{0.f};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::vector<InputActionMap*> maps_;
};

}  // namespace engine
