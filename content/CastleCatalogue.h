#pragma once
#include <memory>

namespace game {
class AllCastleFeatures;
}  // namespace game

namespace content {

// The player's catalogue of the default game: one body line of four castle levels, two wheeled
// chassis lines and the spider legs, and the default crew and modules, each with a template per
// castle level.
std::shared_ptr<game::AllCastleFeatures> BuildCastleCatalogue();

}  // namespace content
