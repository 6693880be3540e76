#pragma once
#include "engine/core/Component.h"
#include "game/core/pool/IPoolable.h"

namespace content {

// A pooled stand-in for kinds whose own behaviour is not in the game yet: it only switches on
// when handed out and goes back to its pool when switched off.
class PooledFigure : public engine::Behaviour, public game::IPoolable {
public:
    // The pool it belongs to.
    game::PoolableType poolType = game::PoolableType::Sheep;

    game::PoolableType PoolID() const override { return poolType; }
    engine::GameObject* GameObject() const override { return gameObject(); }
    engine::Transform* Transform() const override { return transform(); }
    void OnCreate() override;
    void OnSpawn() override;
    void OnDespawn() override;

protected:
    void OnDisable() override;
};

}  // namespace content
