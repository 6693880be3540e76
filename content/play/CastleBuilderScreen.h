#pragma once
#include <memory>

namespace game {
class AllCastleFeatures;
class BuilderCastleUI;
}  // namespace game

namespace content {

class StartScreen;

// Puts the castle builder on the start screen: its tabs, the scrolling grid of items, the picked
// item's texts and the start button, which lets the held run go with the castle built.
game::BuilderCastleUI* BuildCastleBuilder(StartScreen* screen,
                                          const std::shared_ptr<game::AllCastleFeatures>& catalogue);

// Name of the builder's panel.
inline constexpr const char* kCastleBuilderName = "Castle Builder";

}  // namespace content
