/*
 * Drives the music manager through its public requests in a simulated world and checks the one
 * audio source it plays through: clip, volume, position and play state. Each test builds a fixture
 * with silent named clips, sends a request, lets time pass and reads the source again. A switch
 * fades the old track out and then the new one in on that same source, so the moment a test looks
 * decides which clip it finds. The manager's state moves at the request, ahead of the sound, and
 * stored positions let a track go on where it was left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/core/sound/MusicManager.h"

namespace {

using game::MusicManager;
using game::MusicType;
using State = game::MusicManager::MusicState;

// A long silent clip at a low sample rate: long enough never to wrap during a test.
std::shared_ptr<engine::AudioClip> Track(const std::string& name) {
    return engine::AudioClip::Generate(
        name, 120.0f, [](float) { return 0.0f; }, 200);
}

// The world owns the manager, so `music` is a plain pointer that is good only while its object
// lives. The clips are assigned before any frame runs, because the first frame already starts the
// menu track. Passing false leaves `loseMusic` null for the missing-clip case.
struct MusicFixture {
    engine::testing::World world;
    std::shared_ptr<engine::AudioClip> menu = Track("menu"), calm = Track("calm"), lose = Track("lose");
    MusicManager* music = nullptr;

    explicit MusicFixture(bool withLose = true) {
        music = world.Create("Music")->AddComponent<MusicManager>();
        music->menuMusic = menu;
        music->calmGameMusic = calm;
        if (withLose) music->loseMusic = lose;
    }
    // Usable straight after construction, since the manager makes its source when the component is
    // added.
    engine::AudioSource& source() { return *music->musicSource; }
    // Frames until the running switch has ended.
    void Settle() { world.Seconds(2.0f * music->fadeDuration + 0.1f); }
};

TEST(MusicManager, CreationMakesALoopingSilentSourceAndTheFirstFramePlaysTheMenuTrack) {
    MusicFixture f;
    ASSERT_TRUE(f.music->musicSource);
    EXPECT_TRUE(f.source().loop);
    EXPECT_FALSE(f.source().playOnAwake);
    EXPECT_EQ(f.source().volume, 0.0f);
    EXPECT_EQ(MusicManager::Instance, f.music);
    EXPECT_EQ(f.music->currentState, State::None);

    f.world.Frame();
    EXPECT_EQ(f.music->currentState, State::Menu);
    EXPECT_EQ(f.source().clip(), f.menu);
    EXPECT_TRUE(f.source().isPlaying());
    // Nothing was playing, so there is no fade-out: the fade-in starts at once.
    EXPECT_GT(f.source().volume, 0.0f);
    // One 0.02 s step of a 1.5 s fade to 0.8 gives about 0.01, far below this bound; a start at
    // full volume would fail.
    EXPECT_LT(f.source().volume, 0.1f);
}

TEST(MusicManager, RequestsMoveTheStateAndRepeatedRequestsAreIgnored) {
    struct Step {
        const char* name;
        void (MusicManager::*request)();
        State state;
        const char* clip;  // null: nothing playing
    };
    // The order matters: every step starts from the state the one before it left, so "calm again"
    // is a true repeat and "menu after stop" starts from silence.
    const Step steps[] = {
        {"calm", &MusicManager::PlayCalmMusic, State::Calm, "calm"},
        {"calm again", &MusicManager::PlayCalmMusic, State::Calm, "calm"},
        {"lose", &MusicManager::PlayLoseMusic, State::Lose, "lose"},
        {"menu", &MusicManager::PlayMenuMusic, State::Menu, "menu"},
        {"stop", &MusicManager::StopMusic, State::None, nullptr},
        {"menu after stop", &MusicManager::PlayMenuMusic, State::Menu, "menu"},
    };
    MusicFixture f;
    f.Settle();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (f.music->*step.request)();
        f.Settle();
        EXPECT_EQ(f.music->currentState, step.state);
        if (step.clip) {
            ASSERT_TRUE(f.source().isPlaying());
            EXPECT_EQ(f.source().clip()->name(), step.clip);
            EXPECT_FLOAT_EQ(f.source().volume, f.music->maxVolume);
        } else {
            EXPECT_FALSE(f.source().isPlaying());
            EXPECT_EQ(f.source().volume, 0.0f);
        }
        EXPECT_EQ(f.music->IsMenuMusicPlaying(), step.state == State::Menu);
        EXPECT_EQ(f.music->IsCalmMusicPlaying(), step.state == State::Calm);
        // The battle query answers for the Lose state.
        EXPECT_EQ(f.music->IsBattleMusicPlaying(), step.state == State::Lose);
    }
}

TEST(MusicManager, ASwitchFadesOutAndInLinearlyOverTheFadeDuration) {
    MusicFixture f;
    f.Settle();
    ASSERT_FLOAT_EQ(f.source().volume, 0.8f);

    f.music->PlayCalmMusic();
    // Requested between frames, the first step already ran with the last frame's time.
    const struct {
        float seconds;  // real time after the request
        const char* clip;
        float volume;
    } samples[] = {
        {0.5f, "menu", 0.8f * (1.0f - (0.52f / 1.5f))},
        {1.0f, "menu", 0.8f * (1.0f - (1.02f / 1.5f))},
        {2.0f, "calm", 0.8f * (0.48f / 1.5f)},
        {3.0f, "calm", 0.8f},
    };
    float now = 0.0f;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.seconds);
        // Sample times count from the request, so only the difference to the previous sample is
        // run: 0.5, 0.5, 1 and 1 s.
        f.world.Seconds(s.seconds - now);
        now = s.seconds;
        EXPECT_EQ(f.source().clip()->name(), s.clip);
        EXPECT_NEAR(f.source().volume, s.volume, 0.03f);
    }
}

TEST(MusicManager, AskingForTheCurrentTrackDuringItsFadeChangesNothing) {
    MusicFixture f;
    f.Settle();
    f.music->PlayCalmMusic();
    f.world.Seconds(0.5f);
    const float volume = f.source().volume;
    f.music->PlayCalmMusic();
    f.world.Frame();
    // Still the same fade-out of the menu track, one step further.
    EXPECT_EQ(f.source().clip(), f.menu);
    EXPECT_LT(f.source().volume, volume);
    f.Settle();
    EXPECT_EQ(f.source().clip(), f.calm);
    EXPECT_FLOAT_EQ(f.source().volume, 0.8f);
}

TEST(MusicManager, PauseAndResumeFadeOnRealTimeAndTheCalmTrackResumesWhereItWasLeft) {
    MusicFixture f;
    f.world.Frame();
    f.music->PlayCalmMusic();
    // About 1.5 s go to the menu's fade-out, which leaves some 8.5 s of calm; hence the bound of 8
    // below.
    f.world.Seconds(10.0f);
    ASSERT_EQ(f.source().clip(), f.calm);

    // The game's pause: no game time passes while the music switches.
    engine::Time::SetTimeScale(0.0f);
    // A fade counted in game time would stand still at scale 0 and never reach the menu track.
    f.music->PlayMenuMusic();
    f.Settle();
    EXPECT_EQ(f.source().clip(), f.menu);
    EXPECT_FLOAT_EQ(f.source().volume, 0.8f);
    const float leftAt = f.music->musicPositions.at(MusicType::Calm);
    EXPECT_GT(leftAt, 8.0f);

    engine::Time::SetTimeScale(1.0f);
    f.music->PlayCalmMusic();
    while (f.source().clip() != f.calm) f.world.Frame();
    EXPECT_NEAR(f.source().time(), leftAt, 0.05f);
    // The menu track also kept its place for the next pause.
    EXPECT_GT(f.music->musicPositions.at(MusicType::Menu), 2.9f);
}

TEST(MusicManager, AfterStopMusicTheCalmTrackPlaysAgainFromItsStoredPosition) {
    MusicFixture f;
    f.world.Frame();
    f.music->PlayCalmMusic();
    f.world.Seconds(6.0f);
    f.music->StopMusic();
    // No frame has run since the call: stopping is immediate, without a fade.
    EXPECT_FALSE(f.source().isPlaying());
    const float stored = f.music->musicPositions.at(MusicType::Calm);
    EXPECT_GT(stored, 4.0f);

    f.music->PlayCalmMusic();
    EXPECT_EQ(f.music->currentState, State::Calm);
    // A stopped source needs no fade-out: calm starts at once where it was.
    EXPECT_EQ(f.source().clip(), f.calm);
    // The tolerance is tight because no frame runs between the request and this check.
    EXPECT_NEAR(f.source().time(), stored, 1e-3f);
    EXPECT_TRUE(f.source().isPlaying());
}

TEST(MusicManager, AMissingClipWarnsAndLeavesTheOldTrackPlayingInTheNewState) {
    MusicFixture f(false);
    f.Settle();
    f.music->PlayLoseMusic();
    // The warning comes from the request itself, before any frame. The state still moves to Lose,
    // so afterwards state and audible track disagree.
    EXPECT_TRUE(f.world.Logged(engine::LogType::Warning, "Music clip is null!"));
    EXPECT_EQ(f.music->currentState, State::Lose);
    f.Settle();
    EXPECT_EQ(f.source().clip(), f.menu);
    EXPECT_TRUE(f.source().isPlaying());
    EXPECT_FLOAT_EQ(f.source().volume, 0.8f);
}

TEST(MusicManager, ResettingAPositionRestartsOnlyThatTrack) {
    MusicFixture f;
    f.world.Frame();
    f.music->PlayCalmMusic();
    f.world.Seconds(5.0f);
    f.music->PlayLoseMusic();
    f.Settle();
    const float menuAt = f.music->musicPositions.at(MusicType::Menu);

    f.music->ResetMusicPosition(MusicType::Calm);
    // Resetting one track keeps its entry and sets it to zero, whereas `ResetAllPositions` at the
    // end empties the map.
    EXPECT_EQ(f.music->musicPositions.at(MusicType::Calm), 0.0f);
    EXPECT_EQ(f.music->musicPositions.at(MusicType::Menu), menuAt);
    f.music->PlayCalmMusic();
    while (f.source().clip() != f.calm) f.world.Frame();
    EXPECT_NEAR(f.source().time(), 0.0f, 0.05f);

    // Reset while the track is still fading out: its tail must not write the position back.
    f.Settle();
    f.music->PlayLoseMusic();
    f.world.Seconds(0.5f);
    ASSERT_EQ(f.source().clip(), f.calm);
    f.music->ResetMusicPosition(MusicType::Calm);
    // The state is already Lose, so this is accepted as a new switch although calm is still the
    // clip on the source.
    f.music->PlayCalmMusic();
    f.world.Seconds(0.5f);
    EXPECT_EQ(f.music->musicPositions.at(MusicType::Calm), 0.0f);
    // The tail fades out (1.5 s), then the track starts over and fades in.
    f.Settle();
    EXPECT_EQ(f.source().clip(), f.calm);
    // 0.5 s and the 3.1 s settle have passed since the request, and 1.5 s of that was the tail:
    // the restarted track stands near 2.1 s.
    EXPECT_NEAR(f.source().time(), 0.5f + 3.1f - f.music->fadeDuration, 0.1f);

    // A track that never played has nothing to reset.
    f.music->musicPositions.erase(MusicType::Lose);
    f.music->ResetMusicPosition(MusicType::Lose);
    // Looking the track up must not insert an entry for it, as `operator[]` on a map would.
    EXPECT_FALSE(f.music->musicPositions.count(MusicType::Lose));
    f.music->ResetAllPositions();
    EXPECT_TRUE(f.music->musicPositions.empty());
}

TEST(MusicManager, InstantSwitchCutsWithoutTouchingTheState) {
    MusicFixture f;
    f.world.Frame();
    f.music->PlayCalmMusic();
    // Half a second in, the menu is still fading out, so the cut lands in the middle of a running
    // switch.
    f.world.Seconds(0.5f);
    f.music->InstantSwitch(MusicType::Lose);
    EXPECT_EQ(f.source().clip(), f.lose);
    EXPECT_FLOAT_EQ(f.source().volume, 0.8f);
    EXPECT_EQ(f.music->currentState, State::Calm);
    // The running switch was stopped: the cut stays.
    f.Settle();
    EXPECT_EQ(f.source().clip(), f.lose);

    // Volumes are clamped to 0 to 1 and reach the source at once: 1.7 becomes 1 and -1 becomes 0.
    f.music->SetVolume(1.7f);
    EXPECT_EQ(f.music->maxVolume, 1.0f);
    EXPECT_EQ(f.source().volume, 1.0f);
    f.music->SetVolume(-1.0f);
    EXPECT_EQ(f.source().volume, 0.0f);
}

TEST(MusicManager, PauseMusicHoldsThePositionAndResumeMusicGoesOn) {
    MusicFixture f;
    f.Settle();
    f.music->PauseMusic();
    const float at = f.source().time();
    f.world.Seconds(1.0f);
    EXPECT_FLOAT_EQ(f.source().time(), at);
    EXPECT_FLOAT_EQ(f.music->musicPositions.at(MusicType::Menu), at);
    f.music->ResumeMusic();
    f.world.Seconds(1.0f);
    EXPECT_NEAR(f.source().time(), at + 1.0f, 0.05f);
}

TEST(MusicManager, ASecondManagerRemovesItselfUnlessTheFirstIsAlreadyLeaving) {
    MusicFixture f;
    engine::GameObject* second = f.world.Create("Music 2");
    // A `Ref` turns false once its component is destroyed, where a plain pointer would dangle. The
    // duplicate is gone only after the next frame, but it never takes over `Instance`.
    const engine::Ref<MusicManager> duplicate(second->AddComponent<MusicManager>());
    EXPECT_EQ(MusicManager::Instance, f.music);
    f.world.Frame();
    EXPECT_FALSE(duplicate);

    // A scene change destroys the old manager at the end of the frame; a new one created in that
    // frame takes over instead of removing itself.
    engine::Destroy(f.music->gameObject());
    auto* next = f.world.Create("Music 3")->AddComponent<MusicManager>();
    next->menuMusic = f.menu;
    EXPECT_EQ(MusicManager::Instance, next);
    // The old manager is destroyed in this frame, and its going must not clear the `Instance` that
    // now belongs to the new one.
    f.world.Frame();
    EXPECT_EQ(MusicManager::Instance, next);
    f.world.Frame();
    EXPECT_EQ(next->currentState, State::Menu);
}

}  // namespace
