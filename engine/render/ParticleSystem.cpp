/*
 * Simulates particles on the CPU and turns the live ones into a single draw record. Update passes
 * scaled time to Step, which moves and retires particles before emitting new ones, and Collect
 * later copies what is alive. Three flags steer this: emitting_ allows new particles, playing_
 * keeps the simulation running until the last one dies, and paused_ holds it still. Particles are
 * stored in world space, so those already out do not follow the object when it moves.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Lifting a pause keeps the cycle time and the emission debt; only a fresh start or a
        // restart after Stop resets them. A system that is already emitting is left as it is.
        if (p->paused_) {
            p->paused_ = false;
            continue;
        }
        if (!p->playing_ || !p->emitting_) {
            p->time_ = 0.f;
            p->emitDebt_ = 0.f;
        }
        p->playing_ = true;
        p->emitting_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->playing_) p->paused_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->emitting_ = false;
        p->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
        // With particles still out, playing_ stays true so that Step can age them, and Step clears
        // it once they are gone.
        if (p->particles_.empty()) p->playing_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->particles_.clear();
        if (!p->emitting_) p->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Returns a value from 0 up to but not including 1: the upper 24 bits fit a float exactly, so the
// largest result is 16777215 / 16777216.
float ParticleSystem::Next01() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped, not postponed, since Step has already taken it off the
    // debt.
    if (int(particles_.size()) >= std::max(0, main.maxParticles)) return;
    const Transform* t = transform();
    // A direction inside the cone around forward, and a start point on the disc across it.
    const float spread = glm::radians(std::clamp(shape.angle, 0.f, 180.f)) * std::sqrt(Next01());
    const float around = 2.f * kPi * Next01();
    const Vector3 local(std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread));
    // The square root spreads points evenly over the disc's area; without it they would crowd the
    // centre. A draw of 0.25 gives half the radius, and a quarter of the area lies within that.
    const float r = shape.radius * std::sqrt(Next01());
    const float a = 2.f * kPi * Next01();
    Particle p;
    p.position = t->position() + t->rotation() * Vector3(r * std::cos(a), r * std::sin(a), 0.f);
    p.velocity = t->rotation() * local * main.startSpeed;
    // The lower limit keeps the division by lifetime in Collect away from zero.
    p.lifetime = std::max(1e-3f, main.startLifetime);
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    // Remembered so that OnDisable unregisters from the same system it joined here.
    system_ = RenderSystem::Current();
    if (system_) system_->Register(this);
    rng_ = 0x9E3779B9u ^ uint32_t(GetInstanceID()) * 2654435761u;
    // Zero must be avoided, because the shifts and xors in Next01 would then return zero forever.
    if (rng_ == 0) rng_ = 1;
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
    // Switched off, a system forgets what it had out, as a pooled effect must.
    particles_.clear();
    playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::Update() {
    if (paused_ || !playing_) return;
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    // A stopped clock or a simulation speed of zero leaves particles, cycle time and debt
    // untouched.
    if (dt <= 0.f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * main.gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Runs before emission so the dead free their places under maxParticles, and new particles are
    // first seen at their start point with age 0.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    if (emitting_) {
        float span = dt;
        if (!main.loop) {
            // A one-shot system emits only for the part of the step inside its duration: with 5
            // seconds, time at 4.95 and a step of 0.1, the span is 0.05.
            span = std::min(dt, std::max(0.f, main.duration - time_));
        }
        time_ += dt;
        if (emission.enabled) {
            // Carries fractions of a particle between steps. At 10 per second and steps of 0.016
            // each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += std::max(0.f, emission.rateOverTime * emission.rateOverTimeMultiplier) * span;
            const int n = int(emitDebt_);
            emitDebt_ -= float(n);
            Emit(n);
        }
        // A loop keeps the overshoot, so 5.03 of 5 continues at 0.03. The duration test also keeps
        // zero out of fmod.
        if (main.duration > 0.f && time_ >= main.duration) {
            if (main.loop)
                time_ = std::fmod(time_, main.duration);
            else
                emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collect(std::vector<DrawRecord>& out) {
    if (particles_.empty()) return;
    DrawRecord r;
    r.kind = DrawKind::Particles;
    r.rendererId = GetInstanceID();
    r.objectId = gameObject()->GetInstanceID();
    r.layer = gameObject()->layer();
    r.material = material;
    if (material) {
        r.properties = material->properties;
        r.color = material->color();
    }
    r.particles.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Fade out over the last fifth of a particle's life.
        const float left = 1.f - p.age / p.lifetime;
        Color c = p.color;
        c.a *= std::clamp(left * 5.f, 0.f, 1.f);
        r.particles.push_back({p.position, p.size, c});
    }
    out.push_back(std::move(r));
}

}  // namespace engine
