/*
 * Publishes the live manager through Instance between Awake and OnDestroy and hands clips to its
 * one source; Awake also sets the tween capacity.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_STATIC_RESET(SoundManager::Instance);

void SoundManager::Awake() {
    Instance = this;
    engine::Tween::SetTweensCapacity(5000, 1000);
}

void SoundManager::OnDestroy() {
    // A manager destroyed after another has woken must not clear the newer Instance.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& audioClip) {
    if (!audioClip || !_AudioSource) return;
    _AudioSource->PlayOneShot(audioClip);
}

}  // namespace game
