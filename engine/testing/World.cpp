/*
 * Builds an isolated engine for a test, steps it by a fixed frame time and counts what it logged.
 * Statics, preferences, resources and the log capture are process-wide, so the constructor resets
 * them and the destructor cleans up again; keep only one World alive at a time.
 */
#include "engine/testing/World.h"

#include <cmath>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/RecordingServices.h"
#include "engine/services/Resources.h"
#include "engine/setup/StandardSystems.h"

namespace engine::testing {

World::World(WorldOptions options) : options_(options) {
    Statics::ResetAll();
    Application::ResetForTests();
    Random::InitState(options_.seed);
    Debug::SetEcho(options_.echoLog);
    // Capture starts before the engine exists, so messages logged during setup are counted too.
    Debug::BeginCapture();
    PlayerPrefs::Reset();
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    Resources::UnloadAll();
    auto clock = std::make_unique<ManualClock>();
    // The raw pointer is taken before the move; the engine owns the clock, so clock_ is valid only
    // as long as engine_.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::move(clock));
    engine_->MakeCurrent();
    StandardSystems::Install(*engine_, std::make_unique<RecordingRenderBackend>(),
                             std::make_unique<RecordingAudioBackend>());
    services_ = RecordingServices::Install(*engine_);
}

World::~World() {
    // The engine goes first, while the statics, prototypes and resources its objects may use still
    // exist and the log is still captured.
    engine_.reset();
    Statics::ResetAll();
    Prefab::ReleasePrototypes();
    Resources::UnloadAll();
    Debug::EndCapture();
    Debug::SetEcho(true);
}

void World::Frame() {
    // The clock and the engine advance by the same step, clock first, so they stay in agreement.
    clock_->Advance(options_.frameTime);
    engine_->Frame(options_.frameTime);
}

void World::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void World::Seconds(float seconds) {
    // Rounds up to whole frames: 0.05 s at 0.02 s is 2.5, so 3 frames run. The small slack stops a
    // quotient just above 5 from rounding error costing a sixth frame.
    const int n = int(std::ceil(seconds / options_.frameTime - 1e-4f));
    Frames(n);
}

GameObject* World::Create(const std::string& name, Transform* parent) {
    return engine_->CreateGameObject(name, parent);
}

int World::ErrorCount() const {
    int n = 0;
    // The comparison adds 0 or 1; entries of other log types are not counted.
    for (auto& e : Debug::Captured()) n += e.type == LogType::Error;
    return n;
}

int World::WarningCount() const {
    int n = 0;
    for (auto& e : Debug::Captured()) n += e.type == LogType::Warning;
    return n;
}

}  // namespace engine::testing
