/*
 * Drives the registered sources in two steps per frame: Input advances them, then Render gathers
 * their voices and submits them with the events reported since the last Render. One AudioMix is
 * reused throughout, so a backend must copy whatever it needs after Submit returns.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}

std::unique_ptr<AudioBackend> AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    std::swap(backend, backend_);
    return backend;
}

// A source listed twice would advance at double speed and be heard twice.
void AudioSystem::Register(AudioSource* source) {
    for (AudioSource* s : sources_)
        if (s == source) return;
    sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Report(AudioEvent event) { mix_.events.push_back(std::move(event)); }

void AudioSystem::Input() {
    // Sounds started last frame have been heard for this frame's real duration.
    const float dt = Time::unscaledDeltaTime();
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(dt);
}

void AudioSystem::Render() {
    mix_.voices.clear();
    mix_.masterVolume = masterVolume;
    for (AudioSource* s : sources_) s->AppendVoices(mix_.voices, masterVolume);
    if (backend_) backend_->Submit(mix_);
    // Cleared even without a backend, so that unsent events do not pile up.
    mix_.events.clear();
}

}  // namespace engine
