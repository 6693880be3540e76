#pragma once

namespace game {

// The game's display name (window title, reports).
const char* GameName();

}  // namespace game
