/*
 * Switches the selector's mark image, doing nothing when none is assigned.
 */
#include "game/debug/ui/DebagModuleButton.h"

#include "engine/ui/Image.h"

namespace game {

void DebagModuleButton::Mark(bool on) {
    if (engine::Image* mark = select.Get()) mark->SetEnabled(on);
}

}  // namespace game
