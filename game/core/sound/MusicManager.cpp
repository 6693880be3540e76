/*
 * Plays the requested track on one audio source and remembers where each track was left. A Play
 * call saves the current position, records the new state and starts a routine that fades the old
 * clip out, swaps clips and fades the new one in. Update saves the position every frame, while the
 * rewound set blocks saving for tracks that must restart. Positions are read from the clip in the
 * source, so saving has to come before the clip is replaced or stopped.
 */
#include "game/core/sound/MusicManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_STATIC_RESET(MusicManager::Instance);

namespace {

// An instance whose object is already on its way out no longer counts as the manager.
bool Leaving(const MusicManager* manager) {
    return !manager || !manager->IsAlive() || manager->IsDestroyPending() || manager->gameObject()->IsDestroyPending();
}

}  // namespace

void MusicManager::Awake() {
    // A manager that is already leaving is replaced instead of obeyed, so the new one takes over.
    if (Instance && Instance != this && !Leaving(Instance)) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    if (!musicSource) musicSource = gameObject()->AddComponent<engine::AudioSource>();
    engine::AudioSource* source = musicSource.Get();
    source->loop = true;
    source->volume = 0.0f;
    source->playOnAwake = false;
}

void MusicManager::Start() {
    // Keeps a duplicate from starting music should its Start still run.
    if (Instance != this) return;
    PlayMenuMusic();
}

void MusicManager::Update() {
    if (Instance != this) return;
    SaveCurrentPosition();
}

void MusicManager::OnDestroy() {
    // When a successor has already registered, the leaving manager must not clear it.
    if (Instance == this) Instance = nullptr;
}

void MusicManager::PlayMenuMusic() {
    if (currentState == MusicState::Menu) return;
    SaveCurrentPosition();
    currentState = MusicState::Menu;
    SwitchMusic(menuMusic, MusicType::Menu);
}

void MusicManager::PlayCalmMusic() {
    if (currentState == MusicState::Calm) return;
    SaveCurrentPosition();
    currentState = MusicState::Calm;
    SwitchMusic(calmGameMusic, MusicType::Calm);
}

void MusicManager::PlayLoseMusic() {
    if (currentState == MusicState::Lose) return;
    SaveCurrentPosition();
    currentState = MusicState::Lose;
    SwitchMusic(loseMusic, MusicType::Lose);
}

void MusicManager::InstantSwitch(MusicType type) {
    const std::shared_ptr<engine::AudioClip> clip = ClipOf(type);
    engine::AudioSource* source = musicSource.Get();
    if (!clip || !source) return;
    // With calm playing at 12 s and menu stored at 30 s, a cut to menu stores 12 for calm and
    // starts menu at 30.
    SaveCurrentPosition();
    // A fade left running would go on changing the volume and could replace the clip set below.
    StopSwitch();
    source->SetClip(clip);
    rewound.erase(type);
    const auto stored = musicPositions.find(type);
    source->SetTime(stored != musicPositions.end() ? stored->second : 0.0f);
    source->volume = maxVolume;
    source->Play();
}

void MusicManager::PauseMusic() {
    SaveCurrentPosition();
    if (engine::AudioSource* source = musicSource.Get()) source->Pause();
}

void MusicManager::ResumeMusic() {
    if (engine::AudioSource* source = musicSource.Get()) source->UnPause();
}

void MusicManager::SetVolume(float volume) {
    maxVolume = std::clamp(volume, 0.0f, 1.0f);
    if (engine::AudioSource* source = musicSource.Get()) source->volume = maxVolume;
}

void MusicManager::StopMusic() {
    // Must come before Stop, since a source that is not playing saves nothing.
    SaveCurrentPosition();
    StopSwitch();
    if (engine::AudioSource* source = musicSource.Get()) {
        source->Stop();
        source->volume = 0.0f;
    }
    // Without this the Play methods would ignore a request for the track that was just stopped.
    currentState = MusicState::None;
}

void MusicManager::ResetMusicPosition(MusicType type) {
    const auto stored = musicPositions.find(type);
    // A track with no stored position starts at 0 anyway.
    if (stored == musicPositions.end()) return;
    stored->second = 0.0f;
    // Update would otherwise overwrite the 0 on the next frame while this track is still playing.
    rewound.insert(type);
}

