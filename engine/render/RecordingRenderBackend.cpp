#include "engine/render/RecordingRenderBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void RecordingRenderBackend::Submit(const RenderFrame& frame) {
    ++submitted_;
    lastUiCommands_ = frame.ui ? frame.ui->size() : 0;
    frames_.push_back(frame);
    frames_.back().ui = nullptr;
    while (frames_.size() > history_) frames_.pop_front();
}

RecordingRenderBackend* RecordingRenderBackend::Of(Engine& engine) {
    auto* system = engine.GetSystem<RenderSystem>();
    return system ? dynamic_cast<RecordingRenderBackend*>(system->backend()) : nullptr;
}

const RenderFrame& RecordingRenderBackend::lastFrame() const {
    static const RenderFrame empty;
    return frames_.empty() ? empty : frames_.back();
}

void RecordingRenderBackend::Clear() {
    frames_.clear();
    submitted_ = 0;
    lastUiCommands_ = 0;
}

}  // namespace engine
