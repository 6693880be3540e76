#pragma once

namespace engine {

// The two full-screen ad kinds a game shows through the ad-mediation service.
enum class AdPlacement { Interstitial = 0, Rewarded = 1 };

// "interstitial" or "rewarded", for logs.
inline const char* AdPlacementName(AdPlacement placement) {
    return placement == AdPlacement::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace engine
