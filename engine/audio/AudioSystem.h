#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMix.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;

// The engine's sound service: moves every playing source along on real time at the start of a
// frame and hands the backend the voices to hear at its end.
class AudioSystem final : public EngineSystem {
public:
    // Without a backend sounds advance but go nowhere.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    // The audio system of the current engine, or null.
    static AudioSystem* Current();

    AudioBackend* backend() const { return backend_.get(); }
    // Swaps the backend; the old one is returned.
    std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);

    // Loudness of everything, 0..1.
    float masterVolume = 1.f;

    // Moves the playing sources along by the frame's real time.
    void Input() override;
    // Hands the backend this frame's voices and events.
    void Render() override;

    // Called by sources as they become active and enabled, and when they stop.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // Sources report what they were told, for the backend.
    void Report(AudioEvent event);
    // A fresh voice id.
    uint64_t NextVoiceId() { return ++voiceSerial_; }
    // Active and enabled sources.
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    AudioMix mix_;
    uint64_t voiceSerial_ = 0;
};

}  // namespace engine
