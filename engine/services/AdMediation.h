#pragma once
#include <array>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/services/AdEventKind.h"
#include "engine/services/AdPlacement.h"
#include "engine/services/AdPlacementEvents.h"

namespace engine {

// The ad-mediation service: initialised once, then per placement load, readiness and show, with the
// outcome told through the placement's events on later frames (never inside the call).
class AdMediation : public EngineSystem {
public:
    // The mediation platform's fixed name, as ad-impression reports give it.
    static constexpr const char* kPlatformName = "local_mediation";

    // The service of the current engine; null when it has none.
    static AdMediation* Current();

    // Raised once the service is ready for loads.
    Event<> Initialized;
    // The result events of a placement.
    AdPlacementEvents& Events(AdPlacement placement) { return events_[int(placement)]; }

    // Starts the service; Initialized follows on a later frame.
    virtual void InitializeSdk() = 0;
    // True once Initialized has been raised.
    virtual bool IsInitialized() const = 0;
    // Asks for an ad of the unit; Loaded or LoadFailed follows.
    virtual void LoadAd(AdPlacement placement, const std::string& adUnitId) = 0;
    // True while a loaded ad of the unit waits to be shown.
    virtual bool IsAdReady(AdPlacement placement, const std::string& adUnitId) const = 0;
    // Shows the loaded ad of the unit (no placement name, no custom data); its events follow.
    virtual void ShowAd(AdPlacement placement, const std::string& adUnitId) = 0;

protected:
    // Raises one event of a placement with the ad's description (and the error, for failures).
    void Raise(AdPlacement placement, AdEventKind kind, const std::string& adUnitId, const AdInfo& info,
               const AdErrorInfo& error = {}, const AdReward& reward = {});

private:
    std::array<AdPlacementEvents, 2> events_;
};

}  // namespace engine
