#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Mixes the frame's voices to the sound card through SDL audio. The game thread hands over the
// voices once a frame; the device's callback mixes them on its own thread, keeping its own play
// positions and only jumping to the game's when they drift apart (a seek).
class SdlAudioBackend final : public AudioBackend {
public:
    // Null with the reason in `error` when no device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Submit(const AudioMix& mix) override;
    // Output sample frames per second.
    int frequency() const;
    // The SDL audio driver in use.
    std::string driver() const;

private:
    SdlAudioBackend();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
