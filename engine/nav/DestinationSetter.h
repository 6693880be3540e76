#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/VersionedBehaviour.h"

namespace engine {

class NavMeshSystem;
class PathAgentBase;

// Gives every path agent on its own object the target's position as destination, every frame, just
// before the agents move. Without a (living) target the destinations are left as they are.
class DestinationSetter : public VersionedBehaviour {
public:
    // What the agents walk to.
    Ref<Transform> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    void Push();

    NavMeshSystem* system_ = nullptr;
    int registryIndex_ = -1;
    std::vector<Ref<PathAgentBase>> agents_;
};

}  // namespace engine
