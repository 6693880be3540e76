/*
 * Checks how the sound manager plays one-shot clips through an audio source assigned to it, and
 * what creating and destroying managers does to the shared instance and the tween pools. Playback
 * is watched from two sides: the source counts the one-shots still running, while the recording
 * backend keeps the events after the sounds have ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "game/core/sound/SoundManager.h"

namespace {

using game::SoundManager;

struct SoundFixture {
    engine::testing::World world;
    SoundManager* sound = nullptr;
    engine::AudioSource* source = nullptr;

    SoundFixture() {
        engine::GameObject* go = world.Create("Sound");
        source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        sound = go->AddComponent<SoundManager>();
        sound->_AudioSource = source;
    }
};

// The clips last 0.2 s and 0.5 s. After about 0.3 s only the longer one is left, and after about
// 0.6 s neither is.
TEST(SoundManager, OneShotsStartedInOneFrameBothPlayToTheirEnd) {
    SoundFixture f;
    auto shortHit = engine::AudioClip::Tone("hit", 440.0f, 0.2f);
    auto longHit = engine::AudioClip::Tone("boom", 110.0f, 0.5f);
    f.sound->PlayOneShot(shortHit);
    f.sound->PlayOneShot(longHit);
    EXPECT_EQ(f.source->oneShotCount(), 2);
    f.world.Frame();
    const auto* recorder = engine::RecordingAudioBackend::Of(f.world.engine());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->voices().size(), 2u);
    f.world.Seconds(0.28f);
    EXPECT_EQ(f.source->oneShotCount(), 1);
    f.world.Seconds(0.3f);
    EXPECT_EQ(f.source->oneShotCount(), 0);
    EXPECT_EQ(recorder->EventsOf(engine::AudioEvent::Kind::OneShot).size(), 2u);
}

TEST(SoundManager, AMissingClipOrSourceIsIgnored) {
    SoundFixture f;
    f.sound->PlayOneShot(nullptr);
    EXPECT_EQ(f.source->oneShotCount(), 0);
    f.sound->_AudioSource = nullptr;
    // The clip is valid here, so the missing source alone has to stop the call. The count is read
    // from the old source, which still exists on its object.
    f.sound->PlayOneShot(engine::AudioClip::Tone("hit", 440.0f, 0.2f));
    EXPECT_EQ(f.source->oneShotCount(), 0);
    EXPECT_EQ(f.world.ErrorCount(), 0);
}

TEST(SoundManager, CreationRegistersTheLastManagerAndSizesTheTweenPools) {
    SoundFixture f;
    EXPECT_EQ(SoundManager::Instance, f.sound);
    auto* later = f.world.Create("Sound 2")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance, later);

    // Far more live tweens than the default pool holds, and no warning that it had to grow.
    float value = 0.0f;
    // Each tween lasts 5 s, so all 1000 are still alive when the frame runs.
    for (int i = 0; i < 1000; ++i) engine::Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
    f.world.Frame();
    EXPECT_FALSE(f.world.Logged(engine::LogType::Warning, "passed the capacity"));

    engine::Destroy(later->gameObject());
    f.world.Frame();
    // The first manager still lives, but `Instance` does not fall back to it.
    EXPECT_EQ(SoundManager::Instance, nullptr);
}

}  // namespace
