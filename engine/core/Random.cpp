#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

Random::State StateFromSeed(uint32_t seed) {
    Random::State s{};
    for (auto& word : s) word = SplitMix32(seed);
    // xoshiro must never be all zero; splitmix never yields four zeros in a row, but be sure.
    if ((s[0] | s[1] | s[2] | s[3]) == 0u) s[0] = 1u;
    return s;
}

Random::State& Generator() {
    // Without an explicit seed every run differs, as players expect.
    static Random::State state =
        StateFromSeed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                            std::chrono::system_clock::now().time_since_epoch().count()));
    return state;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Uniform in [-1, 1], both ends included.
float Signed() { return Random::value() * 2.0f - 1.0f; }
}  // namespace

void Random::InitState(int seed) { Generator() = StateFromSeed(static_cast<uint32_t>(seed)); }

Random::State Random::GetState() { return Generator(); }

void Random::SetState(const State& state) {
    if ((state[0] | state[1] | state[2] | state[3]) == 0u) {
        Generator() = StateFromSeed(0u);
        return;
    }
    Generator() = state;
}

uint32_t Random::NextUInt() {
    State& s = Generator();
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable and every step is equal.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    const float t = value();
    const float r = min + (max - min) * t;
    // Keep rounding from stepping outside the bounds.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Lemire's multiply-and-reject: unbiased for any span.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Signed(), Signed());
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        const float sqrLength = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points too near the centre would lose their direction to rounding.
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
    }
}

Quaternion Random::rotation() {
    for (;;) {
        const float w = Signed(), x = Signed(), y = Signed(), z = Signed();
        const float sqrLength = w * w + x * x + y * y + z * z;
        // A uniform point of the 4D ball pushed onto its surface is a uniform rotation.
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) {
            const float length = std::sqrt(sqrLength);
            return Quaternion(w / length, x / length, y / length, z / length);
        }
    }
}

}  // namespace engine
