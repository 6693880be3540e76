#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/CurrencyCost.h"

namespace game {

class PlayerCastle;

// The player castle's carried tank: the money collected since the last banking.
class ResourceAssemblyVisualizer : public engine::Behaviour {
public:
    // The last tank created.
    inline static ResourceAssemblyVisualizer* Instance = nullptr;

    // The castle whose payments it listens to.
    engine::Ref<PlayerCastle> playerCastle;
    // Carried money.
    CurrencyCost availableCurrency;
    // Carried money and fill count after each change.
    engine::Event<const CurrencyCost&, int32_t> UpdateResources;
    // The tank refused a pickup or has just become exactly full.
    engine::Event<> OnTankOverflow;
    // Tank weight of the pickups accepted since the last emptying.
    int32_t TankCapacity = 0;

    const CurrencyCost& AvailableCurrency() const { return availableCurrency; }

    // A payment into the tank.
    void AddResources(const CurrencyCost& currencyCost);
    // Empties the tank.
    void ResetCurrency();
    // The castle changed level.
    void OnCastleLevelUp(PlayerCastle* player);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
