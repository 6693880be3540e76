#pragma once
#include <memory>

namespace game {
class ResourceSettingsSO;
}  // namespace game

namespace content {

// Sprite ids of the currencies' icons.
inline constexpr const char* kCoinIcon = "coin";
inline constexpr const char* kRubyIcon = "ruby";
inline constexpr const char* kDiamondIcon = "diamond";
// A white disc and a white ring, tinted by the images that show them (button backs, fill rings).
inline constexpr const char* kDiscPicture = "hud_disc";
inline constexpr const char* kRingPicture = "hud_ring";

// Provides the HUD's pictures by their sprite ids (the currencies, the modules by their kind, the
// chassis, captains and artifacts by their records' icons), each painted in code on first use.
void RegisterHudIcons();

// The wallet's display settings: each currency's name, icon and colour (no starting amounts).
std::shared_ptr<game::ResourceSettingsSO> WalletSettings();

}  // namespace content
