#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Types.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class DecalProjector;
class Light;
class ParticleSystem;
class Renderer;
struct RenderFrame;
struct UiDrawList;

// The engine's drawing service: knows the enabled cameras, lights and drawables, gathers one
// RenderFrame in the render phase and hands it to the backend.
class RenderSystem final : public EngineSystem {
public:
    // Without a backend frames are gathered and dropped.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    // The render system of the current engine, or null.
    static RenderSystem* Current();

    RenderBackend* backend() const { return backend_.get(); }
    // Swaps the backend; the old one is returned.
    std::unique_ptr<RenderBackend> SetBackend(std::unique_ptr<RenderBackend> backend);

    // Where the frame's UI comes from (the host wires the UI system here).
    std::function<const UiDrawList*()> uiSource;
    // Light that reaches every surface, whatever its facing.
    Color ambientLight{0.4f, 0.4f, 0.45f, 1.f};

    // Gathers this frame and submits it.
    void Render() override;

    // Graphics calls of this frame, drawn after the renderers.
    void QueueImmediate(DrawRecord record) { immediate_.push_back(std::move(record)); }

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Active and enabled renderers in the order they were enabled.
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Called by the components as they become active and enabled, and when they stop.
    void Register(Camera* c) { Add(cameras_, c); }
    void Unregister(Camera* c) { Remove(cameras_, c); }
    void Register(Light* l) { Add(lights_, l); }
    void Unregister(Light* l) { Remove(lights_, l); }
    void Register(Renderer* r) { Add(renderers_, r); }
    void Unregister(Renderer* r) { Remove(renderers_, r); }
    void Register(ParticleSystem* p) { Add(particles_, p); }
    void Unregister(ParticleSystem* p) { Remove(particles_, p); }
    void Register(DecalProjector* d) { Add(decals_, d); }
    void Unregister(DecalProjector* d) { Remove(decals_, d); }

    // Builds the frame the backend would get now, without submitting it.
    void BuildFrame(RenderFrame& frame);

private:
    template <typename T>
    static void Add(std::vector<T*>& list, T* item) {
        for (T* existing : list)
            if (existing == item) return;
        list.push_back(item);
    }
    template <typename T>
    static void Remove(std::vector<T*>& list, T* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) {
                list.erase(list.begin() + std::ptrdiff_t(i));
                return;
            }
    }

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<DecalProjector*> decals_;
    std::vector<DrawRecord> immediate_;
    std::unique_ptr<RenderFrame> frame_;
};

}  // namespace engine
