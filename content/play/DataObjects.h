#pragma once
#include <memory>

namespace game {
class AllCastleFeatures;
}  // namespace game

namespace content {

// Resource path of the default body line.
inline constexpr const char* kBodyLinePath = "Catalogue/CastleBody";
// Resource path of the default catalogue.
inline constexpr const char* kCataloguePath = "Catalogue/AllCastleFeatures";

// Points the data objects at the shipped data folder and provides the catalogue objects its
// files refer to, so the stores load by class name from there.
void RegisterDataObjects(const std::shared_ptr<game::AllCastleFeatures>& catalogue);

}  // namespace content
