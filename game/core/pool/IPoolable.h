#pragma once
#include "game/core/pool/PoolableType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What every pooled object offers the pools. Implementers are components; the pool hands them
// out with OnSpawn and takes them back when their own disable hook calls OnDespawn.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // The pool the object belongs to (its template's poolType).
    virtual PoolableType PoolID() const = 0;
    // The object's scene object.
    virtual engine::GameObject* GameObject() const = 0;
    // The object's scene transform.
    virtual engine::Transform* Transform() const = 0;
    // Creation set-up; the pool never calls it.
    virtual void OnCreate() = 0;
    // Called by the pool when it hands the object out; switches the scene object on.
    virtual void OnSpawn() = 0;
    // Called by the object from its disable hook; gives it back with ObjectPoolManager::Return.
    virtual void OnDespawn() = 0;
};

}  // namespace game
