/*
 * Presents the whole gold amount as text and as a number, and makes the matching artifact.
 */
#include "game/castle/artifact/ArtifactDate_ShepherdsStaff.h"

#include "engine/core/Format.h"
#include "game/castle/artifact/Artifact_ShepherdsStaff.h"

namespace game {

std::string ArtifactDate_ShepherdsStaff::AbilityDescription() const {
    return engine::Format("Получи {0} дополнительное золото за каждую съеденную овцу", extraGold);
}

// The shared getter returns float, which holds whole amounts exactly up to 16,777,216.
float ArtifactDate_ShepherdsStaff::GetBonus_1() const { return static_cast<float>(extraGold); }

std::shared_ptr<ArtifactBase> ArtifactDate_ShepherdsStaff::GetNewBase() const {
    return std::make_shared<Artifact_ShepherdsStaff>();
}

}  // namespace game
