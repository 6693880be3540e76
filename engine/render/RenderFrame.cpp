/*
 * Filters a frame's draws by renderer or by kind, returning pointers into `draws` that hold until
 * that vector changes or the frame goes away.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

std::vector<const DrawRecord*> RenderFrame::DrawsOf(int rendererId) const {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& d : draws)
        if (d.rendererId == rendererId) out.push_back(&d);
    return out;
}

std::vector<const DrawRecord*> RenderFrame::DrawsOfKind(DrawKind kind) const {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& d : draws)
        if (d.kind == kind) out.push_back(&d);
    return out;
}

}  // namespace engine
