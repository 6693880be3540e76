#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/core/EnumText.h"

namespace game {

// Broad phases of the game for the designers; the run cycle keeps no variable of it.
enum class GameState : int32_t {
    MainMenu = 0,
    Preparation = 1,
    Gameplay = 2,
    UpgradeSelection = 3,
    Paused = 4,
    GameOver = 5
};

// Every member with its exact name, in value order.
inline constexpr std::array kGameStateNames{EnumText<GameState>{GameState::MainMenu, "MainMenu"},
                                            EnumText<GameState>{GameState::Preparation, "Preparation"},
                                            EnumText<GameState>{GameState::Gameplay, "Gameplay"},
                                            EnumText<GameState>{GameState::UpgradeSelection, "UpgradeSelection"},
                                            EnumText<GameState>{GameState::Paused, "Paused"},
                                            EnumText<GameState>{GameState::GameOver, "GameOver"}};

// The member's exact name; a value outside the list prints as its number.
inline std::string ToString(GameState value) { return EnumToString(value, kGameStateNames); }

// The member with exactly this name; false and out untouched when there is none.
inline bool TryParse(std::string_view name, GameState& out) { return EnumTryParse(name, out, kGameStateNames); }

// Streams the member's name, so formatted texts print names rather than numbers.
inline std::ostream& operator<<(std::ostream& out, GameState value) { return out << ToString(value); }

}  // namespace game
