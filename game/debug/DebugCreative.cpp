/*
 * Publishes itself as the shared instance and passes level and part requests to the player castle.
 * Level changes wait as delayed steps, which are killed on destruction.
 */
#include "game/debug/DebugCreative.h"

#include "engine/core/Statics.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

ENGINE_STATIC_RESET(DebugCreative::instance);

void DebugCreative::Awake() { instance = this; }

void DebugCreative::OnDestroy() {
    pending.KillAll();
    // An older instance going away must not clear a newer one's registration.
    if (instance == this) instance = nullptr;
}

void DebugCreative::LevelUp(float delay) {
    pending.After(this, delay, [] {
        // The level is read when the step runs, so each pending raise starts from the level the
        // castle has by then.
        if (PlayerCastle* castle = PlayerCastle::Instance) castle->ChangeLevel(castle->CastleLevel() + 1);
    });
}

void DebugCreative::LevelDown(float delay) {
    pending.After(this, delay, [] {
        if (PlayerCastle* castle = PlayerCastle::Instance) castle->ChangeLevel(castle->CastleLevel() - 1);
    });
}

void DebugCreative::AddModule(float, const std::shared_ptr<ScriptableData>& data) {
    if (PlayerCastle* castle = PlayerCastle::Instance) castle->SetNewModule(data);
}

}  // namespace game
