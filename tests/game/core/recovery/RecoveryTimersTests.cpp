#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/TempDirectory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/core/recovery/ListenerRecovery.h"
#include "game/core/recovery/RecoveryManager.h"
#include "game/core/recovery/TimedRespawner.h"
#include "game/core/recovery/VisualizationRecovery.h"
#include "game/core/recovery/VisualizationTimerRecovery.h"

namespace {

using game::ListenerRecovery;
using game::RecoveryManager;
using game::TimedRespawner;

constexpr int64_t kTicksPerSecond = 10000000;

// What one timer announced.
struct Heard {
    std::vector<float> progress, remaining;
    int started = 0, recovered = 0;

    void Listen(ListenerRecovery& timer) {
        timer.RecoveryProgress.AddListener([this](float p) { progress.push_back(p); });
        timer.RecoveryTimer.AddListener([this](float r) { remaining.push_back(r); });
        timer.StartTimed.AddListener([this] { ++started; });
        timer.Recovery.AddListener([this] { ++recovered; });
    }
};

// A scene with the poller and timers made on demand.
struct RecoveryWorld {
    engine::testing::World world;
    RecoveryManager* manager = nullptr;

    RecoveryWorld() { manager = world.Create("Recovery")->AddComponent<RecoveryManager>(); }

