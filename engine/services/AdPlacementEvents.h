#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdErrorInfo.h"
#include "engine/services/AdInfo.h"
#include "engine/services/AdReward.h"

namespace engine {

// The result callbacks of one placement; each names the ad unit it is about. The reward event is
// only raised for rewarded ads.
struct AdPlacementEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdReward&, const AdInfo&> RewardReceived;
    Event<const std::string&, const AdInfo&> RevenuePaid;

    // Drops every handler bound to the object.
    void RemoveAll(const Object* owner);
};

}  // namespace engine
