#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.f};
    int sortingOrder = 0;
    // Position in the draw order (higher draws later, on top).
    int depth = 0;
};

}  // namespace engine
