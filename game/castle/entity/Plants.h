#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/castle/entity/BasicEntity.h"

namespace engine {
class AudioClip;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

// Scenery that any hit or bite destroys, leaving its remains; the recovery timers can grow it back.
class Plants : public BasicEntity {
public:
    // Played when eaten.
    std::shared_ptr<engine::AudioClip> _soundEat;
    // The plant's look; optional.
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    // Switched off with the plant; optional.
    engine::Ref<engine::GameObject> _object;
    // An effect shown when it goes; optional.
    engine::Ref<engine::Transform> _vfx;
    // What is left of it; optional.
    engine::Ref<engine::Transform> _remains;

    void Damage(float value, TypeDamage typeDamage) override;
    void Eat() override;
    void Death() override;
    void Recovery() override;
    void OnDeathCompleted() override;

private:
    void ShowGone(bool gone);
};

}  // namespace game
