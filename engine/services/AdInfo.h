#pragma once
#include <string>

namespace engine {

// What the ad-mediation service tells about one ad with its events. Empty texts stand for values the
// service did not give.
struct AdInfo {
    std::string adUnitIdentifier;
    // "INTER", "REWARDED", "BANNER"... as the service spells it.
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    // What the impression earned, in US dollars.
    double revenue = 0.0;
};

}  // namespace engine
