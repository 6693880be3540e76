#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved float PCM in -1..1. Clips are shared (shared_ptr) and must not
// be edited once a source plays them, since the mixer reads them from its own thread.
class AudioClip {
public:
    // A clip over the given samples (interleaved by channel).
    AudioClip(std::string clipName, std::vector<float> interleaved, int channelCount, int sampleRate);

    // A mono clip of `seconds` whose sample at time t (seconds) is fn(t).
    static std::shared_ptr<AudioClip> Generate(const std::string& name, float seconds,
                                               const std::function<float(float)>& fn, int sampleRate = 44100);
    // A sine tone with short fades at both ends (no clicks).
    static std::shared_ptr<AudioClip> Tone(const std::string& name, float hertz, float seconds, float amplitude = 0.4f);
    // A burst of white noise dying away (hits, explosions), the same on every run.
    static std::shared_ptr<AudioClip> NoiseBurst(const std::string& name, float seconds, float amplitude = 0.5f);
    // A sine sweeping from one pitch to another (pick-ups, alarms).
    static std::shared_ptr<AudioClip> Chirp(const std::string& name, float fromHertz, float toHertz, float seconds,
                                            float amplitude = 0.4f);

    const std::string& name() const { return name_; }
    // Interleaved channels per sample frame.
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? float(frames_) / float(frequency_) : 0.f; }
    // The samples, interleaved.
    const std::vector<float>& data() const { return data_; }
    // One value; 0 outside the clip.
    float Sample(int frame, int channel) const;

private:
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    int frames_;
};

}  // namespace engine
