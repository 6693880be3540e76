/*
 * Keeps a saturating coin total behind a static instance that the latest Awake claims and that its
 * own OnDestroy clears.
 */
#include "game/core/resource/CoinCollector.h"

#include <algorithm>
#include <limits>

#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_STATIC_RESET(CoinCollector::Instance);

void CoinCollector::Awake() {
    Instance = this;
    engine::Tween::SetTweensCapacity(5000, 1000);
}

void CoinCollector::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CoinCollector::AddCoins(int amount) {
    // Added in 64 bits so the sum can't wrap before the clamp; a negative amount subtracts.
    const int64_t sum = static_cast<int64_t>(totalCoins) + amount;
    totalCoins = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace game
