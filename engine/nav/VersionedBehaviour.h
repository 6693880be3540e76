#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the navigation components (and of game components built on them): the authored values carry
// the layout version they were written for, and waking brings older values up to the current layout.
// A derived Awake runs this one first.
class VersionedBehaviour : public Behaviour {
public:
    // Layout version of the authored values; raised to CurrentVersion() when the component wakes.
    int serializedVersion = 0;

protected:
    void Awake() override;
    // The layout version this type writes today.
    virtual int CurrentVersion() const { return 0; }
    // Converts values authored for fromVersion to the current layout.
    virtual void UpgradeSerializedData(int fromVersion) { (void)fromVersion; }
};

}  // namespace engine
