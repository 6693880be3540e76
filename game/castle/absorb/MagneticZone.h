#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"
#include "game/core/ResourceType.h"
#include "game/core/pool/PoolableType.h"

namespace engine {
class AudioClip;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class PlayerCastle;
class Resource;

// A trigger zone on the player's body that absorbs what enters it: the creature zone takes
// creatures and objects and flies their reward in as coins, the coin zone picks up reward coins
// lying on the ground while the tank has room for them.
class MagneticZone : public engine::Behaviour {
public:
    // First target of an absorbed entity; parent and start of flown coins.
    engine::Ref<engine::Transform> _point_middle;
    // Second target of an absorbed entity.
    engine::Ref<engine::Transform> _point_end;
    // Shrink time of an absorbed entity.
    float scaleDuration = 0.8f;
    // Time of the first leg; also the first coin's delay.
    float middle_Duration = 0.2f;
    // Time of the second leg.
    float end_jumpDuration = 0.2f;
    // Delay step between successive coins.
    float dalaySpawnCoin = 0.1f;
    // Shrink absorbed entities to nothing.
    bool useScale = false;
    // Flight time of a coin along the path.
    float circleTween_Duration = 3.0f;
    // The coin path, in the local frame of _point_middle.
    std::vector<engine::Vector3> pathPoints;
    // Played on each absorption.
    std::shared_ptr<engine::AudioClip> _sound;
    // The zone whose path and points a coin zone borrows.
    engine::Ref<MagneticZone> magneticZone;
    // True for the coin zone.
    bool isCoinAnimation = false;
    // Raised for each accepted entity; the body forwards it to the castle.
    engine::Event<BasicEntity*> OnAbsorptionEnemy;
    // Invoked on each absorption and on each coin's arrival.
    engine::EventList<> Absorption;
    // The castle's own entity, whose level decides what may be absorbed.
    engine::Ref<BasicEntity> basicEntity;
    // Running stagger of coin-zone pickups, kept within 0..0.2.
    float dalayEating = 0.0f;
    // Most coins one reward flies per currency; a larger amount is shared out among them.
    int32_t maxCoinsPerCurrency = 20;

    // Sets the owner entity.
    void Init(BasicEntity* entity);
    // The absorption of whatever entered the trigger.
    void EnterEnemy(engine::Collider* collider);
    // One leg of an absorption: homes the target in on the end point over the duration.
    engine::TweenHandle StartJump(engine::Transform* target, engine::Transform* endTarget, float moveDuration);
    // Flies a coin along the path after the delay; it pays its content into the castle on arrival.
    engine::TweenHandle CreateCircleTween(float delay, Resource* coin);
    // After the delay (real time) takes a coin of the kind carrying `amount` of its currency and
    // flies it; an amount the pool has no coin for is paid straight into the castle.
    engine::TweenHandle CreateCircleTween(float delay, PoolableType type, int32_t amount = 1);
    // Shows `value` units of one currency flying in as coins, from 0.2 s on; they pay nothing, the
    // amount having been paid into the tank already.
    void AddExtraResource(ResourceType type, int value);

    // Where flown coins start and circle: _point_middle, or the zone itself without one.
    engine::Transform* FlightPoint() const;
    // Coins this zone is flying or has landed and not yet handed back.
    int CoinsInFlight() const;

protected:
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    // One coin on its way into the castle and what it is worth.
    struct CoinFlight {
        engine::Ref<Resource> coin;
        // The coin's deactivation count when it was taken: a different count means another use.
        uint32_t use = 0;
        CurrencyCost share;
        engine::Ref<MagneticZone> runner;
        // The castle and zone part whose successor takes the flight over after a rebuild.
        engine::Ref<PlayerCastle> castle;
        bool coinRole = false;
        engine::TweenHandle tween;
        // Where on the point the path starts, how long it waits and how far it has flown.
        engine::Vector3 startLocal{0.0f};
        float delay = 0.0f;
        float launchedAt = 0.0f;
        float elapsed = 0.0f;
        bool started = false;
        // The coin keeps the flight among its own tweens (coin-zone pickups).
        bool heldByCoin = false;
        // Runs once when the flight ends; `landed` says whether it reached its end.
        std::function<void(bool landed)> onEnded;
        bool paid = false;
        bool ended = false;
    };

    std::shared_ptr<CoinFlight> StartFlight(float delay, Resource* coin, const CurrencyCost& share);
    // Flies a reward in as coins from `delay` on, gold first, then diamonds, then rubies.
    void FlyReward(float delay, const CurrencyCost& reward);
    // Flies one currency's amount as up to maxCoinsPerCurrency coins, each carrying its share unless
    // the coins are only a show; returns the next delay.
    float FlyCurrency(float delay, PoolableType type, int32_t amount, bool pays = true);
    // Moves this zone's coins to the zone that replaces it, or settles them when there is none.
    void HandOverFlights();
    // The zone that plays this one's part on the castle's current body.
    static MagneticZone* ZoneOf(PlayerCastle* castle, bool coinZone);
    // The castle this zone belongs to.
    PlayerCastle* OwnerCastle() const;
    // Still usable: alive and not on its way out.
    static bool Usable(const MagneticZone* zone);

    // Starts (or, after a rebuild, resumes) the flight's tween along this zone's path.
    void Launch(const std::shared_ptr<CoinFlight>& flight, float delay, float elapsed);
    // Moves a flight whose coin is going away with its body onto the successor zone; false when none.
    static bool Rescue(const std::shared_ptr<CoinFlight>& flight);
    static void Land(const std::shared_ptr<CoinFlight>& flight);
    static void Settle(const std::shared_ptr<CoinFlight>& flight);
    static bool SameUse(const CoinFlight& flight);

    std::vector<std::shared_ptr<CoinFlight>> flights;
};

}  // namespace game
