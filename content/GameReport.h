#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace content {

// What a player would see of the game at this moment, for the castle program's run report.
nlohmann::json GameReport(engine::Engine& engine);

}  // namespace content
