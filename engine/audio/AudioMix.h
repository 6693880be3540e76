#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound being heard: a source's clip or one of its one-shots.
struct AudioVoice {
    // Changes whenever the sound (re)starts, so a mixer can tell a restart from a continuation.
    uint64_t id = 0;
    int sourceId = 0;
    std::shared_ptr<const AudioClip> clip;
    // Seconds into the clip as the game sees it.
    double time = 0;
    // Final loudness 0..1 (muted sources give 0).
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool oneShot = false;
};

// Something a source was told to do this frame.
struct AudioEvent {
    enum class Kind { Play, OneShot, Pause, UnPause, Stop, Ended };
    Kind kind = Kind::Play;
    int sourceId = 0;
    std::string clipName;
    // The source's position, volume (times a one-shot's scale) and pitch at that moment.
    float time = 0.f;
    float volume = 1.f;
    float pitch = 1.f;
    // Time.frameCount when it happened.
    int frame = 0;
};

// What the mixer should be playing after this frame, and what happened during it.
struct AudioMix {
    std::vector<AudioVoice> voices;
    std::vector<AudioEvent> events;
    // Already applied to the voices' volumes.
    float masterVolume = 1.f;
};

}  // namespace engine
