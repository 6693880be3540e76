/*
 * Copies the image's settings into a draw command each time it is populated, falling back to a
 * flat rectangle without a sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN needs its own test because clamp would let it through.
void Image::SetFillAmount(float value) { fillAmount_ = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f); }

void Image::Populate(UiDrawCommand& command, const Color&) const {
    command.kind = sprite.empty() ? UiDrawKind::Rect : UiDrawKind::Image;
    command.sprite = sprite;
    command.imageType = type;
    command.fillMethod = fillMethod;
    command.fillOrigin = fillOrigin;
    command.fillClockwise = fillClockwise;
    command.fillAmount = type == Type::Filled ? fillAmount_ : 1.f;
}

}  // namespace engine
