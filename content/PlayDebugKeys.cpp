/*
 * Checks two keys on every update: one hurts the living player castle and plays the hit sound, the
 * other restarts the run after its death.
 */
#include "content/PlayDebugKeys.h"

#include "content/GameSounds.h"
#include "engine/input/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/sound/SoundManager.h"

namespace content {

void PlayDebugKeys::Update() {
    if (engine::Input::GetKeyDown(damageKey)) {
        game::PlayerCastle* castle = game::PlayerCastle::Instance;
        if (castle && !castle->IsDead()) {
            castle->Damage(damage, game::TypeDamage::NoneSet);
            if (game::SoundManager::Instance) game::SoundManager::Instance->PlayOneShot(Sounds().hit);
        }
    }
    // Ignored while the castle lives, so a stray press cannot throw away a run.
    if (engine::Input::GetKeyDown(restartKey) && game::BasicEntity::PlayerIsDead() && game::GameManager::Instance)
        game::GameManager::Instance->Restart();
}

}  // namespace content
