#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class UiSystem;

// Routes pointers to the UI: each pointer event goes to the top-most raycast-target graphic
// under it (later canvases by sorting order, then later in the hierarchy, win), and from there up
// the hierarchy to the first active, enabled component that handles it. Down, up, click (down and
// up over the same click handler), begin drag / drag / end drag (after the drag threshold), and
// the selected object (select / deselect).
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // The event system of the current engine, or null without a UI.
    static EventSystem* current();
    // Whether a pointer is over a raycast-target graphic now. The default id is the mouse; with
    // no mouse seen yet, any finger that is down counts.
    static bool IsPointerOverGameObject(int pointerId = -1);

    // Pixels a pressed pointer must travel before a drag begins.
    float pixelDragThreshold = 10.f;

    // Every raycast-target graphic under a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // The object of the top-most graphic under the point, or null.
    GameObject* TopMostAt(const Vector2& screenPoint) const;
    bool IsOverGameObject(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the previous object and selects this one (null selects nothing).
    void SetSelectedGameObject(GameObject* object);

    // Routes one raw pointer event (the UI calls this for each event of the frame, in order).
    void Process(const PointerEvent& event);

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> clickHandler;
    };
    void Down(PointerState& state, const PointerEvent& e);
    void Move(PointerState& state, const PointerEvent& e);
    void Up(PointerState& state, const PointerEvent& e);

    UiSystem& ui_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
