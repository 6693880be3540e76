/*
 * Checks that one pause object holds and releases several systems together: particles, animators,
 * tweens, physics, music and the static pause flags of entities and castles. PauseWorld sets up
 * examples of these and records the pause events. The tests call StartPauseGame and StopPauseGame
 * and compare the state right after the call or after some simulated time. Part of the paused
 * state is static and does not belong to a scene object, so the last test covers a pause object
 * that is destroyed before it resumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "game/castle/core/CastleBase.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/sound/MusicManager.h"

namespace {

using game::GameCicle;
using game::MusicManager;
using State = MusicManager::MusicState;

// A scene with the pause object, the music manager and one of each thing the pause freezes.
struct PauseWorld {
    engine::testing::World world;
    GameCicle* pause = nullptr;
    MusicManager* music = nullptr;
    engine::ParticleSystem* playing = nullptr;
    engine::ParticleSystem* stopped = nullptr;
    engine::Animator* walker = nullptr;
    engine::Animator* slow = nullptr;
    engine::Rigidbody* falling = nullptr;
    // The values sent by the pause object's own event, in order; unitCalls records the static
    // event of the entities. Both are expected to hold the same history.
    std::vector<bool> calls;
    std::vector<bool> unitCalls;

    PauseWorld() {
        pause = world.Create("GameCicle")->AddComponent<GameCicle>();
        // Both listeners capture this, so a PauseWorld must not be copied or moved while the
        // events can still fire.
        pause->Pause.Add([this](bool paused) { calls.push_back(paused); });
        game::BasicEntity::OnPause.Add([this](bool paused) { unitCalls.push_back(paused); });
        engine::GameObject* m = world.Create("Music");
        // The object is off while the component is added and its clips are set, so that whatever
        // the manager does on activation finds them in place.
        m->SetActive(false);
        music = m->AddComponent<MusicManager>();
        music->menuMusic = engine::AudioClip::Tone("menu", 220.0f, 5.0f);
        music->calmGameMusic = engine::AudioClip::Tone("calm", 330.0f, 5.0f);
        m->SetActive(true);

        playing = world.Create("Sparks")->AddComponent<engine::ParticleSystem>();
        stopped = world.Create("Smoke")->AddComponent<engine::ParticleSystem>();
        // An effect that was stopped before the pause; a resume must not start it.
        stopped->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        walker = world.Create("Walker")->AddComponent<engine::Animator>();
        slow = world.Create("Slow")->AddComponent<engine::Animator>();
        // A speed other than 1 tells a resume that restores the saved value from one that merely
        // writes 1.
        slow->speed = 0.5f;
        engine::GameObject* ball = world.Create("Ball");
        ball->transform()->SetPosition({0.0f, 10.0f, 0.0f});
        ball->AddComponent<engine::SphereCollider>();
        falling = ball->AddComponent<engine::Rigidbody>();
        world.Frames(2);
    }
};

TEST(GlobalPause, OneSwitchFreezesEverySystemAndTheFirstResumeEndsIt) {
    // One action and the state expected after it. The calls field holds the whole event history up
    // to that point, so a repeated pause or resume that raised another event would make it too
    // long.
    struct Step {
        const char* what;
        std::function<void(PauseWorld&)> act;
        bool paused;
        State music;
        std::vector<bool> calls;
    };
    const Step steps[] = {
        {"pause", [](PauseWorld& w) { w.pause->StartPauseGame(); }, true, State::Menu, {true}},
        {"pause again", [](PauseWorld& w) { w.pause->StartPauseGame(); }, true, State::Menu, {true}},
        {"resume", [](PauseWorld& w) { w.pause->StopPauseGame(); }, false, State::Calm, {true, false}},
        // An ad stopped the music meanwhile: a resume while running must not restart it.
        {"resume again",
         [](PauseWorld& w) {
             w.music->StopMusic();
             w.pause->StopPauseGame();
         },
         false,
         State::None,
         {true, false}},
    };
    PauseWorld w;
    ASSERT_EQ(w.music->currentState, State::Menu);
    // Moves the music from Menu to Calm first, so that both the pause's change to Menu and the
    // resume's return to Calm can be seen.
    w.music->PlayCalmMusic();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(w);
        EXPECT_EQ(w.pause->pauseStatus, s.paused);
        EXPECT_EQ(w.music->currentState, s.music);
        EXPECT_EQ(w.playing->isPaused(), s.paused);
        EXPECT_FLOAT_EQ(w.walker->speed, s.paused ? 0.0f : 1.0f);
        EXPECT_EQ(game::BasicEntity::IsPause(), s.paused);
        EXPECT_EQ(game::CastleBase::IsPause, s.paused);
        EXPECT_FLOAT_EQ(engine::Tween::timeScale(), s.paused ? 0.0f : 1.0f);
        // In Script mode the physics step no longer runs with the fixed update, which holds the
        // bodies in place.
        EXPECT_EQ(engine::Physics::simulationMode,
                  s.paused ? engine::SimulationMode::Script : engine::SimulationMode::FixedUpdate);
        EXPECT_EQ(w.calls, s.calls);
        EXPECT_EQ(w.unitCalls, s.calls);
        // The two lists are filled only while paused. The resume empties them, so the next pause
        // begins with nothing left from the last one.
        EXPECT_EQ(w.pause->allParticls.empty(), !s.paused);
        EXPECT_EQ(w.pause->allAnimators.empty(), !s.paused);
        w.world.Frames(3);
    }
}

TEST(GlobalPause, NothingMovesWhilePausedAndEverythingGoesOnAfterwards) {
    PauseWorld w;
    float value = 0.0f;
    int delayed = 0;
    engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    // The 0.1 second delay is shorter than both the 0.5 seconds spent paused and the 0.2 seconds
    // afterwards: it must not run out during the pause and must fire once after it.
    engine::Tween::DelayedCall(
        0.1f, [&] { ++delayed; }, true);
    w.world.Frame();

    w.pause->StartPauseGame();
    // Taken right after the pause call, so the frame that ran before it does not count as
    // movement.
    const float held = value;
    const float height = w.falling->transform()->position().y;
    const float particleTime = w.playing->time();
    const float animated = w.walker->playbackTime();
    w.world.Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_EQ(delayed, 0);
    EXPECT_FLOAT_EQ(w.falling->transform()->position().y, height);
    EXPECT_FLOAT_EQ(w.playing->time(), particleTime);
    EXPECT_FLOAT_EQ(w.walker->playbackTime(), animated);

    w.pause->StopPauseGame();
    w.world.Seconds(0.2f);
    EXPECT_GT(value, held);
    EXPECT_EQ(delayed, 1);
    EXPECT_LT(w.falling->transform()->position().y, height);
    EXPECT_GT(w.playing->time(), particleTime);
    EXPECT_GT(w.walker->playbackTime(), animated);
}

TEST(GlobalPause, AResumePutsEachEffectAndAnimatorBackAsItWas) {
    PauseWorld w;
    engine::ParticleSystem* held = w.world.Create("Held")->AddComponent<engine::ParticleSystem>();
    // Paused on its own before the game is, so the resume must leave it paused.
    held->Pause();
    engine::ParticleSystem* gone = w.world.Create("Gone")->AddComponent<engine::ParticleSystem>();
    w.world.Frame();

    w.pause->StartPauseGame();
    // Destroyed between pause and resume, so the resume has to cope with an effect that no longer
    // exists.
    engine::Destroy(gone->gameObject());
    engine::ParticleSystem* late = w.world.Create("Late")->AddComponent<engine::ParticleSystem>();
    engine::Animator* lateAnimator = w.world.Create("LateAnimator")->AddComponent<engine::Animator>();
    w.world.Frame();
    // The pause acts on what the scene holds at the moment of the call; an effect created later
    // plays on.
    EXPECT_TRUE(late->isPlaying());
    EXPECT_FLOAT_EQ(w.slow->speed, 0.0f);

    w.pause->StopPauseGame();
    EXPECT_TRUE(w.playing->isPlaying());
    EXPECT_TRUE(w.stopped->isStopped());
    EXPECT_TRUE(held->isPaused());
    EXPECT_TRUE(late->isPlaying());
    EXPECT_FLOAT_EQ(w.walker->speed, 1.0f);
    EXPECT_FLOAT_EQ(w.slow->speed, 0.5f);
    EXPECT_FLOAT_EQ(lateAnimator->speed, 1.0f);
}

TEST(GlobalPause, APauseObjectDestroyedWhilePausedLeavesTheGameRunning) {
    PauseWorld w;
    w.pause->StartPauseGame();
    engine::Destroy(w.pause->gameObject());
    // The frame completes the destruction. The flags, the tween time scale, the physics mode and
    // the animator speed must be back afterwards without a call to StopPauseGame.
    w.world.Frame();
    EXPECT_FALSE(game::BasicEntity::IsPause());
    EXPECT_FALSE(game::CastleBase::IsPause);
    EXPECT_FLOAT_EQ(engine::Tween::timeScale(), 1.0f);
    EXPECT_EQ(engine::Physics::simulationMode, engine::SimulationMode::FixedUpdate);
    EXPECT_FLOAT_EQ(w.walker->speed, 1.0f);
}

}  // namespace
