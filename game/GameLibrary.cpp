/*
 * Supplies the game's name as a string literal with static lifetime.
 */
#include "game/GameLibrary.h"

namespace game {

const char* GameName() { return "Castle"; }

}  // namespace game
