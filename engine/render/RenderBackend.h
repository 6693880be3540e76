#pragma once

namespace engine {

struct RenderFrame;

// Where frames go: the OpenGL window, or a recorder in tests.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws (or keeps) one frame; called once per engine frame in the render phase.
    virtual void Submit(const RenderFrame& frame) = 0;
};

}  // namespace engine
