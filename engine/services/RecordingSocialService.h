#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/FrameQueue.h"
#include "engine/services/SocialService.h"

namespace engine {

// The social service of the test world: it keeps every call; Init answers on the next frame,
// started or not as `initSucceeds` says, and ShowGame plays the service covering the game.
class RecordingSocialService final : public SocialService {
public:
    bool initSucceeds = true;
    int initCalls = 0;
    int activations = 0;
    std::vector<std::string> appEvents;

    // Calls the game's shown/hidden callback, as the service does when it covers or gives back the
    // screen.
    void ShowGame(bool shown) {
        if (onGameShown_) onGameShown_(shown);
    }

    void Init(std::function<void()> onInitialized, std::function<void(bool)> onGameShown) override {
        ++initCalls;
        onGameShown_ = std::move(onGameShown);
        answers_.Later([this, onInitialized = std::move(onInitialized)] {
            initialized_ = initSucceeds;
            if (onInitialized) onInitialized();
        });
    }
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name) override { appEvents.push_back(name); }

    void AfterUpdate() override { answers_.Run(); }

private:
    FrameQueue answers_;
    std::function<void(bool)> onGameShown_;
    bool initialized_ = false;
};

}  // namespace engine
