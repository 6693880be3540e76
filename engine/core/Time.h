#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// The frame clock as the game reads it. Values belong to the current Engine.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float timeScale();
    static void SetTimeScale(float value);
    static int frameCount();
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();
    // Longest scaled step a single frame may take (spikes are clipped to it).
    static float maximumDeltaTime();

    // UTC wall clock in 100 ns ticks since 0001-01-01, from the engine's injectable wall clock.
    static int64_t UtcNowTicks();
};

// Where real time and the wall clock come from (real in the app, manual in tests).
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double RealtimeSeconds() = 0;
    // UTC now in 100 ns ticks since 0001-01-01.
    virtual int64_t UtcTicks() = 0;
};

// Reads the system's steady and UTC clocks.
class SystemClock final : public Clock {
public:
    SystemClock();
    double RealtimeSeconds() override;
    int64_t UtcTicks() override;

private:
    double start_;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double RealtimeSeconds() override { return seconds; }
    int64_t UtcTicks() override { return utcTicks; }
    void Advance(double s) {
        seconds += s;
        utcTicks += int64_t(s * 1e7);
    }
    double seconds = 0;
    int64_t utcTicks = 638000000000000000;  // a fixed date in 2022
};

}  // namespace engine
