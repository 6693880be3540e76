#pragma once
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/RecordingServices.h"

namespace engine::testing {

// Settings of a test world.
struct WorldOptions {
    float frameTime = 0.02f;  // one fixed step per frame
    int seed = 12345;
    bool echoLog = false;
};

// A fresh, headless, deterministic engine for one test: manual clock, in-memory preferences,
// captured log, seeded random, recording backends and outside services. Tests step whole frames.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return *clock_; }
    float frameTime() const { return options_.frameTime; }
    // The recording ad, analytics and social services the game talks to.
    const RecordingServices& services() const { return services_; }

    // Steps one frame of the fixed frame time (real time advances with it).
    void Frame();
    void Frames(int n);
    // Steps whole frames until at least the given real seconds have passed.
    void Seconds(float seconds);

    GameObject* Create(const std::string& name, Transform* parent = nullptr);

    // True when a captured log line of that level contains the text.
    bool Logged(LogType type, const std::string& needle) const { return Debug::HasCaptured(type, needle); }
    int ErrorCount() const;
    int WarningCount() const;

private:
    WorldOptions options_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    RecordingServices services_;
};

}  // namespace engine::testing
