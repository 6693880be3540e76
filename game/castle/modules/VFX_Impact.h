#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace game {

// A pooled hit effect: shown at a point for a fixed real time, then switched off, which hands it
// back to its pool.
class VFX_Impact : public PooledBehaviour<PoolableType::VFX_Impact_Ram> {
public:
    // Seconds the effect stays visible, in real time.
    float liveTime = 2.0f;

    // Shows the effect at a world point and switches it off liveTime seconds later.
    void Set(const engine::Vector3& position);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The pending switch-off of the current showing.
    engine::TweenHandle hideCall;
};

}  // namespace game
