#pragma once
#include "engine/core/Component.h"

namespace engine {

// What a layout group should make of one child: a preferred size, a share of spare room, or
// nothing at all. Negative sizes mean "not set".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    // Weight of the spare room this child takes when the group expands its children.
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine
