#include "content/GameSounds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr int kRate = 22050;

float NoteHertz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

// A soft plucked note: a sine with its octave, dying away, with a short attack against clicks.
float Pluck(float t, float hertz, float length) {
    if (t < 0.0f || t > length) return 0.0f;
    const float attack = std::min(1.0f, t / 0.01f);
    const float decay = std::exp(-3.0f * t / length);
    return attack * decay * (0.7f * std::sin(kTau * hertz * t) + 0.3f * std::sin(kTau * 2.0f * hertz * t));
}

// A loop of notes, one every `step` seconds, over a held bass note per bar of four.
std::shared_ptr<engine::AudioClip> Tune(const char* name, std::vector<int> melody, std::vector<int> bass, float step,
                                        float loudness) {
    const float seconds = step * float(melody.size());
    return engine::AudioClip::Generate(
        name, seconds,
        [melody = std::move(melody), bass = std::move(bass), step, loudness](float t) {
            const int index = int(t / step);
            float value = 0.0f;
            // The note before still rings into this one.
            for (int back = 0; back < 2; ++back) {
                const int i = index - back;
                if (i < 0) continue;
                const float start = float(i) * step;
                value += Pluck(t - start, NoteHertz(melody[size_t(i) % melody.size()]), step * 2.0f);
            }
            const int bar = index / 4;
            const float barStart = float(bar * 4) * step;
            value += 0.6f * Pluck(t - barStart, NoteHertz(bass[size_t(bar) % bass.size()] - 24), step * 4.0f);
            // Ends of the loop fade a little so the wrap does not click.
            const float edge = std::min(1.0f, std::min(t, float(melody.size()) * step - t) / 0.02f);
            return loudness * edge * value;
        },
        kRate);
}

GameSounds Make() {
    GameSounds s;
    s.menu = Tune("Menu Music", {0, 4, 7, 12, 7, 4, 0, 4, -3, 0, 4, 9, 4, 0, -3, 0}, {0, -3}, 0.35f, 0.25f);
    s.calm = Tune("Calm Music", {7, 5, 4, 2, 0, 2, 4, 7, 9, 7, 5, 4, 2, 4, 5, 2, 4, 0, 2, 4, 5, 4, 2, 0},
                  {0, 5, 7, 0, -3, 5}, 0.3f, 0.22f);
    s.lose = Tune("Lose Music", {12, 11, 8, 7, 3, 2, -1, 0}, {0, -4}, 0.55f, 0.25f);
    s.death = engine::AudioClip::NoiseBurst("Castle Falls", 0.9f, 0.5f);
    s.update = engine::AudioClip::Chirp("Level Change", 400.0f, 1200.0f, 0.35f, 0.3f);
    s.hit = engine::AudioClip::NoiseBurst("Hit", 0.2f, 0.35f);
    s.step = engine::AudioClip::NoiseBurst("Spider Step", 0.07f, 0.12f);
    s.engineHum = engine::AudioClip::Generate(
        "Engine Hum", 1.0f,
        [](float t) {
            // Whole cycles of both partials in one second, so the loop joins without a click.
            return 0.12f * std::sin(kTau * 55.0f * t) + 0.05f * std::sin(kTau * 110.0f * t + 0.3f);
        },
        kRate);
    return s;
}

}  // namespace

const GameSounds& Sounds() {
    static const GameSounds sounds = Make();
    return sounds;
}

}  // namespace content
