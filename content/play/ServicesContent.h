#pragma once

namespace engine {
class Engine;
}

namespace game {
class GameManager;
}

namespace content {

// Name of the object holding the ad manager and the analytics and social start-up.
inline constexpr const char* kServicesName = "Services";
// Name of the offer's button.
inline constexpr const char* kOfferButtonName = "ADV Offer Button";

// The game's side of the outside services: the ad manager with its timed offer (a rewarded video for
// a tank bonus), and the analytics and social start-up. Until the tutorial arms the advertising
// algorithm, every start of a run does.
void BuildServices(engine::Engine& engine, game::GameManager& runs);

}  // namespace content
