#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace game {

// A sphere trigger that relays its contacts to two callbacks.
class Triger : public engine::Behaviour {
public:
    // The sphere that reports the contacts.
    engine::Ref<engine::SphereCollider> _collider;
    // The other collider, when a contact enters.
    engine::Event<engine::Collider*> TriggerEnter;
    // The other collider, when a contact leaves.
    engine::Event<engine::Collider*> TriggerExit;
    // Colour of the sphere in editor previews.
    engine::Color _bebagColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

protected:
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter.Invoke(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit.Invoke(other); }
};

}  // namespace game
