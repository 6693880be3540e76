#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// The OpenGL 3.3 core backend: lit meshes with vertex colours, instanced meshes with per-instance
// colour and fill, line ribbons, particle squares, decals, and the UI through Dear ImGui. Needs
// a current GL context for its whole life; it draws into the bound framebuffer.
class GlRenderBackend final : public RenderBackend {
public:
    // Finds a GL entry point by name (the window layer's loader).
    using ProcLoader = void* (*)(const char*);

    // Compiles the shaders; check ok() before use. The font is a TTF file for the UI.
    GlRenderBackend(ProcLoader loader, const std::string& uiFontPath);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // False when the context lacks what the backend needs (the reason is in error()).
    bool ok() const;
    const std::string& error() const;
    // The GL_RENDERER / GL_VERSION strings of the context.
    std::string description() const;

    // Size of the framebuffer to draw into, in pixels.
    void SetViewportSize(int width, int height);
    void Submit(const RenderFrame& frame) override;
    // The framebuffer as 8-bit RGBA, top row first; false when nothing can be read.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // GL draw calls issued by the last Submit (the UI's excluded).
    int lastDrawCalls() const;
    // Waits until the GPU has finished every command so far (for timing).
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
