#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

// What Stop does with the particles already out.
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Simple CPU particles: emitted at a rate from a cone along the transform's forward, each with a
// lifetime, speed, size and colour, moving under an optional gravity pull.
class ParticleSystem : public Component {
public:
    // Settings of the whole system.
    struct MainModule {
        // Seconds of one emission cycle; without loop emission ends after it.
        float duration = 5.f;
        bool loop = true;
        // What every new particle starts with: seconds to live, speed, size and colour.
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor{1.f};
        // Multiplies the world's gravity (9.81 down).
        float gravityModifier = 0.f;
        // Multiplies the time step.
        float simulationSpeed = 1.f;
        // Emission stops adding particles at this many alive.
        int maxParticles = 1000;
        // Plays whenever the system becomes active and enabled.
        bool playOnAwake = true;
        // Steps on real time instead of game time.
        bool useUnscaledTime = false;
    };
    // How many particles appear per second: rateOverTime × rateOverTimeMultiplier.
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        float rateOverTimeMultiplier = 1.f;
    };
    // Where particles start and which way they fly.
    struct ShapeModule {
        // Half-angle of the emission cone in degrees (0: straight along forward).
        float angle = 25.f;
        // Radius of the disc the particles start on.
        float radius = 0.f;
    };
    // One live particle.
    struct Particle {
        Vector3 position{0.f};
        Vector3 velocity{0.f};
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
        Color color{1.f};
    };

    // The system's settings, by module.
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // Drawn with it; unlit white squares without one.
    std::shared_ptr<Material> material;

    // Starts (or resumes after Pause) emitting; with children, every system below it too.
    void Play(bool withChildren = true);
    // Freezes the particles where they are.
    void Pause(bool withChildren = true);
    // Ends emission; the particles out either live on or vanish.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Puts out `count` particles at once (playing or not).
    void Emit(int count);

    // True from Play until it stops and its last particle dies; false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Neither playing nor paused: nothing emitted and nothing alive.
    bool isStopped() const { return !playing_ && !paused_; }
    // Adding new particles now.
    bool isEmitting() const { return emitting_ && !paused_; }
    // The particles alive now.
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle of `duration`.
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class RenderSystem;
    void Step(float dt);
    void EmitOne();
    float Next01();
    void Collect(std::vector<DrawRecord>& out);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    // Its own random stream, so particles never shift the game's seeded sequence.
    uint32_t rng_ = 0x9E3779B9u;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
