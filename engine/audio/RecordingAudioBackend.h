#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMix.h"

namespace engine {

class Engine;

// The headless backend: keeps every event and the last frame's voices for tests.
class RecordingAudioBackend final : public AudioBackend {
public:
    void Submit(const AudioMix& mix) override;

    // The recorder of an engine's audio system, or null when it plays elsewhere.
    static RecordingAudioBackend* Of(Engine& engine);

    // Every event since creation (or Clear), in order.
    const std::vector<AudioEvent>& events() const { return events_; }
    // The events of one kind.
    std::vector<AudioEvent> EventsOf(AudioEvent::Kind kind) const;
    // Voices heard after the last frame.
    const std::vector<AudioVoice>& voices() const { return voices_; }
    int submittedCount() const { return submitted_; }
    void Clear();

private:
    std::vector<AudioEvent> events_;
    std::vector<AudioVoice> voices_;
    int submitted_ = 0;
};

}  // namespace engine
