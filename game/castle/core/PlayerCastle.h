#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/CurrencyCost.h"

namespace game {

// The castle the player drives; pick-ups, enemies and guidance find it through Instance.
class PlayerCastle : public engine::Behaviour {
public:
    // The one player castle; cleared when it is destroyed.
    inline static PlayerCastle* Instance = nullptr;

    // Receives every amount paid to the castle; the carried tank listens.
    engine::Event<const CurrencyCost&> AddResources;

    // Pays collected money to the castle.
    virtual void AddResource(CurrencyCost cost);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
