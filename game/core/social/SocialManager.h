#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Starts the social service on its first frame and reports the app's activation to it; while the
// service covers the screen the game's time stands still. It also runs the event analytics
// service's dependency check. The last one created is the one found.
class SocialManager : public engine::Behaviour {
public:
    // The manager of the scene; the last one created.
    inline static SocialManager* instance = nullptr;

    // Sends an app event of that name, with no value and no parameters.
    void Event(const std::string& eventName);
    // Runs the event analytics service's dependency check and fetches its default instance.
    void InitAnalytics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitCallback();
    void OnHideUnity(bool isGameShown);

    // The time scale the game had when the service covered it; negative while it does not.
    float scaleBeforeHide = -1.0f;
};

}  // namespace game
