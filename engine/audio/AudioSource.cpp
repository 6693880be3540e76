/*
 * Tracks the playback position of one clip and a list of one-shots, and reports each change of
 * state to the audio system. The system calls Advance to move the positions and later AppendVoices
 * to collect what should be heard. The link to the system exists only between OnEnable and
 * OnDisable; without it, Report drops its events.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
    if (c == clip_) return;
    // Reported before the swap so that the event still carries the old clip's name and position.
    // One-shots play on.
    if (playing_) Report(AudioEvent::Kind::Stop, clip_.get());
    clip_ = std::move(c);
    playing_ = false;
    time_ = 0;
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    time_ = std::clamp(double(seconds), 0.0, length);
    // A seek is a new start for the mixer.
    if (playing_ && system_) voiceId_ = system_->NextVoiceId();
}

bool AudioSource::CanPlay() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay() || !clip_) return;
    // A paused source goes on from its held position; only one that is already sounding rewinds.
    if (playing_ && !paused_) time_ = 0;
    paused_ = false;
    playing_ = true;
    // The new id tells the mixer to begin at time_ instead of continuing from its own position.
    voiceId_ = system_ ? system_->NextVoiceId() : voiceId_ + 1;
    Report(AudioEvent::Kind::Play, clip_.get());
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    Report(AudioEvent::Kind::Pause, clip_.get());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Report(AudioEvent::Kind::UnPause, clip_.get());
}

void AudioSource::Stop() {
    const bool wasSounding = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
    // The rewind comes first, so this event has time 0, unlike the Stop sent by SetClip.
    if (wasSounding) Report(AudioEvent::Kind::Stop, clip_.get());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c || !CanPlay()) return;
    // A one-shot added while the source is paused waits at 0 until UnPause or Play.
    oneShots_.push_back({system_ ? system_->NextVoiceId() : 0, c, 0.0, volumeScale});
    Report(AudioEvent::Kind::OneShot, c.get(), volumeScale);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::OnEnable() {
    // The system must be known before Play runs, since Play takes its voice id and sends its event
    // through it.
    system_ = AudioSystem::Current();
    if (system_) system_->Register(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // A switched-off source falls silent, as on the usual engine.
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

void AudioSource::Advance(float unscaledDelta) {
    if (paused_) return;
    // A negative pitch moves the position backwards, so both ends of the clip are checked below.
    const double step = double(unscaledDelta) * double(pitch);
    if (playing_ && clip_) {
        const double length = clip_->length();
        time_ += step;
        // An empty clip ends here without an Ended event; wrapping it would take fmod by zero.
        if (length <= 0.0) {
            playing_ = false;
            time_ = 0;
        } else if (time_ >= length || time_ < 0.0) {
            if (loop) {
                // fmod keeps the sign: in a 2 s clip, 5 becomes 1, while -0.5 stays -0.5 and needs
                // the length added to reach 1.5.
                time_ = std::fmod(time_, length);
                if (time_ < 0.0) time_ += length;
            } else {
                playing_ = false;
                time_ = 0;
                Report(AudioEvent::Kind::Ended, clip_.get());
            }
        }
    }
    for (OneShot& s : oneShots_) s.time += step;
    // One-shots that run out are dropped without an Ended event.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length() || s.time < 0.0; });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, float masterVolume) const {
    if (paused_) return;
    // Muted voices are still listed, at zero loudness, so the mixer keeps their place.
    const float loudness = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * masterVolume;
    if (playing_ && clip_) out.push_back({voiceId_, GetInstanceID(), clip_, time_, loudness, pitch, loop, false});
    for (const OneShot& s : oneShots_)
        out.push_back(
            {s.id, GetInstanceID(), s.clip, s.time, loudness * std::max(0.f, s.volumeScale), pitch, false, true});
}

void AudioSource::Report(AudioEvent::Kind kind, const AudioClip* c, float volumeScale) {
    if (!system_) return;
    // The event carries the source's raw volume times the scale, without mute, clamping or master
    // volume.
    system_->Report({kind, GetInstanceID(), c ? c->name() : std::string(), float(time_), volume * volumeScale, pitch,
                     Time::frameCount()});
}

}  // namespace engine
