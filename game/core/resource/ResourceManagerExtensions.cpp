/*
 * Thin static wrappers turn loose numbers or type and amount pairs into calls on the wallet passed
 * in; they hold no state, so the rules on amounts stay in ResourceManager.
 */
#include "game/core/resource/ResourceManagerExtensions.h"

#include "game/core/resource/ResourceManager.h"

namespace game {

void ResourceManagerExtensions::QuickPurchase(ResourceManager& manager, int goldCost, int rubyCost, int diamondCost,
                                              const std::function<void()>& onSuccess) {
    // PurchaseItem calls a callback only when it is given, so a refusal passes silently here.
    manager.PurchaseItem({goldCost, rubyCost, diamondCost}, onSuccess, nullptr);
}

void ResourceManagerExtensions::AddResources(ResourceManager& manager,
                                             const std::vector<std::pair<ResourceType, int32_t>>& resources) {
    for (const auto& [type, amount] : resources) manager.AddResource(type, amount);
}

bool ResourceManagerExtensions::CanAfford(const ResourceManager& manager,
                                          const std::vector<std::pair<ResourceType, int32_t>>& costs) {
    // GetResource gives 0 for XP, so an XP cost above 0 fails; an empty list passes.
    for (const auto& [type, amount] : costs)
        if (manager.GetResource(type) < amount) return false;
    return true;
}

std::string ResourceManagerExtensions::GetResourcesString(const ResourceManager& manager) {
    return manager.GetCurrentResources().ToString();
}

}  // namespace game
