/*
 * Carries one run of the game from its command line to an exit code. The order is Prepare, Start,
 * Frame until Done, then Finish: Prepare settles the seed, the data folder and the preferences,
 * and Start makes the engine that Frame and Finish dereference without a check. Each Frame feeds
 * the timeline, runs the engine and moves log lines into the session, and Finish turns what was
 * gathered into the report. Preferences, log capture, random seed and frame rate are set through
 * static calls rather than held by the session.
 */
#include "app/GameSession.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/FlushWatch.h"
#include "app/OutputPath.h"
#include "app/PrintableText.h"
#include "app/Product.h"
#include "app/Report.h"
#include "content/DefaultScene.h"
#include "content/spider/SpiderPrototypeScene.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/services/LocalServices.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/setup/StandardSystems.h"

namespace castle {

namespace {

// Applies to errors and warnings separately, so a run keeps up to 40 messages.
constexpr size_t kMessagesKept = 20;

// The number after "<what>:" in a test's kill request ("frame:120", "flush:3"); 0 when it asks for another.
int KillPoint(std::string_view what) {
    const char* request = std::getenv("CASTLE_TEST_KILL");
    if (!request) return 0;
    const std::string_view text = request;
    // The size test keeps the index in range, and the colon test makes the whole word match. With
    // "frame:120" and "frame", position 5 is the colon and atoi reads "120" from position 6.
    if (!text.starts_with(what) || text.size() <= what.size() || text[what.size()] != ':') return 0;
    return std::atoi(request + what.size() + 1);
}

}  // namespace

GameSession::GameSession(const CommandLine& commandLine) : commandLine_(commandLine) {}

GameSession::~GameSession() {
    // Objects are torn down while their engine is still current.
    if (engine_) engine_->MakeCurrent();
    // Reset by hand rather than left to the member destructors, so that the engine is gone before
    // PlayerPrefs lets go of its store.
    engine_.reset();
    // Closes the file now rather than at exit, with nothing unsaved written.
    if (prefs_) engine::PlayerPrefs::Reset();
}

int GameSession::Prepare(std::string& error) {
    if (!commandLine_.inputPath.empty() && !timeline_.Load(commandLine_.inputPath, error)) return 2;
    // An output that cannot be written would only be found after the whole run.
    for (const std::string* output : {&commandLine_.reportPath, &commandLine_.screenshotPath}) {
        std::string reason;
        if (!output->empty() && !CanWriteFile(*output, reason)) {
            error = "cannot write '" + Printable(*output, 200) + "': " + reason;
            return 1;
        }
    }
    // Keep the log's lines for the report's first messages.
    engine::Debug::ResetCounts();
    // Capture begins before the store is opened, so anything logged while opening it can reach the
    // report too.
    engine::Debug::BeginCapture();
    const std::filesystem::path dir = commandLine_.dataDir.empty()
                                          ? engine::PlayerPrefs::DefaultDataDir(kDataDirVariable, kDataFolderName)
                                          : std::filesystem::path(commandLine_.dataDir);
    auto store = std::make_unique<engine::SqlitePreferenceStore>(engine::PlayerPrefs::FileIn(dir));
    // Taken before the store is moved away. The pointer stays good whether PlayerPrefs holds the
    // store directly or inside a FlushWatch, until the destructor resets PlayerPrefs.
    prefs_ = store.get();
    // The kill test watches the flushes; a player's run never does.
    const char* flushLog = std::getenv("CASTLE_TEST_FLUSH_LOG");
    const int killAfterFlush = KillPoint("flush");
    if ((flushLog && *flushLog) || killAfterFlush > 0)
        engine::PlayerPrefs::UseStore(
            std::make_unique<FlushWatch>(std::move(store), flushLog ? flushLog : "", killAfterFlush));
    else
        engine::PlayerPrefs::UseStore(std::move(store));
    killAtFrame_ = KillPoint("frame");
    dataDir_ = dir;
    // Tests for presence, so "--seed 0" is honoured. The mask keeps the low 31 bits of the clock,
    // which gives a non-negative int. The seed is kept for the report, so a run can be repeated
    // with --seed.
    seed_ = commandLine_.seed ? *commandLine_.seed
                              : int(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    engine::Random::InitState(seed_);
    engine::Application::SetTargetFrameRate(60);
    return 0;
}

void GameSession::Start(std::unique_ptr<engine::RenderBackend> render, std::unique_ptr<engine::AudioBackend> audio) {
    std::unique_ptr<engine::Clock> clock;
    if (commandLine_.fixedStep()) {
        auto manual = std::make_unique<engine::ManualClock>();
        // The engine takes ownership of the clock and this pointer only borrows it. It stays null
        // with the system clock, which is how Frame knows not to advance anything.
        manualClock_ = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    engine_->MakeCurrent();
    engine::StandardSystems::Install(*engine_, std::move(render), std::move(audio));
    engine::LocalServices::Install(*engine_, dataDir_);
    input().SetScreenSize(commandLine_.width, commandLine_.height);
    if (commandLine_.scene == "spider-prototype")
        content::BuildSpiderPrototypeScene(*engine_);
    else
        content::BuildDefaultScene(*engine_);
}

double GameSession::TargetFrameTime() {
    const int fps = engine::Application::targetFrameRate();
    return 1.0 / double(fps > 0 ? fps : 60);
}

engine::InputSystem& GameSession::input() { return *engine_->GetSystem<engine::InputSystem>(); }

void GameSession::Frame(double dt, int screenWidth, int screenHeight) {
    engine_->MakeCurrent();
    input().SetScreenSize(screenWidth, screenHeight);
    // frames_ counts finished frames, so frames_ + 1 is the one about to start; a request for
    // frame 1 kills before anything has run.
    if (killAtFrame_ > 0 && frames_ + 1 == killAtFrame_) std::raise(SIGKILL);
    // Uses the time at which this frame starts, so it must come before elapsed_ grows. At 60 fps
    // an event at 0.5 goes into frame 31, after 30 frames of 1/60 s.
    timeline_.Feed(elapsed_, input(), screenHeight);
    if (manualClock_) manualClock_->Advance(dt);
    // Only the engine's own frame is timed, not the timeline or the log harvest.
    const auto started = std::chrono::steady_clock::now();
    engine_->Frame(float(dt));
    frameTimes_.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    elapsed_ += dt;
    ++frames_;
    HarvestLog();
}

void GameSession::HarvestLog() {
    for (const engine::LogEntry& e : engine::Debug::Captured()) {
        if (e.type == engine::LogType::Error && errorMessages_.size() < kMessagesKept)
            errorMessages_.push_back(e.message);
        if (e.type == engine::LogType::Warning && warningMessages_.size() < kMessagesKept)
            warningMessages_.push_back(e.message);
    }
    engine::Debug::ClearCaptured();
}

bool GameSession::Done() const {
    if (engine::Application::quitRequested()) return true;
    // Half a frame of slack so rounding never adds a frame past the asked time.
    return commandLine_.seconds && elapsed_ + TargetFrameTime() * 0.5 >= *commandLine_.seconds;
}

int GameSession::Finish(std::string& error) {
    engine_->MakeCurrent();
    // Comes before the last harvest, so messages logged while quitting still reach the report, as
    // does the warning below.
    engine_->BroadcastApplicationQuit();
    // The store said why its first save failed; the rest were only counted.
    if (prefs_ && prefs_->FailedSaves() > 1)
        engine::Debug::LogWarning(engine::Format("PlayerPrefs: {0} saves to {1} failed in this run",
                                                 prefs_->FailedSaves(), prefs_->File().string()));
    HarvestLog();
    if (commandLine_.reportPath.empty()) return 0;
    RunFacts facts;
    facts.mode = commandLine_.headless ? "run" : "play";
    facts.scene = commandLine_.scene;
    facts.frames = frames_;
    facts.seconds = elapsed_;
    facts.seed = seed_;
    facts.errorMessages = errorMessages_;
    facts.warningMessages = warningMessages_;
    facts.frameTimes = frameTimes_.ToJson();
    return WriteReport(commandLine_.reportPath, BuildReport(*engine_, facts), error) ? 0 : 1;
}

}  // namespace castle
