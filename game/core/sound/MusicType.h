#pragma once
#include <cstdint>

namespace game {

// The three music tracks; the key of their resume positions.
enum class MusicType : int32_t { Menu = 0, Calm = 1, Lose = 2 };

}  // namespace game
