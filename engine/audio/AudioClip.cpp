/*
 * Builds sound clips from ready samples or from a function of time, and reads single values back
 * with a bounds check. Tone, NoiseBurst and Chirp each put a formula into a lambda and hand it to
 * Generate, which evaluates it once per frame and passes the mono result to the constructor.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Short linear fades keep generated sounds from clicking.
float Envelope(float t, float seconds) {
    // The fade takes at most a quarter of the sound, so the two ramps never meet: 0.02 s fades
    // over 0.005 s at each end.
    const float fade = std::min(0.01f, seconds * 0.25f);
    if (fade <= 0.f) return 1.f;
    return std::clamp(std::min(t / fade, (seconds - t) / fade), 0.f, 1.f);
}
}  // namespace

// frames_ is worked out from data_ and channels_, so it must stay declared after them. An
// incomplete last frame is not counted: 5 stereo values give 2 frames.
AudioClip::AudioClip(std::string clipName, std::vector<float> interleaved, int channelCount, int sampleRate)
    : name_(std::move(clipName)),
      data_(std::move(interleaved)),
      channels_(std::max(1, channelCount)),
      frequency_(std::max(1, sampleRate)),
      frames_(int(data_.size() / size_t(channels_))) {}

std::shared_ptr<AudioClip> AudioClip::Generate(const std::string& name, float seconds,
                                               const std::function<float(float)>& fn, int sampleRate) {
    sampleRate = std::max(1, sampleRate);
    const int frames = std::max(0, int(std::lround(double(std::max(0.f, seconds)) * sampleRate)));
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[size_t(i)] = std::clamp(fn(float(i) / float(sampleRate)), -1.f, 1.f);
    return std::make_shared<AudioClip>(name, std::move(data), 1, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Tone(const std::string& name, float hertz, float seconds, float amplitude) {
    return Generate(name, seconds,
                    [=](float t) { return amplitude * Envelope(t, seconds) * std::sin(kTwoPi * hertz * t); });
}

std::shared_ptr<AudioClip> AudioClip::NoiseBurst(const std::string& name, float seconds, float amplitude) {
    // The fixed seed gives the same noise each time, provided Generate calls the function once per
    // frame in order.
    uint32_t state = 22222u;
    return Generate(name, seconds, [=](float t) mutable {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 to just under 2, shifted here to -1 to just
        // under 1.
        const float white = float(state >> 8) / float(1u << 23) - 1.f;
        const float decay = std::exp(-5.f * t / std::max(1e-3f, seconds));
        return amplitude * Envelope(t, seconds) * decay * white;
    });
}

std::shared_ptr<AudioClip> AudioClip::Chirp(const std::string& name, float fromHertz, float toHertz, float seconds,
                                            float amplitude) {
    const float span = std::max(1e-3f, seconds);
    // Sweeping 200 to 400 Hz over 1 s gives 200 + 0.5 * 200 = 300 cycles. Multiplying the current
    // frequency by t would sweep twice as far.
    return Generate(name, seconds, [=](float t) {
        // The phase is the integral of the linearly sweeping frequency.
        const float phase = kTwoPi * (fromHertz * t + 0.5f * (toHertz - fromHertz) * t * t / span);
        return amplitude * Envelope(t, seconds) * std::sin(phase);
    });
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.f;
    return data_[size_t(frame) * size_t(channels_) + size_t(channel)];
}

}  // namespace engine
