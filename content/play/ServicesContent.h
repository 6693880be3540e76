#pragma once

namespace engine {
class Engine;
}

namespace content {

// Name of the object holding the ad manager and the analytics and social start-up.
inline constexpr const char* kServicesName = "Services";
// Name of the offer's button.
inline constexpr const char* kOfferButtonName = "ADV Offer Button";

// The game's side of the outside services: the ad manager with its timed offer (a rewarded video for
// a tank bonus), and the analytics and social start-up. The tutorial's end arms the algorithm.
void BuildServices(engine::Engine& engine);

}  // namespace content
