#include "game/debug/DebagAddArtifacts.h"

#include "engine/core/Statics.h"

namespace game {

ENGINE_STATIC_RESET(DebagAddArtifacts::Instance);

void DebagAddArtifacts::Awake() { Instance = this; }

void DebagAddArtifacts::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DebagAddArtifacts::AddArtifact(std::shared_ptr<ArtifactBase>, std::shared_ptr<ArtifactData>) {}

void DebagAddArtifacts::RemoveArtifact(std::shared_ptr<ArtifactBase>) {}

}  // namespace game
