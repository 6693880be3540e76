#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace content {

// What a player would see of the game at this moment, for the castle program's run report: the
// castle (position, health, castle level, chassis), the wallet, the carried tank, the experience
// level, the music and the screens that are open; a part that does not exist is left out.
nlohmann::json GameReport(engine::Engine& engine);

}  // namespace content
