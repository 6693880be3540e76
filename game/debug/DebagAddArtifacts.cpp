#include "game/debug/DebagAddArtifacts.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(DebagAddArtifacts::Instance);

void DebagAddArtifacts::Awake() { Instance = this; }

void DebagAddArtifacts::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DebagAddArtifacts::AddArtifact(const std::shared_ptr<ArtifactBase>&, const std::shared_ptr<ArtifactData>&) {}

void DebagAddArtifacts::RemoveArtifact(const std::shared_ptr<ArtifactBase>&) {}

}  // namespace game