    template <typename T = ListenerRecovery>
    T* Timer(const std::string& name, float respawnTime) {
        auto* timer = world.Create(name)->AddComponent<T>();
        timer->respawnTime = respawnTime;
        return timer;
    }
    // Moves the wall clock alone, as time passing with the game closed or the clock being set.
    void MoveClock(double seconds) { world.clock().utcTicks += int64_t(seconds * double(kTicksPerSecond)); }
};

TEST(VisualizationTimerRecovery, FormatsWholeSecondsWithoutPadding) {
    const struct {
        float seconds;
        const char* text;
    } kCases[] = {
        {59.9f, "59s"},        {60.0f, "1m 0s"},
        {3725.5f, "1h 2m 5s"}, {0.4f, "0s"},
        {-3.0f, "0s"},         {std::numeric_limits<float>::quiet_NaN(), "0s"},
        {3600.0f, "1h 0m 0s"}, {1e30f, "277777777h 46m 40s"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(game::VisualizationTimerRecovery::FormatTime(c.seconds), c.text) << c.seconds;
}

// A 10 s timer started 4 s ago tells 0.4 and 6 s at the next poll, and recovers once, after 10 s of
// wall-clock time, even while the game's time stands still.
TEST(ListenerRecovery, AnnouncesWallClockProgressAndRecoversOnce) {
    RecoveryWorld w;
    w.world.Frame();
    ListenerRecovery* timer = w.Timer("Bush", 10.0f);
    Heard heard;
    heard.Listen(*timer);
    timer->StartTimedRecovery();
    EXPECT_EQ(heard.started, 1);
    ASSERT_EQ(heard.progress.size(), 1u);
    EXPECT_FLOAT_EQ(heard.progress[0], 0.0f);

    w.MoveClock(4.0 - 1.0);
    w.world.Seconds(1.0f);
    ASSERT_EQ(heard.progress.size(), 2u);
    EXPECT_NEAR(heard.progress.back(), 0.4f, 0.003f);
    EXPECT_NEAR(heard.remaining.back(), 6.0f, 0.03f);
    EXPECT_TRUE(timer->IsRunning());

    // Closed for a while: the first poll after catches up.
    w.MoveClock(30.0);
    w.world.Seconds(1.0f);
    EXPECT_EQ(heard.recovered, 1);
    EXPECT_FALSE(timer->IsRunning());
    w.world.Seconds(3.0f);
    EXPECT_EQ(heard.recovered, 1);
}

// Sixteen running timers are polled fifteen in one frame and the last in the next, once a second of
// game time; a timer destroyed mid-poll is skipped, and one started twice is polled once.
TEST(RecoveryManager, SpreadsAPollOverFramesAndListsATimerOnce) {
    RecoveryWorld w;
    w.world.Frame();
    std::vector<ListenerRecovery*> timers;
    std::vector<Heard> heard(16);
    for (int i = 0; i < 16; ++i) {
        timers.push_back(w.Timer("Bush " + std::to_string(i), 100.0f));
        heard[i].Listen(*timers[i]);
        timers[i]->StartTimedRecovery();
    }
    timers[3]->StartTimedRecovery();
    EXPECT_EQ(w.manager->listeners.size(), 16u);
    auto updates = [&] {
        int n = 0;
        for (const Heard& h : heard) n += int(h.progress.size());
        return n;
    };
    const int afterStart = updates();
    // Up to the frame of the poll, then one more.
    while (updates() == afterStart) w.world.Frame();
    EXPECT_EQ(updates() - afterStart, 15);
    engine::DestroyImmediate(timers[15]->gameObject());
    w.world.Frame();
    EXPECT_EQ(updates() - afterStart, 15);
    EXPECT_FALSE(w.manager->isProcessing);
    EXPECT_EQ(w.manager->listeners.size(), 15u);

    // Told to update none a frame, a poll still ends, one timer a frame.
    w.manager->updatesPerFrame = 0;
    const int before = updates();
    w.world.Seconds(1.0f);
    for (int i = 0; i < 40 && w.manager->isProcessing; ++i) w.world.Frame();
    EXPECT_FALSE(w.manager->isProcessing);
    EXPECT_EQ(updates() - before, 15);
}

// A duration that is not above 0 recovers at once, with no NaN or infinite progress; a wall clock set
// back while a timer runs keeps the progress made instead of going negative.
TEST(ListenerRecovery, ZeroOrBadDurationsRecoverAtOnceAndABackwardClockNeverGoesNegative) {
    for (float duration : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        RecoveryWorld w;
        ListenerRecovery* timer = w.Timer("Bush", duration);
        Heard heard;
        heard.Listen(*timer);
        timer->StartTimedRecovery();
        EXPECT_EQ(heard.recovered, 1) << duration;
        EXPECT_TRUE(heard.progress.empty()) << duration;
        EXPECT_FALSE(timer->IsRunning()) << duration;
    }
    RecoveryWorld w;
    w.world.Frame();
    ListenerRecovery* timer = w.Timer("Bush", 10.0f);
    Heard heard;
    heard.Listen(*timer);
    timer->StartTimedRecovery();
    w.MoveClock(2.0);
    w.world.Seconds(1.1f);
    const float before = heard.progress.back();
    EXPECT_GT(before, 0.2f);
    w.MoveClock(-3600.0);
    w.world.Seconds(1.1f);
    for (float p : heard.progress) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
    for (float r : heard.remaining) EXPECT_LE(r, 10.0f);
    EXPECT_GE(heard.progress.back(), before);
}

// The marker shows while the timer runs and slides toward its parent's origin by the progress, then
// hides back at its start; the label counts down.
TEST(VisualizationRecovery, TheMarkerAndLabelFollowTheTimer) {
    RecoveryWorld w;
    ListenerRecovery* timer = w.Timer("Bush", 10.0f);
    engine::GameObject* marker = timer->gameObject()->AddChild("Marker");
    marker->transform()->SetLocalPosition({0, 2, 0});
    marker->SetActive(false);
    auto* view = timer->gameObject()->AddComponent<game::VisualizationRecovery>();
    view->ListenerRecovery = timer;
    view->heightObject = marker->transform();
    auto* label = w.world.Create("Label")->AddComponent<engine::Text>();
    auto* countdown = timer->gameObject()->AddComponent<game::VisualizationTimerRecovery>();
    countdown->ListenerRecovery = timer;
    countdown->text_ReversTimer = label;
    w.world.Frame();

    timer->StartTimedRecovery();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(label->text, "10s");
    w.MoveClock(5.0 - 1.0);
    w.world.Seconds(1.0f);
    EXPECT_NEAR(marker->transform()->localPosition().y, 1.0f, 0.01f);
    EXPECT_EQ(label->text, "5s");
    w.MoveClock(10.0);
    w.world.Seconds(1.0f);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, 2.0f);
}

// Built the same way, a respawner names its timer "ObjectRespawnTime_<object>_<identity>" with an
// identity that is the same in a later run, though instance ids are not.
std::string RespawnerKey(RecoveryWorld& w, float respawnTime, TimedRespawner** out = nullptr) {
    w.world.Create("Field");
    auto* respawner = w.world.Create("Berry Bush")->AddComponent<TimedRespawner>();
    respawner->respawnTime = respawnTime;
    w.world.Frame();
    if (out) *out = respawner;
    return respawner->fullSaveKey;
}

// A respawner's start is kept in the preference file: reopened in a later run with the wall clock
// moved on, it recovers (and forgets the key) when its time has passed, and otherwise resumes from the
// stored start; a start that lies ahead (the clock set back) counts from now and is stored so.
TEST(TimedRespawner, ItsStartSurvivesAReopenedPreferenceFile) {
    const struct {
        double closedFor;
        float respawnTime;
        bool recovered;
        float remaining;
    } kCases[] = {
        {30.0, 20.0f, true, 0.0f},
        {30.0, 60.0f, false, 30.0f},
        {-30.0, 60.0f, false, 60.0f},
    };
    for (const auto& c : kCases) {
        enginetests::TempDirectory dir;
        const auto file = dir / "prefs.sqlite";
        std::string key;
        int64_t startedAt = 0;
        {
            RecoveryWorld w;
            ASSERT_TRUE(engine::PlayerPrefs::OpenFile(file));
            TimedRespawner* respawner = nullptr;
            key = RespawnerKey(w, c.respawnTime, &respawner);
            EXPECT_EQ(key.rfind("ObjectRespawnTime_Berry Bush_", 0), 0u) << key;
            respawner->StartTimedRecovery();
            startedAt = w.world.clock().utcTicks;
        }
        RecoveryWorld w;
        ASSERT_TRUE(engine::PlayerPrefs::OpenFile(file));
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(key));
        w.world.clock().utcTicks = startedAt + int64_t(c.closedFor * double(kTicksPerSecond));
        w.world.Create("Field");
        auto* respawner = w.world.Create("Berry Bush")->AddComponent<TimedRespawner>();
        respawner->respawnTime = c.respawnTime;
        Heard heard;
        heard.Listen(*respawner);
        w.world.Frame();
        EXPECT_EQ(respawner->fullSaveKey, key);
        EXPECT_EQ(heard.recovered, c.recovered ? 1 : 0) << c.closedFor;
        EXPECT_EQ(engine::PlayerPrefs::HasKey(key), !c.recovered) << c.closedFor;
        if (c.recovered) continue;
        EXPECT_TRUE(respawner->IsRunning());
        ASSERT_FALSE(heard.remaining.empty());
        EXPECT_NEAR(heard.remaining.back(), c.remaining, 0.1f) << c.closedFor;
        EXPECT_EQ(engine::PlayerPrefs::GetString(key), std::to_string(std::min(startedAt, w.world.clock().utcTicks)))
            << c.closedFor;
    }
}

// A stored start that is not a moment the clock can tell logs the error, leaves the timer idle and the
// key as it was; a respawner with a duration of 0 recovers and forgets its key at start-up.
TEST(TimedRespawner, ABadStoredStartIsAnErrorAndAZeroDurationRecoversAtOnce) {
    for (const char* text : {"soon", "", "12 34", "-5", "9999999999999999999", "3155378976000000000", "1e18"}) {
        RecoveryWorld w;
        TimedRespawner* probe = nullptr;
        const std::string key = RespawnerKey(w, 60.0f, &probe);
        engine::DestroyImmediate(probe->gameObject());
        engine::PlayerPrefs::SetString(key, text);
        TimedRespawner* respawner = nullptr;
        engine::DestroyImmediate(w.world.engine().Find("Field"));
        RespawnerKey(w, 60.0f, &respawner);
        EXPECT_TRUE(w.world.Logged(engine::LogType::Error, "Ошибка при восстановлении таймера для Berry Bush: "))
            << text;
        EXPECT_FALSE(respawner->IsRunning()) << text;
        EXPECT_EQ(engine::PlayerPrefs::GetString(key), text);
    }
    RecoveryWorld w;
    TimedRespawner* probe = nullptr;
    const std::string key = RespawnerKey(w, 0.0f, &probe);
    probe->StartTimedRecovery();
    EXPECT_FALSE(probe->IsRunning());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(key));
    engine::DestroyImmediate(probe->gameObject());
    engine::DestroyImmediate(w.world.engine().Find("Field"));
    TimedRespawner* again = nullptr;
    RespawnerKey(w, 0.0f, &again);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
}

}  // namespace
