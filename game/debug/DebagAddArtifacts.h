#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace game {

class ArtifactBase;
class ArtifactData;

// Debug panel that lists the player castle's fitted artifacts; the castle reports each one.
class DebagAddArtifacts : public engine::Behaviour {
public:
    // The last panel created.
    inline static DebagAddArtifacts* Instance = nullptr;

    // A fitted artifact to list.
    void AddArtifact(const std::shared_ptr<ArtifactBase>& artifact, const std::shared_ptr<ArtifactData>& data);
    // A removed artifact to unlist.
    void RemoveArtifact(const std::shared_ptr<ArtifactBase>& artifact);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
