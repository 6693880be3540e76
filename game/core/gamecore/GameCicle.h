#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

// The global pause that modal panels and ad playback switch on and off. It leaves the engine's time
// scale alone and freezes each moving system by its own means; modules follow its Pause callback to
// shift their cooldown clocks. One switch, no nesting: the first resume ends every pause.
class GameCicle : public engine::Behaviour {
public:
    // The pause object of the scene (a later one overwrites it).
    inline static GameCicle* Instance = nullptr;

    // The particle systems the current pause froze; none outside a pause.
    std::vector<engine::Ref<engine::ParticleSystem>> allParticls;
    // The animators the current pause froze; none outside a pause.
    std::vector<engine::Ref<engine::Animator>> allAnimators;
    // Called with true when a pause starts and false when it ends.
    engine::Event<bool> Pause;
    // True while paused.
    bool pauseStatus = false;

    // Freezes the game: menu music, particles, animators, entity and castle flags, tweens, physics.
    void StartPauseGame();
    // Ends the pause, whoever started it, and puts everything back as it was.
    void StopPauseGame();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Whether each frozen particle system was playing, and each frozen animator's speed, by index.
    std::vector<bool> particlesPlaying;
    std::vector<float> animatorSpeeds;
};

}  // namespace game
