#pragma once
#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

// The social service: initialised with two callbacks, then told of the app's activation and of app
// events. While it covers the screen it tells the game it is hidden.
class SocialService : public EngineSystem {
public:
    // The service of the current engine; null when it has none.
    static SocialService* Current();

    // Starts the service: onInitialized follows on a later frame; onGameShown(false) when the service
    // covers the game and (true) when it gives the screen back.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onGameShown) = 0;
    // True once the service has started.
    virtual bool IsInitialized() const = 0;
    // Reports that the app was activated.
    virtual void ActivateApp() = 0;
    // An app event with no value and no parameters.
    virtual void LogAppEvent(const std::string& name) = 0;
};

}  // namespace engine
