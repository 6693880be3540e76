/*
 * Plays the submitted voices through an SDL device whose callback resamples and sums them. Submit
 * rebuilds the voice map from each mix, carrying over the mixer's position for voices it already
 * knows. Submit and Mix run on different threads and share that map under one mutex.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/audio/AudioMix.h"

namespace engine {

namespace {

// A voice as the mixer plays it.
struct MixVoice {
    std::shared_ptr<const AudioClip> clip;
    // Position in clip sample frames.
    double position = 0;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    // Set when a non-looping voice runs off its end, so it stays silent while the game still lists
    // it.
    bool finished = false;
};

// Play positions further apart than this from the game's are taken as seeks.
constexpr double kResyncSeconds = 0.25;

}  // namespace

struct SdlAudioBackend::Impl {
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec spec{};
    std::mutex mutex;
    std::unordered_map<uint64_t, MixVoice> voices;

    static void Callback(void* user, Uint8* stream, int bytes) {
        // Counting the bytes as floats relies on the float format requested in Open.
        static_cast<Impl*>(user)->Mix(reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float));
    }

    void Mix(float* out, size_t count) {
        // Voices are added onto the buffer, so it has to start silent.
        std::fill(out, out + count, 0.f);
        const int channels = std::max(1, int(spec.channels));
        const size_t frames = count / size_t(channels);
        std::lock_guard<std::mutex> lock(mutex);
        for (auto& [id, v] : voices) {
            if (v.finished || !v.clip || v.clip->samples() == 0) continue;
            const AudioClip& clip = *v.clip;
            // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 moves
            // by 0.5.
            const double step = double(clip.frequency()) / double(spec.freq) * double(v.pitch);
            const double length = double(clip.samples());
            const float gain = v.volume;
            for (size_t f = 0; f < frames; ++f) {
                // Checked before reading, since the last step or a new pitch may have carried the
                // position past either end.
                if (v.position >= length || v.position < 0) {
                    if (!v.loop) {
                        v.finished = true;
                        break;
                    }
                    v.position = std::fmod(v.position, length);
                    if (v.position < 0) v.position += length;
                }
                const int i0 = int(v.position);
                const float t = float(v.position - double(i0));
                // Position 10.25 blends 0.75 of frame 10 with 0.25 of frame 11. The last frame
                // blends with frame 0 when looping, otherwise with itself.
                const int i1 = (i0 + 1 < clip.samples()) ? i0 + 1 : (v.loop ? 0 : i0);
                for (int c = 0; c < channels; ++c) {
                    // Outputs beyond the clip's channels repeat its last one, so a mono clip is
                    // heard on both sides.
                    const int src = std::min(c, clip.channels() - 1);
                    const float s = clip.Sample(i0, src) * (1.f - t) + clip.Sample(i1, src) * t;
                    out[f * size_t(channels) + size_t(c)] += s * gain;
                }
                v.position += step;
            }
        }
        // Several loud voices can add up to more than full scale.
        for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    }
};

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    Impl& m = *backend->impl_;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::Callback;
    want.userdata = &m;
    // Only the frequency may differ from the request; SDL converts the rest, so Mix can count on
    // floats. The rate obtained lands in m.spec, which Mix uses for its step.
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &m.spec, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m.device == 0) {
        error = std::string("SDL audio device: ") + SDL_GetError();
        // Balances the init above. The destructor skips its own quit because the device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the callback starts only once the device and spec are filled
    // in.
    SDL_PauseAudioDevice(m.device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (impl_->device != 0) {
        // Closing comes first because the callback uses impl_, which is freed after this body.
        SDL_CloseAudioDevice(impl_->device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Submit(const AudioMix& mix) {
    Impl& m = *impl_;
    std::lock_guard<std::mutex> lock(m.mutex);
    // Voices absent from the mix are not carried over, which is how stopped sounds fall silent.
    std::unordered_map<uint64_t, MixVoice> next;
    next.reserve(mix.voices.size());
    for (const AudioVoice& v : mix.voices) {
        if (!v.clip) continue;
        MixVoice mv;
        auto it = m.voices.find(v.id);
        const double wanted = v.time * double(v.clip->frequency());
        if (it != m.voices.end() && it->second.clip == v.clip) {
            mv = it->second;
            double drift = std::abs(mv.position - wanted);
            // Distance in a loop is taken the short way round: in 44100 frames, 10 and 44090 are
            // 20 apart, not 44080.
            if (v.loop) drift = std::min(drift, double(v.clip->samples()) - drift);
            // Smaller gaps are left alone, since the game moves in frame steps and the device in
            // blocks; jumping each time would be audible.
            if (drift > kResyncSeconds * v.clip->frequency()) mv.position = wanted;
        } else {
            mv.clip = v.clip;
            mv.position = wanted;
        }
        mv.volume = v.volume;
        mv.pitch = v.pitch;
        mv.loop = v.loop;
        next.emplace(v.id, std::move(mv));
    }
    m.voices.swap(next);
}

int SdlAudioBackend::frequency() const { return impl_->spec.freq; }

std::string SdlAudioBackend::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

}  // namespace engine
