/*
 * Plays generated clips in a simulated world and checks two views of the result: what the source
 * reports about itself, and what the recording backend noted as voices and events. The usual path
 * is to make a source, give it a clip, call Play, advance the world and compare. Play, Pause, Stop
 * and SetTime show on the source at once, while the voices are read after at least one frame has
 * run. The clip test at the end needs no world and reads the samples directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::RecordingAudioBackend;

namespace {

AudioSource* MakeSource(engine::testing::World& world) {
    auto* s = world.Create("Speaker")->AddComponent<AudioSource>();
    // With this off, playback begins where a test calls Play. The test of disabled sources turns
    // it back on to check the automatic start.
    s->playOnAwake = false;
    return s;
}

// The result of Of is dereferenced unchecked, so the world's engine must be running with a
// recording backend.
RecordingAudioBackend& Recorder(engine::testing::World& world) { return *RecordingAudioBackend::Of(world.engine()); }

}  // namespace

TEST(AudioTime, AdvancesOnRealTimeTimesPitch) {
    const struct {
        const char* name;
        float pitch;
        float timeScale;
        float seconds;
        float expected;
    } cases[] = {
        {"normal pitch", 1.f, 1.f, 1.f, 1.f},
        {"double pitch", 2.f, 1.f, 1.f, 2.f},
        {"half pitch", 0.5f, 1.f, 2.f, 1.f},
        {"a paused game does not hold the music", 1.f, 0.f, 1.f, 1.f},
        {"slow motion does not slow it either", 1.f, 0.25f, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        AudioSource* s = MakeSource(world);
        s->SetClip(AudioClip::Tone("Calm", 440.f, 10.f));
        s->pitch = c.pitch;
        // Set in every case, so that no case depends on the scale an earlier one used.
        engine::Time::SetTimeScale(c.timeScale);
        s->Play();
        // These seconds have to be real ones: at time scale 0 game time stands still, yet the
        // position must still reach 1.
        world.Seconds(c.seconds);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), c.expected, 1e-3f);
    }
}

TEST(AudioTime, NonLoopingClipStopsAtItsEndAndALoopWraps) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        engine::testing::World world;
        AudioSource* s = MakeSource(world);
        s->SetClip(AudioClip::Tone("Beep", 880.f, 0.5f));
        s->loop = loop;
        s->Play();
        // Running 0.1 s past the 0.5 s clip separates the two modes. Played once, the source
        // rewinds to 0, reports one Ended event and gives up its voice; looped, it wraps to 0.6 -
        // 0.5 = 0.1 and keeps the voice without an Ended event.
        world.Seconds(0.6f);
        EXPECT_EQ(s->isPlaying(), loop);
        EXPECT_NEAR(s->time(), loop ? 0.1f : 0.f, 1e-3f);
        EXPECT_EQ(Recorder(world).EventsOf(AudioEvent::Kind::Ended).size(), loop ? 0u : 1u);
        EXPECT_EQ(Recorder(world).voices().size(), loop ? 1u : 0u);
    }
}

TEST(AudioPlayback, PauseHoldsStopRewindsAndPlayStartsAtTheSetTime) {
    engine::testing::World world;
    AudioSource* s = MakeSource(world);
    s->SetClip(AudioClip::Tone("Menu", 220.f, 30.f));
    s->Play();
    world.Seconds(1);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    world.Seconds(1);
    EXPECT_NEAR(s->time(), 1.f, 1e-3f);
    // A paused source holds its position but no voice, so the backend has nothing to play until
    // UnPause.
    EXPECT_TRUE(Recorder(world).voices().empty());
    s->UnPause();
    world.Seconds(1);
    EXPECT_NEAR(s->time(), 2.f, 1e-3f);

    // Play on a playing source restarts it.
    s->Play();
    EXPECT_EQ(s->time(), 0.f);
    world.Seconds(0.5f);

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);

    // A stopped source starts where it was told to, as a track resuming its position.
    s->SetTime(12.5f);
    s->Play();
    EXPECT_NEAR(s->time(), 12.5f, 1e-5f);
    world.Frame();
    // One frame lasts 0.02 s here, so the voice has moved from 12.5 to 12.52.
    EXPECT_NEAR(Recorder(world).voices().at(0).time, 12.52, 1e-4);

    // Seeking past the end is held at the end; changing the clip stops and rewinds.
    s->SetTime(99.f);
    EXPECT_NEAR(s->time(), 30.f, 1e-4f);
    s->SetClip(AudioClip::Tone("Lose", 330.f, 5.f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST(AudioPlayback, OneShotsOverlapAreRecordedAndEachPlaysToItsEnd) {
    engine::testing::World world;
    AudioSource* s = MakeSource(world);
    s->volume = 0.8f;
    auto hit = AudioClip::NoiseBurst("Hit", 0.2f);
    auto coin = AudioClip::Chirp("Coin", 600.f, 1200.f, 0.5f);
    s->PlayOneShot(hit);
    s->PlayOneShot(coin, 0.5f);
    // A null clip is ignored quietly: it adds no event or voice, and the log check below expects
    // no warning.
    s->PlayOneShot(nullptr);
    world.Frame();

    const auto shots = Recorder(world).EventsOf(AudioEvent::Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clipName, "Hit");
    EXPECT_EQ(shots[1].clipName, "Coin");
    // The shot's own scale multiplies the source volume: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(shots[1].volume, 0.4f, 1e-6f);
    EXPECT_EQ(Recorder(world).voices().size(), 2u);
    // No clip was set on this source, so running one-shots alone make it count as playing.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(world.ErrorCount() + world.WarningCount(), 0);

    // With the earlier frame this makes about 0.32 s: the 0.2 s hit is over and the 0.5 s coin
    // still sounds. The next step reaches 0.62 s and ends both.
    world.Seconds(0.3f);
    EXPECT_EQ(s->oneShotCount(), 1);
    world.Seconds(0.3f);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Recorder(world).voices().empty());
}

TEST(AudioPlayback, MutedSourcesKeepTimeAndDisabledSourcesFallSilent) {
    engine::testing::World world;
    AudioSource* s = MakeSource(world);
    s->SetClip(AudioClip::Tone("Engine", 110.f, 5.f));
    s->loop = true;
    s->mute = true;
    s->Play();
    world.Seconds(1);
    EXPECT_NEAR(s->time(), 1.f, 1e-3f);
    // Muting keeps the voice and sends it volume 0, so the position goes on moving and unmuting
    // need not restart the clip.
    ASSERT_EQ(Recorder(world).voices().size(), 1u);
    EXPECT_EQ(Recorder(world).voices()[0].volume, 0.f);

    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(world.Logged(engine::LogType::Warning, "Can not play a disabled audio source"));
    EXPECT_FALSE(s->isPlaying());

    // Enabled again, a source set to play on awake starts by itself.
    s->playOnAwake = true;
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST(AudioClips, GeneratedClipsHaveTheirLengthAndStayInRange) {
    const struct {
        const char* name;
        std::shared_ptr<AudioClip> clip;
        float seconds;
    } cases[] = {
        {"tone", AudioClip::Tone("t", 440.f, 1.5f), 1.5f},
        {"noise", AudioClip::NoiseBurst("n", 0.25f, 2.f), 0.25f},
        {"chirp", AudioClip::Chirp("c", 200.f, 2000.f, 0.75f), 0.75f},
        {"generated",
         AudioClip::Generate(
             "g", 0.1f, [](float t) { return t * 100.f; }, 8000),
         0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.clip->length(), c.seconds, 1e-4f);
        float peak = 0.f;
        for (float v : c.clip->data()) peak = std::max(peak, std::abs(v));
        // The generated row returns t * 100, which climbs towards 10 over its 0.1 s, so this holds
        // only if samples are limited to the range.
        EXPECT_LE(peak, 1.f);
        // Guards the check above, which an empty or silent clip would pass too.
        EXPECT_GT(peak, 0.f);
    }
    EXPECT_EQ(AudioClip::Generate(
                  "g", 1.f, [](float) { return 0.f; }, 8000)
                  ->samples(),
              8000);
}
