#include "game/castle/absorb/ResourceAssemblyVisualizer.h"

#include "engine/core/Statics.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

ENGINE_STATIC_RESET(ResourceAssemblyVisualizer::Instance);

void ResourceAssemblyVisualizer::Awake() { Instance = this; }

void ResourceAssemblyVisualizer::Start() {
    // Bound to this tank, so a castle or a static event that outlives it never calls it.
    if (playerCastle) playerCastle->AddResources.Add(this, &ResourceAssemblyVisualizer::AddResources);
    PlayerCastle::OnCastleLevelUp.Add(this, &ResourceAssemblyVisualizer::OnCastleLevelUp);
}

void ResourceAssemblyVisualizer::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ResourceAssemblyVisualizer::AddResources(const CurrencyCost& currencyCost) {
    availableCurrency = availableCurrency + currencyCost;
    UpdateResources.Invoke(availableCurrency, TankCapacity);
}

void ResourceAssemblyVisualizer::ResetCurrency() {
    TankCapacity = 0;
    availableCurrency = CurrencyCost();
    UpdateResources.Invoke(availableCurrency, 0);
}

void ResourceAssemblyVisualizer::OnCastleLevelUp(PlayerCastle*) {}

}  // namespace game