void MusicManager::ResetAllPositions() {
    musicPositions.clear();
    rewound = {MusicType::Menu, MusicType::Calm, MusicType::Lose};
}

void MusicManager::SwitchMusic(const std::shared_ptr<engine::AudioClip>& clip, MusicType type) {
    if (!clip) {
        engine::Debug::LogWarning("Music clip is null!");
        return;
    }
    if (!musicSource) return;
    // Two fades must not drive the one source together. A null clip returns earlier and leaves a
    // running fade alone.
    StopSwitch();
    // A routine can only run on an active, enabled owner; an inactive manager switches nothing.
    if (!isActiveAndEnabled()) return;
    fadeCoroutine = engine::StartCoroutine(this, FadeToClip(clip, type));
}

// The clip is taken by value because the routine outlives the call; a reference could dangle after
// the first yield.
engine::Routine MusicManager::FadeToClip(std::shared_ptr<engine::AudioClip> clip, MusicType type) {
    engine::AudioSource* source = musicSource.Get();
    if (!source) co_return;
    if (source->isPlaying() && source->clip()) {
        // Fading from the present volume avoids a jump when a fade-in is interrupted, say at 0.3.
        const float startVolume = source->volume;
        for (float elapsed = 0.0f; elapsed < fadeDuration;) {
            elapsed += engine::Time::unscaledDeltaTime();
            // From 0.8 with a 1.5 s fade, 0.75 s gives 0.4. A duration of 0 skips the loop, so
            // nothing divides by zero.
            source->volume = startVolume + (0.0f - startVolume) * std::min(elapsed / fadeDuration, 1.0f);
            co_yield nullptr;
            // The source may be destroyed while the routine is suspended, so it is fetched again
            // after each yield.
            source = musicSource.Get();
            if (!source) co_return;
        }
        source->volume = 0.0f;
        source->Stop();
    }
    source->SetClip(clip);
    // The old tail has stopped and the new clip is in place, so its position may be saved again.
    rewound.erase(type);
    const auto stored = musicPositions.find(type);
    if (stored != musicPositions.end()) {
        source->SetTime(stored->second);
    } else {
        // Gives the track an entry at once, which ResetMusicPosition needs to act on it.
        musicPositions[type] = 0.0f;
        source->SetTime(0.0f);
    }
    source->Play();
    for (float elapsed = 0.0f; elapsed < fadeDuration;) {
        elapsed += engine::Time::unscaledDeltaTime();
        // maxVolume is read at each step, so SetVolume during the fade-in changes its target.
        source->volume = maxVolume * std::min(elapsed / fadeDuration, 1.0f);
        co_yield nullptr;
        source = musicSource.Get();
        if (!source) co_return;
    }
    // Sets the volume when a fadeDuration of 0 skipped the loop.
    source->volume = maxVolume;
}

void MusicManager::SaveCurrentPosition() {
    const engine::AudioSource* source = musicSource.Get();
    if (!source || !source->isPlaying() || !source->clip()) return;
    const MusicType type = TypeOf(source->clip().get());
    if (rewound.count(type)) return;
    musicPositions[type] = source->time();
}

void MusicManager::StopSwitch() {
    if (fadeCoroutine.IsRunning()) engine::StopCoroutine(fadeCoroutine);
    fadeCoroutine = {};
}

// Compares pointers, so the caller rules out null first; a null clip would match an unset track.
MusicType MusicManager::TypeOf(const engine::AudioClip* clip) const {
    if (clip == menuMusic.get()) return MusicType::Menu;
    if (clip == calmGameMusic.get()) return MusicType::Calm;
    if (clip == loseMusic.get()) return MusicType::Lose;
    return MusicType::Menu;
}

std::shared_ptr<engine::AudioClip> MusicManager::ClipOf(MusicType type) const {
    switch (type) {
        case MusicType::Menu: return menuMusic;
        case MusicType::Calm: return calmGameMusic;
        case MusicType::Lose: return loseMusic;
    }
    // Reached for a value outside the three tracks; InstantSwitch then does nothing.
    return nullptr;
}

}  // namespace game
