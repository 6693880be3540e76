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

// The wallet's display settings: each currency's name, icon and colour (no starting amounts).
std::shared_ptr<game::ResourceSettingsSO> WalletSettings();

}  // namespace content
