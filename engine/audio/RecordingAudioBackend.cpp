/*
 * Copies what each Submit delivers so that it can be inspected later. Events add up across frames,
 * while the voices are replaced by the latest set.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void RecordingAudioBackend::Submit(const AudioMix& mix) {
    ++submitted_;
    events_.insert(events_.end(), mix.events.begin(), mix.events.end());
    voices_ = mix.voices;
}

RecordingAudioBackend* RecordingAudioBackend::Of(Engine& engine) {
    auto* system = engine.GetSystem<AudioSystem>();
    // The cast gives null both for another kind of backend and for none.
    return system ? dynamic_cast<RecordingAudioBackend*>(system->backend()) : nullptr;
}

std::vector<AudioEvent> RecordingAudioBackend::EventsOf(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

void RecordingAudioBackend::Clear() {
    events_.clear();
    voices_.clear();
    submitted_ = 0;
}

}  // namespace engine
