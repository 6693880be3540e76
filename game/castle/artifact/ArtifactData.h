#pragma once
#include <memory>
#include <string>

#include "game/core/ScriptableData.h"

namespace game {

class ArtifactBase;

// Catalogue record of an artifact kind: its numbers, its text and the artifact object it makes.
class ArtifactData : public ScriptableData {
public:
    ~ArtifactData() override = 0;

    // What the artifact does, for the screens.
    virtual std::string AbilityDescription() const;
    // The artifact's first number.
    virtual float GetBonus_1() const;
    // The artifact's second number.
    virtual float GetBonus_2() const;
    // A new artifact object of this kind; null when the kind makes none.
    virtual std::shared_ptr<ArtifactBase> GetNewBase() const;
};

inline ArtifactData::~ArtifactData() = default;

}  // namespace game
