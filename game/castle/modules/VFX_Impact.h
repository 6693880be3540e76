#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/pool/IPoolable.h"
#include "game/core/pool/PoolableType.h"

namespace game {

// A pooled hit effect: shown at a point for a fixed real time, then switched off, which hands it
// back to its pool.
class VFX_Impact : public engine::Behaviour, public IPoolable {
public:
    // The pool it belongs to.
    PoolableType poolType = PoolableType::VFX_Impact_Ram;
    // Seconds the effect stays visible, in real time.
    float liveTime = 2.0f;

    // Shows the effect at a world point and switches it off liveTime seconds later.
    void Set(const engine::Vector3& position);

    // Its pool.
    PoolableType PoolID() const override { return poolType; }
    // Its scene object.
    engine::GameObject* GameObject() const override { return gameObject(); }
    // Its transform.
    engine::Transform* Transform() const override { return transform(); }
    // Switches its scene object off.
    void OnCreate() override;
    // Switches its scene object on.
    void OnSpawn() override;
    // Gives it back to its pool.
    void OnDespawn() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The pending switch-off of the current showing.
    engine::TweenHandle hideCall;
};

}  // namespace game
