/*
 * On waking, upgrades authored values older than the type's current layout; newer ones stay
 * untouched.
 */
#include "engine/nav/VersionedBehaviour.h"

namespace engine {

void VersionedBehaviour::Awake() {
    const int current = CurrentVersion();
    if (serializedVersion < current) {
        UpgradeSerializedData(serializedVersion);
        serializedVersion = current;
    }
}

}  // namespace engine
