#include "app/GameSession.h"

#include <chrono>
#include <filesystem>

#include "app/Report.h"
#include "content/DefaultScene.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/setup/StandardSystems.h"

namespace castle {

namespace {
constexpr size_t kMessagesKept = 20;
}  // namespace

GameSession::GameSession(const CommandLine& commandLine) : commandLine_(commandLine) {}

GameSession::~GameSession() {
    // Objects are torn down while their engine is still current.
    if (engine_) engine_->MakeCurrent();
    engine_.reset();
}

int GameSession::Prepare(std::string& error) {
    if (!commandLine_.inputPath.empty() && !timeline_.Load(commandLine_.inputPath, error)) return 2;
    // Keep the log's lines for the report's first messages.
    engine::Debug::ResetCounts();
    engine::Debug::BeginCapture();
    const std::filesystem::path dir = commandLine_.dataDir.empty() ? engine::PlayerPrefs::DefaultDataDir()
                                                                   : std::filesystem::path(commandLine_.dataDir);
    engine::PlayerPrefs::OpenFile(dir / engine::PlayerPrefs::DefaultFilePath().filename());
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
        manualClock_ = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    engine_->MakeCurrent();
    engine::StandardSystems::Install(*engine_, std::move(render), std::move(audio));
    input().SetScreenSize(commandLine_.width, commandLine_.height);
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
    timeline_.Feed(elapsed_, input(), screenHeight);
    if (manualClock_) manualClock_->Advance(dt);
    engine_->Frame(float(dt));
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
    engine_->BroadcastApplicationQuit();
    HarvestLog();
    if (commandLine_.reportPath.empty()) return 0;
    RunFacts facts;
    facts.mode = commandLine_.headless ? "run" : "play";
    facts.frames = frames_;
    facts.seconds = elapsed_;
    facts.seed = seed_;
    facts.errorMessages = errorMessages_;
    facts.warningMessages = warningMessages_;
    return WriteReport(commandLine_.reportPath, BuildReport(*engine_, facts), error) ? 0 : 1;
}

}  // namespace castle
