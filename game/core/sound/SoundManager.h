#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays every effect sound of the game as an overlapping one-shot on its one source.
class SoundManager : public engine::Behaviour {
public:
    // The manager, set on creation.
    inline static SoundManager* Instance = nullptr;

    // The source the one-shots play on, set in the scene.
    engine::Ref<engine::AudioSource> _AudioSource;

    // Plays the clip once over whatever else plays; a missing clip is ignored.
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& audioClip);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
