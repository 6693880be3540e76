#pragma once
#include "engine/core/Component.h"
#include "game/core/pool/IPoolable.h"
#include "game/core/pool/PoolableType.h"

namespace game {

// Gives a pooled object back to the scene's pool manager; nothing when the scene has none.
void ReturnToPool(IPoolable* poolable);

// The common body of every pooled component. Base is the component it is besides (a Behaviour, an
// entity); DefaultPool is the pool its templates belong to unless they set poolType. It switches
// itself off when created, on when handed out, and goes back to its pool when switched off.
template <PoolableType DefaultPool, typename Base = engine::Behaviour>
class PooledBehaviour : public Base, public IPoolable {
public:
    // The pool it belongs to, set on its template.
    PoolableType poolType = DefaultPool;

    // Its pool.
    PoolableType PoolID() const override { return poolType; }
    // Its scene object.
    engine::GameObject* GameObject() const override { return this->gameObject(); }
    // Its transform.
    engine::Transform* Transform() const override { return this->transform(); }
    // Switches its scene object off.
    void OnCreate() override { this->gameObject()->SetActive(false); }
    // Switches its scene object on.
    void OnSpawn() override { this->gameObject()->SetActive(true); }
    // Gives it back to its pool.
    void OnDespawn() override { ReturnToPool(this); }

protected:
    // Kinds that tidy up when switched off override this and call OnDespawn themselves.
    void OnDisable() override {
        Base::OnDisable();
        OnDespawn();
    }
};

}  // namespace game
