/*
 * Buffers raw host events in a queue and turns them, on each call of Input, into the state the
 * game polls: keys, mouse buttons, touches and typed text. Input first wipes the previous frame's
 * edges, then applies the queue through ApplyKey and ApplyPointer. A key change is also passed on
 * to the registered action maps, while pointer events are kept raw beside the touch and mouse
 * state built from them.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/InputActionMap.h"

namespace engine {

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
    for (InputActionMap* map : maps_) map->Detach();
}

void InputSystem::QueueKey(KeyCode key, bool down) { queue_.emplace_back(KeyEvent{key, down}); }

void InputSystem::QueuePointer(const PointerEvent& event) { queue_.emplace_back(event); }

void InputSystem::QueueText(const std::string& utf8) { queue_.emplace_back(utf8); }

void InputSystem::SetScreenSize(int width, int height) {
    // A minimised window reports zero; keep a usable size so layout never divides by it.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void InputSystem::Input() {
    keyboard_.BeginFrame();
    framePointers_.clear();
    inputString_.clear();
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    // Ended touches stay readable for the frame in which they ended and are dropped only here.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.f);
    }

    // Handlers may queue more input; that belongs to the next frame.
    std::vector<Queued> events;
    events.swap(queue_);
    for (const Queued& q : events) {
        if (const auto* key = std::get_if<KeyEvent>(&q))
            ApplyKey(*key);
        else if (const auto* pointer = std::get_if<PointerEvent>(&q))
            ApplyPointer(*pointer);
        else
            inputString_ += std::get<std::string>(q);
    }
}

void InputSystem::ApplyKey(const KeyEvent& e) {
    if (!keyboard_.Apply(e.key, e.down)) return;
    // OnKey may register or unregister maps, so the loop runs over a copy and looks each map up
    // again before calling it.
    const std::vector<InputActionMap*> maps = maps_;
    for (InputActionMap* map : maps)
        if (std::find(maps_.begin(), maps_.end(), map) != maps_.end()) map->OnKey(e.key, e.down);
}

void InputSystem::ApplyPointer(const PointerEvent& e) {
    framePointers_.push_back(e);
    if (e.id < 0) {
        mousePosition_ = e.position;
        // Id -1 gives button 0 and -3 gives 2; -4 gives 3, which moves the cursor but has no
        // button state.
        const int button = -e.id - 1;
        if (button >= 3 || e.phase == PointerPhase::Move) return;
        const auto b = size_t(button);
        const bool down = e.phase == PointerPhase::Down;
        // A repeated Down or Up makes no edge.
        if (mouseHeld_[b] == down) return;
        mouseHeld_[b] = down;
        (down ? mouseDown_ : mouseUp_)[b] = true;
        return;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    // A Down for a finger still touching falls through and counts as a move. If its touch ended
    // earlier in this frame, the new touch replaces it, so finger ids stay unique in the list.
    if (e.phase == PointerPhase::Down && (it == touches_.end() || it->phase == TouchPhase::Ended)) {
        if (it != touches_.end()) touches_.erase(it);
        touches_.push_back(Touch{e.id, e.position, Vector2(0.f), TouchPhase::Began});
        return;
    }
    // A move or up for a finger that never went down is noise from the host.
    if (it == touches_.end()) return;
    // Several moves in one frame add up: 2 pixels and then 3 give 5.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    // Began outlasts moves in the same frame, but an Up overrides it.
    if (e.phase == PointerPhase::Up)
        it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began)
        it->phase = TouchPhase::Moved;
}

bool InputSystem::GetMouseButton(int button) const { return button >= 0 && button < 3 && mouseHeld_[size_t(button)]; }
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseDown_[size_t(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && mouseUp_[size_t(button)]; }

bool InputSystem::PointerPosition(int id, Vector2& position) const {
    if (id < 0) {
        position = mousePosition_;
        return true;
    }
    for (const Touch& t : touches_)
        if (t.fingerId == id) {
            position = t.position;
            return true;
        }
    return false;
}

void InputSystem::Register(InputActionMap* map) {
    if (std::find(maps_.begin(), maps_.end(), map) == maps_.end()) maps_.push_back(map);
}

void InputSystem::Unregister(InputActionMap* map) { std::erase(maps_, map); }

}  // namespace engine
