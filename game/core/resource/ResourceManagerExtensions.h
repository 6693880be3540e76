#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ResourceType.h"

namespace game {

class ResourceManager;

// Shortcuts over a wallet for designer wiring.
class ResourceManagerExtensions {
public:
    // Buys at (gold, rubies, diamonds) and calls back on success; no failure callback.
    static void QuickPurchase(ResourceManager& manager, int goldCost, int rubyCost, int diamondCost,
                              const std::function<void()>& onSuccess);
    // AddResource for each pair, in the order given.
    static void AddResources(ResourceManager& manager, const std::vector<std::pair<ResourceType, int32_t>>& resources);
    // True when every pair's amount is held.
    static bool CanAfford(const ResourceManager& manager, const std::vector<std::pair<ResourceType, int32_t>>& costs);
    // The text form of the wallet ("10 Gold, 2 Diamonds" or "Free").
    static std::string GetResourcesString(const ResourceManager& manager);
};

}  // namespace game
