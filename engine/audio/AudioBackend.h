#pragma once

namespace engine {

struct AudioMix;

// Where the sounds go: the sound card, or a recorder in tests.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Called once per engine frame with the voices to hear from now on.
    virtual void Submit(const AudioMix& mix) = 0;
};

}  // namespace engine
