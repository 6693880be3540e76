/*
 * Answers the game's time queries by looking up the current Engine on each call, so the values
 * follow whichever engine is current. Without one, the frame values come from a fallback state.
 * SystemClock supplies real and UTC time from the standard library clocks.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& State() {
    // Shared by all calls made without an engine; values set here are not copied into an engine by
    // this code.
    static TimeState detached;
    Engine* e = Engine::Current();
    return e ? e->time() : detached;
}
}  // namespace

float Time::time() { return float(State().time); }
float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledTime() { return float(State().unscaledTime); }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedTime() { return float(State().fixedTime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float value) {
    // Zero, negative and NaN steps are ignored and the old value stays.
    if (value > 0) State().fixedDeltaTime = value;
}
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float value) { State().timeScale = value < 0 ? 0 : value; }
int Time::frameCount() { return State().frameCount; }
float Time::realtimeSinceStartup() {
    Engine* e = Engine::Current();
    return e ? float(e->clock().RealtimeSeconds()) : 0.f;
}
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
int64_t Time::UtcNowTicks() {
    Engine* e = Engine::Current();
    if (e) return e->clock().UtcTicks();
    SystemClock c;
    return c.UtcTicks();
}

// start_ is 0 during the first reading, so that reading is the raw steady clock value and becomes
// the origin.
SystemClock::SystemClock() : start_(0) { start_ = RealtimeSeconds(); }

double SystemClock::RealtimeSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count() - start_;
}

int64_t SystemClock::UtcTicks() {
    using namespace std::chrono;
    // 0001-01-01 to 1970-01-01 in 100 ns ticks.
    constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One second is 1,000,000,000 ns, or 10,000,000 ticks; the remainder below 100 ns is dropped.
    return kUnixEpochTicks + ns / 100;
}

}  // namespace engine
