/*
 * Records submitted frames in a ring that grows to `history_` entries and then overwrites the
 * oldest. Submit detaches its copy from data that changes after the call, so frames() and
 * lastFrame() can be read later; both refer into the ring and hold until the next Submit or Clear.
 */
#include "engine/render/RecordingRenderBackend.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void RecordingRenderBackend::Submit(const RenderFrame& frame) {
    ++submitted_;
    lastUiCommands_ = frame.ui ? frame.ui->size() : 0;
    if (frames_.size() < history_) {
        frames_.push_back(frame);
        newest_ = frames_.size() - 1;
    } else {
        // With three kept frames and `newest_` at 2, the next goes to (2 + 1) % 3 = 0, the oldest.
        newest_ = (newest_ + 1) % frames_.size();
        frames_[newest_] = frame;
    }
    RenderFrame& kept = frames_[newest_];
    kept.ui = nullptr;
    // A shared batch is rewritten by its drawer next frame: the kept frame takes its own copy.
    for (DrawRecord& d : kept.draws) {
        if (!d.batch) continue;
        // A negative count becomes 0, and a count above the matrices available is cut to them.
        const size_t n = std::min(d.batch->matrices.size(), size_t(std::max(0, d.instanceCount)));
        d.instanceMatrices.assign(d.batch->matrices.begin(), d.batch->matrices.begin() + std::ptrdiff_t(n));
        d.properties.MergeFrom(d.batch->properties);
        d.properties.Unshare();
        d.batch.reset();
    }
}

std::vector<const RenderFrame*> RecordingRenderBackend::frames() const {
    std::vector<const RenderFrame*> out;
    for (size_t i = 1; i <= frames_.size(); ++i) out.push_back(&frames_[(newest_ + i) % frames_.size()]);
    return out;
}

RecordingRenderBackend* RecordingRenderBackend::Of(Engine& engine) {
    auto* system = engine.GetSystem<RenderSystem>();
    return system ? dynamic_cast<RecordingRenderBackend*>(system->backend()) : nullptr;
}

const RenderFrame& RecordingRenderBackend::lastFrame() const {
    static const RenderFrame empty;
    return frames_.empty() ? empty : frames_[newest_];
}

void RecordingRenderBackend::Clear() {
    frames_.clear();
    newest_ = 0;
    submitted_ = 0;
    lastUiCommands_ = 0;
}

}  // namespace engine
