/*
 * Moves the castle's stored lives by one in either direction through the upgrade store, and does
 * nothing when the store is absent or fails to initialize.
 */
#include "game/debug/Debag_Prefs.h"

#include <algorithm>

#include "game/castle/core/CastleBodyDate.h"
#include "game/core/progression/UpgradeManagerSO.h"

namespace game {

void Debag_Prefs::AddLives() {
    if (UpgradeManagerSO* store = UpgradeManagerSO::Instance(); store && store->EnsureInitialized())
        store->SetLives(store->GetLives() + 1.0f);
}

void Debag_Prefs::DelLives() {
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    if (!store || !store->EnsureInitialized() || !store->castleBodyDataReference) return;
    const Limits& range = store->castleBodyDataReference->lives;
    // Taking the smaller bound keeps the floor right even if min and max are swapped.
    const float lowest = std::min(range.min, range.max);
    const float lives = store->GetLives() - 1.0f;
    if (lives < lowest) return;
    store->SetLives(lives);
}

}  // namespace game
