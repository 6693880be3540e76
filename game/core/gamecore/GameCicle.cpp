/*
 * Freezes and releases the moving systems, carrying pauseStatus and two pairs of parallel lists
 * from one call to the other. StartPauseGame records what each particle system and animator was
 * doing before it stops them; StopPauseGame applies the records by index and then empties them.
 * Both raise Pause last, so listeners find the new state already in place.
 */
#include "game/core/gamecore/GameCicle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/sound/MusicManager.h"

namespace game {

ENGINE_STATIC_RESET(GameCicle::Instance);

void GameCicle::Awake() {
    Instance = this;
    engine::Application::SetTargetFrameRate(60);
}

void GameCicle::OnDestroy() {
    // Left paused, the next scene would start with frozen tweens, physics and units.
    if (pauseStatus) StopPauseGame();
    if (Instance == this) Instance = nullptr;
}

void GameCicle::StartPauseGame() {
    // A second pass would record the animators at speed 0, and the resume would then leave them
    // frozen.
    if (pauseStatus) return;
    pauseStatus = true;
    if (MusicManager* music = MusicManager::Instance) music->PlayMenuMusic();

    // Only what plays is frozen, so a resume never starts an effect that was stopped.
    allParticls.clear();
    particlesPlaying.clear();
    for (engine::ParticleSystem* particles : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        allParticls.emplace_back(particles);
        particlesPlaying.push_back(particles->isPlaying());
        if (particles->isPlaying()) particles->Pause(false);
    }
    allAnimators.clear();
    animatorSpeeds.clear();
    for (engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) {
        allAnimators.emplace_back(animator);
        animatorSpeeds.push_back(animator->speed);
        animator->speed = 0.0f;
    }

    BasicEntity::SetIsPause(true);
    CastleBase::IsPause = true;
    engine::Tween::SetTimeScale(0.0f);
    engine::Physics::simulationMode = engine::SimulationMode::Script;
    Pause.Invoke(true);
}

void GameCicle::StopPauseGame() {
    if (!pauseStatus) return;
    pauseStatus = false;
    if (MusicManager* music = MusicManager::Instance) music->PlayCalmMusic();

    // A reference that no longer resolves is skipped but keeps its slot, so later indices still
    // match. Systems that appeared during the pause are not listed and stay as they are.
    for (size_t i = 0; i < allParticls.size(); ++i)
        if (engine::ParticleSystem* particles = allParticls[i].Get())
            if (particlesPlaying[i]) particles->Play(false);
    for (size_t i = 0; i < allAnimators.size(); ++i)
        if (engine::Animator* animator = allAnimators[i].Get()) animator->speed = animatorSpeeds[i];

    BasicEntity::SetIsPause(false);
    CastleBase::IsPause = false;
    // Unlike the animator speeds, the tween scale and physics mode are not recorded; they return
    // to these fixed values.
    engine::Tween::SetTimeScale(1.0f);
    engine::Physics::simulationMode = engine::SimulationMode::FixedUpdate;

    allParticls.clear();
    particlesPlaying.clear();
    allAnimators.clear();
    animatorSpeeds.clear();
    Pause.Invoke(false);
}

}  // namespace game
