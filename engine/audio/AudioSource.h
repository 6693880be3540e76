#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMix.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays a clip, and overlapping one-shots, on real time: the playback position moves by the
// unscaled frame time times pitch, so a paused game (time scale 0) does not hold the music.
// Play continues from `time` (0 after Stop or a natural end) unless the source is already
// playing, which restarts it. A non-looping clip stops at its end; a looping one wraps.
class AudioSource : public Component {
public:
    // 0..1.
    float volume = 1.f;
    // Playback rate; also the speed of the playback position.
    float pitch = 1.f;
    // Keeps playing (the position moves) but is not heard.
    bool mute = false;
    bool loop = false;
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = true;

    // The clip Play plays.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops playback and rewinds.
    void SetClip(std::shared_ptr<AudioClip> c);
    // Seconds into the clip.
    float time() const { return float(time_); }
    // Clamped to the clip's length (0 without a clip).
    void SetTime(float seconds);

    // Starts the clip at `time`, or restarts a playing source from 0.
    void Play();
    // Holds the position (one-shots too) until UnPause or Play.
    void Pause();
    // Continues after Pause.
    void UnPause();
    // Ends the clip and every one-shot and rewinds.
    void Stop();
    // Plays `c` once over whatever else plays, at volume × volumeScale; a missing clip is ignored.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);

    // The clip or a one-shot is playing (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // One-shots still playing.
    int oneShotCount() const { return int(oneShots_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        uint64_t id;
        std::shared_ptr<AudioClip> clip;
        double time;
        float volumeScale;
    };
    // Moves the position by a real-time step (from the audio system).
    void Advance(float unscaledDelta);
    void AppendVoices(std::vector<AudioVoice>& out, float masterVolume) const;
    void Report(AudioEvent::Kind kind, const AudioClip* c, float volumeScale = 1.f);
    bool CanPlay();

    std::shared_ptr<AudioClip> clip_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
