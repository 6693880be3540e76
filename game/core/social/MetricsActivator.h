#pragma once

namespace game {

// Activates the key-activated analytics service once per application run, before the first scene.
class MetricsActivator {
public:
    // The application key of the service (fixed per build).
    static constexpr const char* ApiKey = "7d3f0b2e-91c4-4a6e-b58d-2c0e9f4a1b63";

    // Activates the service the first time it is called in a run; the scene loader calls it before it
    // builds the first scene.
    static void Activate();

private:
    // Every launch counts as a first one.
    static bool IsFirstLaunch() { return true; }
};

}  // namespace game
