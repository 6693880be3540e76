#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/castle/entity/BasicEntity.h"

namespace engine {
class AudioClip;
class MeshRenderer;
}  // namespace engine

namespace game {

// A destructible target with optional remains, for trying weapons out.
class TestTarget : public BasicEntity {
public:
    // Played when eaten.
    std::shared_ptr<engine::AudioClip> _soundEat;
    // Played when it dies.
    std::shared_ptr<engine::AudioClip> _soundOfDeath;
    // Its look; optional.
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    // Switched off when it goes; optional.
    engine::Ref<engine::Transform> _objects;
    // An effect shown when it goes; optional.
    engine::Ref<engine::Transform> _vfx;
    // What is left of it; optional.
    engine::Ref<engine::Transform> _remains;
    // Seconds of real time before a target without remains is destroyed.
    float delayedDestroy = 1.f;
    // Keeps the target in the scene as remains after it dies.
    bool use_Remains = false;
    // Invoked when it dies (separate from the base's OnDeath callback).
    engine::EventList<> OnDeath;

    void Eat() override;
    void Death() override;
    void OnDeathCompleted() override;

protected:
    void Start() override;

private:
    void ShowGone();
};

}  // namespace game
