#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

namespace game {

class Resource;

// The bank: the player castle touching its trigger empties the carried tank into the wallet, and
// a few coins fly from the castle into the point for show.
class ResourceCollectionPoint : public engine::Behaviour {
public:
    // Played when banking.
    std::shared_ptr<engine::AudioClip> _sound;
    // The show coins' path, in the point's local frame.
    std::vector<engine::Vector3> pathPoints;

    // Coins of each banked currency shown flying in.
    static constexpr int kShownCoins = 3;

    // Empties the tank into the wallet and shows the coins.
    void DumpResources();
    // Flies a show coin along the path after the delay; it goes back to its pool on arrival.
    engine::TweenHandle CreateCircleTween(Resource* coin, float delay);

protected:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
