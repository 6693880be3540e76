#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

// The headless backend: keeps the most recent frames exactly as submitted, for tests to read.
class RecordingRenderBackend final : public RenderBackend {
public:
    // How many frames are kept; older ones are dropped.
    explicit RecordingRenderBackend(size_t history = 8) : history_(history == 0 ? 1 : history) {}

    void Submit(const RenderFrame& frame) override;

    // The recorder of an engine's render system, or null when it renders elsewhere.
    static RecordingRenderBackend* Of(Engine& engine);

    // The kept frames, oldest first.
    std::vector<const RenderFrame*> frames() const;
    // The last submitted frame; an empty frame before the first.
    const RenderFrame& lastFrame() const;
    // Frames submitted since creation (or Clear).
    int submittedCount() const { return submitted_; }
    // UI commands of the last frame (the list itself is not kept).
    size_t lastUiCommandCount() const { return lastUiCommands_; }
    void Clear();

private:
    size_t history_;
    // A ring: once full, each frame is copied over the oldest, reusing its storage.
    std::vector<RenderFrame> frames_;
    size_t newest_ = 0;
    int submitted_ = 0;
    size_t lastUiCommands_ = 0;
};

}  // namespace engine
