/*
 * Keeps a single registered progress object per scene and starts the assembly of a hand-built
 * castle on its first frame.
 */
#include "game/castle/core/PlayerProgress.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/castle/core/CastleBase.h"

namespace game {

ENGINE_STATIC_RESET(PlayerProgress::Instance);

void PlayerProgress::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PlayerProgress::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here, and the check keeps it from clearing the
    // registered object.
    if (Instance == this) Instance = nullptr;
}

int PlayerProgress::GetSelectedLevel() const {
    engine::Debug::LogError("PlayerProgress.GetSelectedLevel: not implemented");
    return 0;
}

void AssemblyCastleReady::Start() {
    if (CastleBase* target = castle.Get()) target->AssemblyCastleReady();
}

}  // namespace game
