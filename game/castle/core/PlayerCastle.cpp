#include "game/castle/core/PlayerCastle.h"

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(PlayerCastle::Instance);

void PlayerCastle::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PlayerCastle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerCastle::AddResource(CurrencyCost cost) {
    if (!AddResources.empty()) AddResources.Invoke(cost);
}

}  // namespace game
