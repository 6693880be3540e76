#pragma once
#include "engine/core/Types.h"

namespace engine {

// The tints a selectable multiplies into its target graphic per state.
struct ColorBlock {
    Color normalColor{1.f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace engine
