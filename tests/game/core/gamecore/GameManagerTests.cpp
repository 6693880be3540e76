/*
 * Drives whole runs through the manager: a start builds a castle from saved indices or from a
 * ready configuration, a death stops the run, and a restart revives the same castle. The tests
 * work on a RunWorld, whose counters show how often the start and stop events were raised. Deaths
 * go through Kill, after which the tests look at the music, the lose panel and the static dead
 * flag. Some work finishes only as frames pass, so the number of frames run between two actions is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "game/castle/captain/NormalCaptainData.h"
#include "game/castle/captain/PirateCaptain.h"
#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/captain/TobrekCaptain.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/gamecore/RunWorld.h"

namespace {

using engine::Vector3;
using game::GameManager;
using game::MusicManager;
using game::PlayerCastle;
using runtest::RunWorld;
using Names = std::vector<std::string>;

// Compares axis by axis, so a failure names the component that is off; the tolerance bounds each
// axis and not the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Kills the castle of the current run through its health, as a hit would.
void Kill(RunWorld& w) { w.Castle()->Damage(10000.0f, game::TypeDamage::Arrow); }

TEST(GameManager, StartGameBuildsTheCastleFromTheSavedLoadoutAtTheSpawnPoint) {
    RunWorld w;
    w.world.Frame();
    // The order is chassis, captain, crew, side, top, front, back. This picks Wheels B, captain 0,
    // Archers, Side 1, Top 0, Front 1 and Back 0. RunWorld puts no captains in the catalogue, so
    // captain 0 gives the null captainData checked below.
    w.SetLoadout(1, 0, 0, 1, 0, 1, 0);
    w.manager->StartGame();

    PlayerCastle* castle = w.Castle();
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->gameObject()->name, "PlayerCastle");
    EXPECT_EQ(PlayerCastle::Instance, castle);
    EXPECT_TRUE(castle->gameObject()->activeInHierarchy());
    ExpectNear(castle->transform()->position(), {5, 0, -3});
    EXPECT_EQ(w.starts, 1);

    const auto& config = w.manager->currentConfiguration;
    ASSERT_TRUE(config);
    EXPECT_EQ(castle->configurateCastle, config);
    EXPECT_EQ(config->bodyData, w.body);
    EXPECT_EQ(config->chassisData, w.catalogue->chassis_AllData[1]);
    EXPECT_EQ(config->captainData, nullptr);
    EXPECT_EQ(config->crewData, w.catalogue->crew_AllData[0]);
    EXPECT_TRUE(config->artifactsData.empty());
    EXPECT_EQ(config->Dop_Speed, 0.0f);
    EXPECT_EQ(config->Dop_Armor, 0.0f);
    EXPECT_EQ(w.FittedModuleNames(), (Names{"Side 1", "Top 0", "Front 1", "Back 0"}));
    ASSERT_NE(castle->CurrentChassis(), nullptr);
    // The name joins the catalogue entry "Wheels B", the suffix "L0" of its first level template
    // and the "(Clone)" of an instantiated prefab.
    EXPECT_EQ(castle->CurrentChassis()->gameObject()->name, "Wheels B L0(Clone)");
    EXPECT_NE(castle->currentCrew.Get(), nullptr);
    EXPECT_EQ(castle->modulesBase.size(), 4u);
    // The loadout start plays the calm track.
    EXPECT_EQ(w.music->currentState, MusicManager::MusicState::Calm);
    EXPECT_EQ(w.world.ErrorCount(), 0) << RunWorld::Errors();
}

// The saved captain sits on the castle when the run starts, its bonus granted once, and the same
// captain keeps one bonus through a death and the restart's rebuild.
TEST(GameManager, TheRunStartsWithTheSavedCaptainAndARestartKeepsItsOneBonus) {
    RunWorld w;
    auto plain = std::make_shared<game::NormalCaptainData>();
    plain->captainBase =
        engine::Prefab("Plain", [](engine::GameObject& root) { root.AddComponent<game::TobrekCaptain>(); });
    auto pirate = std::make_shared<game::PirateCaptainData>();
    // Weak because the callback is stored inside the data object's own prefab: a shared pointer
    // captured there would form a cycle, and the data would never be freed.
    const std::weak_ptr<game::PirateCaptainData> weak = pirate;
    pirate->captainBase = engine::Prefab(
        "Pirate", [weak](engine::GameObject& root) { root.AddComponent<game::PirateCaptain>()->date = weak.lock(); });
    w.catalogue->captain_AllData = {plain, pirate};
    w.world.Frame();
    w.SetLoadout(0, 1, -1, -1, -1, -1, -1);
    w.manager->StartGame();

    PlayerCastle* castle = w.Castle();
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->configurateCastle->captainData, pirate);
    // Kept across the restart, so the later comparison shows that the same component is still in
    // use and not a new captain of the same kind.
    const engine::Ref<game::CaptainBase> captain = castle->currentCaptain;
    ASSERT_TRUE(dynamic_cast<game::PirateCaptain*>(captain.Get()));
    EXPECT_EQ(captain->transform()->parent(), castle->CastleBody()->GetLocation(game::Location::Captain)->transform());
    EXPECT_FLOAT_EQ(castle->GetExtraDamage(game::TypeDamage::Cannonball), 0.2f);

    Kill(w);
    w.manager->Restart();
    // Five frames outlast the restart, which brings the chassis back on its fourth frame.
    w.world.Frames(5);
    EXPECT_EQ(castle->currentCaptain, captain);
    EXPECT_EQ(captain->transform()->parent(), castle->CastleBody()->GetLocation(game::Location::Captain)->transform());
    // The total must equal the one after the first start; a bonus granted again by the rebuild
    // would raise it.
    EXPECT_FLOAT_EQ(castle->GetExtraDamage(game::TypeDamage::Cannonball), 0.2f);
}

TEST(GameManager, ModulesJoinInSideTopFrontBackOrderAndNegativeIndicesGiveNothing) {
    const struct {
        const char* name;
        int crew, side, top, front, back;
        Names modules;
        bool crewFitted;
    } cases[] = {
        {"all four", 1, 0, 1, 0, 1, {"Side 0", "Top 1", "Front 0", "Back 1"}, true},
        {"back and side only", 0, 1, -1, -1, 0, {"Side 1", "Back 0"}, true},
        {"front and top only", -1, -1, 0, 1, -1, {"Top 0", "Front 1"}, false},
        {"no crew and no modules", -1, -1, -1, -1, -1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunWorld w;
        w.world.Frame();
        // The captain index stays 0 throughout, and the catalogue has no captains, so the cases
        // differ only in crew and modules.
        w.SetLoadout(0, 0, c.crew, c.side, c.top, c.front, c.back);
        w.manager->StartGame();
        EXPECT_EQ(w.FittedModuleNames(), c.modules);
        EXPECT_EQ(w.Castle()->modulesBase.size(), c.modules.size());
        EXPECT_EQ(w.Castle()->currentCrew.Get() != nullptr, c.crewFitted);
        EXPECT_EQ(w.manager->currentConfiguration->crewData != nullptr, c.crewFitted);
    }
}

TEST(GameManager, SavedIndicesOutsideTheCatalogueReadAsTheDefaultSelection) {
    const struct {
        const char* name;
        int chassis, crew, side, back;
        // The catalogue entry expected after the fallback: 7 and -2 both end at entry 0, while a
        // valid 1 is kept even when the crew index beside it is out of range.
        int chassisEntry;
        Names modules;
    } cases[] = {
        {"chassis past the end", 7, -1, -1, -1, 0, {}},
        {"negative chassis", -2, -1, -1, -1, 0, {}},
        {"crew past the end", 1, 2, -1, -1, 1, {}},
        {"module past the end among good ones", 0, -1, 40, 1, 0, {"Back 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunWorld w;
        w.world.Frame();
        w.SetLoadout(c.chassis, 0, c.crew, c.side, -1, -1, c.back);
        w.manager->StartGame();
        const auto& config = w.manager->currentConfiguration;
        EXPECT_EQ(config->chassisData, w.catalogue->chassis_AllData[size_t(c.chassisEntry)]);
        // A crew index has no entry to fall back on: 2 is one past the two crews and reads as no
        // crew, the same as -1.
        EXPECT_EQ(config->crewData, nullptr);
        EXPECT_EQ(w.FittedModuleNames(), c.modules);
        EXPECT_NE(w.Castle()->CurrentChassis(), nullptr);
        EXPECT_TRUE(w.world.Logged(engine::LogType::Warning, "outside the catalogue"));
        // Running a few frames gives a fault that shows only in later updates the chance to reach
        // the error log.
        w.world.Frames(3);
        EXPECT_EQ(w.world.ErrorCount(), 0) << RunWorld::Errors();
    }
}

TEST(GameManager, AStartWithAConfigurationKeepsTheMusicAndBothStartsReachTheLosePanel) {
    for (const bool fromBuilder : {true, false}) {
        SCOPED_TRACE(fromBuilder ? "builder" : "loadout");
        RunWorld w;
        w.world.Frame();
        // Built in both passes, but only the builder pass hands it over. The loadout pass goes by
        // the saved indices, so its modules are not compared with this configuration.
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->bodyData = w.body;
        configuration->chassisData = w.catalogue->chassis_AllData[0];
        configuration->moduleData = {w.catalogue->module_All_Top[1]};
        if (fromBuilder)
            w.manager->StartGameWithConfiguration(configuration);
        else
            w.manager->StartGame();
        EXPECT_EQ(w.music->currentState, fromBuilder ? MusicManager::MusicState::Menu : MusicManager::MusicState::Calm);
        if (fromBuilder) {
            // Compares shared pointers, so the manager must keep the very object it was given and
            // not an equal copy.
            EXPECT_EQ(w.manager->currentConfiguration, configuration);
            EXPECT_EQ(w.FittedModuleNames(), (Names{"Top 1"}));
        }
        EXPECT_EQ(w.starts, 1);
        w.world.Frame();

        Kill(w);
        EXPECT_EQ(w.stops, 1);
        EXPECT_TRUE(game::BasicEntity::PlayerIsDead());
        EXPECT_EQ(w.music->currentState, MusicManager::MusicState::Lose);
        EXPECT_TRUE(w.losePanel->gameObject()->activeSelf());
        // The panel object is on at once while its content is still hidden. After 0.7 seconds the
        // content and the trigger zone are on and the background has reached an alpha of 0.95.
        EXPECT_FALSE(w.losePanel->_all->activeSelf());
        w.world.Seconds(0.7f);
        EXPECT_TRUE(w.losePanel->_all->activeSelf());
        EXPECT_TRUE(w.losePanel->_triggerZone->activeSelf());
        EXPECT_NEAR(w.losePanel->_bg->color.a, 0.95f, 1e-4f);
    }
}

TEST(GameManager, ADeathReportedTwiceEndsTheRunOnce) {
    RunWorld w;
    w.world.Frame();
    w.manager->StartGame();
    w.world.Frame();
    int deadFlagChanges = 0;
    // Added after the start, so the count covers the death alone.
    game::BasicEntity::OnPlayerDead.Add([&](bool) { ++deadFlagChanges; });
    w.world.Seconds(3.5f);
    int musicSwitches = 0;
    const std::string lose = "lose";
    auto* recorder = engine::RecordingAudioBackend::Of(w.world.engine());
    ASSERT_NE(recorder, nullptr);
    // Drops the events recorded since the start, so only what plays from the death onwards is
    // counted below.
    recorder->Clear();

    // The chassis entity and the health record both report the one death.
    PlayerCastle* castle = w.Castle();
    // Two reports by hand and then the real kill reach the manager in one run; the first must end
    // the run and the later ones must change nothing.
    castle->OnCastleDeath.Invoke(castle);
    castle->OnCastleDeath.Invoke(castle);
    Kill(w);
    w.world.Seconds(3.5f);
    // The comparison adds 1 for a play of the lose clip and 0 for another clip.
    for (const auto& e : recorder->EventsOf(engine::AudioEvent::Kind::Play)) musicSwitches += e.clipName == lose;
    EXPECT_EQ(w.stops, 1);
    EXPECT_EQ(deadFlagChanges, 1);
    EXPECT_EQ(musicSwitches, 1);
    EXPECT_EQ(w.music->currentState, MusicManager::MusicState::Lose);
}

TEST(GameManager, RestartRaisesStartAtOnceAndReseatsTheChassisOverFourFrames) {
    RunWorld w;
    w.world.Frame();
    w.SetLoadout(0, 0, -1, 0, -1, -1, -1);
    w.manager->StartGame();
    // Long enough for the calm track to be playing and have a position.
    w.world.Seconds(4.0f);
    // A precondition: if the stored position were still 0, the check that the restart resets it to
    // 0 would prove nothing.
    ASSERT_GT(w.music->musicPositions[game::MusicType::Calm], 0.0f);
    PlayerCastle* castle = w.Castle();
    // Raises the level first, so that the return to level 0 after the restart can be seen.
    castle->ChangeLevel(2);
    ASSERT_EQ(castle->castleLevel, 2);
    // The castle drove off and died there.
    castle->CurrentChassis()->transform()->SetPosition({40, 0, 25});
    w.world.Frame();
    Kill(w);
    w.world.Seconds(1.0f);
    ASSERT_TRUE(castle->isDead);

    Vector3 chassisAtStart{0.0f};
    bool chassisActiveAtStart = false;
    // This listener runs inside Restart and fixes the order of events: the start is raised while
    // the chassis is still active at {40, 0, 25}. By the time Restart returns, the chassis is
    // already switched off, so the values have to be captured here.
    w.manager->OnStartGame.Add([&] {
        chassisAtStart = castle->CurrentChassis()->transform()->position();
        chassisActiveAtStart = castle->CurrentChassis()->gameObject()->activeSelf();
    });
    w.manager->Restart();

    EXPECT_EQ(w.starts, 2);
    EXPECT_TRUE(chassisActiveAtStart);
    ExpectNear(chassisAtStart, {40, 0, 25});
    EXPECT_EQ(castle->castleLevel, 0);
    EXPECT_FALSE(castle->isDead);
    EXPECT_EQ(castle->Health().CurrentHealth(), castle->Health().MaxHealth());
    EXPECT_GT(castle->Health().MaxHealth(), 0.0f);
    EXPECT_FALSE(game::BasicEntity::PlayerIsDead());
    EXPECT_FALSE(w.losePanel->gameObject()->activeSelf());
    EXPECT_EQ(w.music->currentState, MusicManager::MusicState::Calm);
    EXPECT_EQ(w.music->musicPositions.at(game::MusicType::Calm), 0.0f);
    EXPECT_EQ(w.music->musicSource->clip(), w.music->calmGameMusic);  // its fade-out, still going
    // The castle itself is back at the spawn point when Restart returns; only the chassis needs
    // the frames that follow.
    ExpectNear(castle->transform()->position(), {5, 0, -3});

    engine::GameObject* chassis = castle->CurrentChassis()->gameObject();
    EXPECT_FALSE(chassis->activeSelf());
    // The chassis stays off, at local position zero, for frames 1 to 3 and comes back on the
    // fourth. A restart that waits for more or fewer frames needs this bound changed with it.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        w.world.Frame();
        EXPECT_FALSE(chassis->activeSelf());
        ExpectNear(chassis->transform()->localPosition(), {0, 0, 0});
    }
    w.world.Frame();
    EXPECT_TRUE(chassis->activeSelf());
    ExpectNear(chassis->transform()->position(), {5, 0, -3});
    // Still 2, because the end of the reseat must not raise a second start event.
    EXPECT_EQ(w.starts, 2);

    // The calm track comes back from its beginning, not from where the fade-out left it.
    w.world.Seconds(3.1f);
    EXPECT_EQ(w.music->musicSource->clip(), w.music->calmGameMusic);
    // Under 2 seconds of play after 3.1 seconds have passed fits a track that began again once the
    // fade-out was over.
    EXPECT_LT(w.music->musicSource->time(), 2.0f);

    // The revived castle can die again, and that ends the new run.
    w.world.Frame();
    Kill(w);
    EXPECT_EQ(w.stops, 2);
}

TEST(GameManager, ASecondRunEndsWithExactlyOneWorkingCastle) {
    RunWorld w;
    w.world.Frame();
    w.manager->StartGame();
    w.world.Frame();
    // A Ref turns false once its object is destroyed, which the check after the frames relies on;
    // a raw pointer would dangle there.
    const engine::Ref<PlayerCastle> first(w.Castle());
    Kill(w);
    w.manager->Restart();
    // One frame of the four that the restart needs, so the next StartGame comes while it is still
    // waiting.
    w.world.Frame();

    // A new run in the middle of the restart: the old castle goes at the end of this frame.
    w.manager->StartGame();
    const engine::Ref<PlayerCastle> second(w.Castle());
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    // The new castle must hold the static pointer at once, although the old one stays in the scene
    // until the frame ends.
    EXPECT_EQ(PlayerCastle::Instance, second.Get());
    EXPECT_FALSE(game::BasicEntity::PlayerIsDead());
    EXPECT_FALSE(w.losePanel->gameObject()->activeSelf());
    w.world.Frames(5);

    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(w.CastlesInScene(), 1);
    // Checked again after the old castle has gone: its destruction must not clear a pointer that
    // now belongs to the new one.
    EXPECT_EQ(PlayerCastle::Instance, second.Get());
    ASSERT_NE(second->CurrentChassis(), nullptr);
    EXPECT_TRUE(second->CurrentChassis()->gameObject()->activeInHierarchy());
    // Two calls to StartGame and one Restart between them make 3.
    EXPECT_EQ(w.starts, 3);

    Kill(w);
    EXPECT_EQ(w.stops, 2);
    EXPECT_TRUE(game::BasicEntity::PlayerIsDead());
    EXPECT_EQ(w.world.ErrorCount(), 0) << RunWorld::Errors();
}

TEST(GameManager, ARestartWhoseCastleIsDestroyedStopsAndARestartWithoutACastleDoesNothing) {
    RunWorld w;
    w.world.Frame();
    w.manager->Restart();
    EXPECT_EQ(w.starts, 0);

    w.manager->StartGame();
    w.world.Frame();
    w.manager->Restart();
    // The castle goes while the restart is still waiting. The frames after it cover the rest of
    // that wait, and the remaining work must end without logging an error.
    engine::Destroy(w.Castle()->gameObject());
    w.world.Frames(6);
    // One start and one restart: the restart raises its event at once, before the castle is
    // destroyed.
    EXPECT_EQ(w.starts, 2);
    EXPECT_EQ(w.world.ErrorCount(), 0) << RunWorld::Errors();
}

TEST(GameManager, TheLatestManagerIsTheInstanceAndCastleWorkWaitsForACastleAndAConfiguration) {
    RunWorld w;
    EXPECT_EQ(GameManager::Instance, w.manager);
    // The first call has no castle and no configuration, the second has a configuration but still
    // no castle. Neither may create one.
    w.manager->ConfigureCastle();
    w.manager->currentConfiguration = std::make_shared<game::ConfigurateCastle>();
    w.manager->ConfigureCastle();
    EXPECT_EQ(w.CastlesInScene(), 0);

    auto* later = w.world.Create("Game Manager 2")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance, later);
    engine::Destroy(later->gameObject());
    w.world.Frame();
    // The pointer does not fall back to the first manager, although that one is still in the
    // scene.
    EXPECT_EQ(GameManager::Instance, nullptr);
}

}  // namespace
