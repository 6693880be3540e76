#pragma once
#include <memory>

#include "engine/services/FrameQueue.h"
#include "engine/services/SocialService.h"

namespace engine {

class ServiceLog;

// The social service of a desktop: it starts on the next frame, never covers the game, and every call
// goes to the service log and nowhere else.
class LocalSocialService final : public SocialService {
public:
    explicit LocalSocialService(std::shared_ptr<ServiceLog> log);

    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onGameShown) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name) override;

    void AfterUpdate() override { answers_.Run(); }

private:
    std::shared_ptr<ServiceLog> log_;
    FrameQueue answers_;
    bool initialized_ = false;
};

}  // namespace engine
