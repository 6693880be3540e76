#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Camera;

// What a UI pointer handler is told: where the pointer is and what it pressed and drags.
// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    // -1 left mouse button, -2 right, -3 middle; fingers from 0.
    int pointerId = -1;
    Vector2 position{0.f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.f};
    // Where the pointer went down.
    Vector2 pressPosition{0.f};
    // Always null: overlay canvases need no camera; kept for screen-to-local calls.
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
    // The object that received the press, the one being dragged, and what lies under the pointer now.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerCurrentRaycast;
    // The first object hit when the pointer went down.
    Ref<GameObject> pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler may clear it on pointer down to start dragging at once.
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
