/*
 * Sets the resource root and ties two catalogue paths to builders that hand out the caller's own
 * objects.
 */
#include "content/play/DataObjects.h"

#include "content/DataPaths.h"
#include "engine/services/Resources.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/core/AllCastleFeatures.h"

namespace content {

void RegisterDataObjects(const std::shared_ptr<game::AllCastleFeatures>& catalogue) {
    engine::Resources::SetRoot(DataRoot());
    // body_AllData is read when the builder runs, not at registration; the captured shared_ptr
    // keeps the catalogue alive until then.
    engine::Resources::RegisterBuilder<game::CastleBodyDate>(kBodyLinePath,
                                                             [catalogue] { return catalogue->body_AllData; });
    engine::Resources::RegisterBuilder<game::AllCastleFeatures>(kCataloguePath, [catalogue] { return catalogue; });
}

}  // namespace content
