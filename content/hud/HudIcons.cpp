#include "content/hud/HudIcons.h"

#include "game/core/resource/ResourceSettingsSO.h"

namespace content {

std::shared_ptr<game::ResourceSettingsSO> WalletSettings() {
    auto settings = std::make_shared<game::ResourceSettingsSO>();
    const auto entry = [&](game::ResourceType type, const char* name, const char* icon, engine::Color color) {
        game::ResourceData data;
        data.type = type;
        data.displayName = name;
        data.icon = icon;
        data.color = color;
        settings->resources.push_back(data);
    };
    entry(game::ResourceType::Gold, "Золото", kCoinIcon, {1.0f, 0.82f, 0.2f, 1});
    entry(game::ResourceType::Rubies, "Рубины", kRubyIcon, {0.9f, 0.15f, 0.25f, 1});
    entry(game::ResourceType::Diamonds, "Алмазы", kDiamondIcon, {0.45f, 0.9f, 1.0f, 1});
    return settings;
}

}  // namespace content
