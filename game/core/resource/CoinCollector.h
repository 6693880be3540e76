#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// A stand-alone coin counter; on creation it also sizes the tween pool for the game.
class CoinCollector : public engine::Behaviour {
public:
    // The last counter created.
    inline static CoinCollector* Instance = nullptr;

    // Coins counted so far.
    int32_t totalCoins = 0;

    // Adds to the count, stopping at the 32-bit top.
    void AddCoins(int amount);
    // Coins counted so far.
    int GetTotalCoins() const { return totalCoins; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
