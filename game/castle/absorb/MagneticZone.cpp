/*
 * Takes entities and coins that touch the zone into the castle and flies currency coins to it. An
 * absorbed entity is pulled in by jumps while its reward is split into pooled coins; a coin zone
 * sends the coin it touched along the circle path. Each coin's trip is a CoinFlight shared by the
 * tween's callbacks and the flights list, and its paid flag keeps the share from being paid twice.
 * A flight finishes in Land or, when stopped early, in Settle. If the castle's body is replaced,
 * Rescue or HandOverFlights moves live flights to the new body's zone.
 */
#include "game/castle/absorb/MagneticZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/core/PlayerCastleBody.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/Resource.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kMaxEatingDelay = 0.2f;

// True when the object or one of its parents is already on its way out.
bool GoingAway(const engine::Component* component) {
    if (!component || !component->IsAlive() || component->IsDestroyPending()) return true;
    for (engine::Transform* t = component->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

// The currency a coin kind carries; XP (which holds nothing) for other kinds.
ResourceType CurrencyOf(PoolableType type) {
    switch (type) {
        case PoolableType::Gold: return ResourceType::Gold;
        case PoolableType::Rubies: return ResourceType::Rubies;
        case PoolableType::Diamonds: return ResourceType::Diamonds;
        default: return ResourceType::XP;
    }
}

// A reward that found no coin to carry it still reaches the castle.
void PayDirect(const CurrencyCost& share) {
    if (!share.IsEmpty() && PlayerCastle::Instance) PlayerCastle::Instance->AddResource(share);
}

}  // namespace

void MagneticZone::Init(BasicEntity* entity) { basicEntity = entity; }

engine::Transform* MagneticZone::FlightPoint() const {
    engine::Transform* point = _point_middle.Get();
    return point ? point : transform();
}

int MagneticZone::CoinsInFlight() const {
    return int(std::count_if(flights.begin(), flights.end(), [](const auto& f) { return SameUse(*f); }));
}

void MagneticZone::OnTriggerEnter(engine::Collider* other) { EnterEnemy(other); }

void MagneticZone::EnterEnemy(engine::Collider* collider) {
    if (!collider) return;
    BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>();
    BasicEntity* owner = basicEntity.Get();
    if (!entity || !owner || entity == owner) return;
    // A dead castle takes nothing in.
    if (const PlayerCastle* castle = OwnerCastle(); castle && castle->IsDead()) return;
    // Taken already (or paid out and leaving): absorbing it again would pay its reward twice.
    if (entity->IsEat() || entity->IsDead()) return;
    // An equal level is enough: an owner of level 3 absorbs level 3 but not level 4.
    if (owner->Level() < entity->Level()) return;

    auto* coin = dynamic_cast<Resource*>(entity);
    if (isCoinAnimation) {
        if (!coin) return;
        ResourceAssemblyVisualizer* tank = ResourceAssemblyVisualizer::Instance;
        // A coin that does not fit the tank is left before Eat is called, so a later entry can
        // still take it.
        if (!tank || !tank->CheckingCapacityInTank(coin->WeightInTank())) return;
    } else if (coin) {
        // Pickups are the coin zone's: the creature legs would carry one in without ever paying it.
        return;
    }

    // The listeners and Eat may destroy the entity, so the reference is checked again before the
    // raw pointer is used after them.
    engine::Ref<BasicEntity> ref(entity);
    OnAbsorptionEnemy.Invoke(entity);
    Absorption.Invoke();
    if (ref) entity->Eat();
    if (ref) {
        // StartJump targets its tweens at the transform and the sequence below targets the entity,
        // so both must be cleared or an old movement would fight the new one.
        engine::Tween::Kill(static_cast<engine::Object*>(entity));
        engine::Tween::Kill(static_cast<engine::Object*>(entity->transform()));
    }
    if (_sound && SoundManager::Instance) SoundManager::Instance->PlayOneShot(_sound);
    if (!ref || !entity->gameObject()->activeInHierarchy() || entity->Inedible()) return;

    engine::Ref<MagneticZone> self(this);
    if (isCoinAnimation) {
        // The linked zone runs the flight if it is usable, but the waiting time is kept in this
        // zone, which is why onEnded lowers it through self.
        MagneticZone* runner = Usable(magneticZone.Get()) ? magneticZone.Get() : this;
        std::shared_ptr<CoinFlight> flight = runner->StartFlight(dalayEating, coin, coin->ResourceContent());
        engine::Ref<Resource> coinRef(coin);
        flight->onEnded = [self, coinRef](bool landed) {
            if (MagneticZone* zone = self.Get())
                zone->dalayEating = std::clamp(zone->dalayEating - zone->dalaySpawnCoin, 0.0f, kMaxEatingDelay);
            Resource* c = coinRef.Get();
            if (landed && c && !c->GetEatCoin() && c->ResourceContent().IsEmpty()) c->gameObject()->SetActive(false);
        };
        dalayEating = std::clamp(dalayEating + dalaySpawnCoin, 0.0f, kMaxEatingDelay);
        // Set after the first launch, so that tween is handed to the coin here; Launch does it for
        // later tweens of the same flight.
        flight->heldByCoin = true;
        coin->SafeTween(flight->tween);
        return;
    }

    engine::Transform* moved = entity->transform();
    engine::Sequence sequence = engine::Tween::CreateSequence();
    sequence.Append(StartJump(moved, _point_middle.Get(), middle_Duration));
    sequence.Append(StartJump(moved, _point_end.Get(), end_jumpDuration));
    if (useScale) sequence.Join(engine::Tween::Scale(moved, 0.0f, scaleDuration));
    if (entity->GetEatCoin()) FlyReward(middle_Duration, entity->ResourceContent());
    sequence.SetTarget(static_cast<engine::Object*>(entity))
        .OnComplete([ref] {
            BasicEntity* e = ref.Get();
            if (e && !e->GetEatCoin() && e->ResourceContent().IsEmpty()) e->gameObject()->SetActive(false);
        })
        .OnKill([self] {
            if (MagneticZone* zone = self.Get())
                zone->dalayEating = std::clamp(zone->dalayEating - zone->dalaySpawnCoin, 0.0f, kMaxEatingDelay);
        });
    entity->SafeTween(sequence);
}

engine::TweenHandle MagneticZone::StartJump(engine::Transform* target, engine::Transform* endTarget,
                                            float moveDuration) {
    if (!target) return {};
    return engine::ChaseTween(target, endTarget, moveDuration).SetTarget(static_cast<engine::Object*>(target));
}

engine::TweenHandle MagneticZone::CreateCircleTween(float delay, Resource* coin) {
    if (!coin) return {};
    return StartFlight(delay, coin, coin->ResourceContent())->tween;
}

engine::TweenHandle MagneticZone::CreateCircleTween(float delay, PoolableType type, int32_t amount) {
    CurrencyCost share;
    share.SetCost(CurrencyOf(type), amount);
    engine::Ref<MagneticZone> self(this);
    engine::Ref<PlayerCastle> castle(OwnerCastle());
    const bool coinZone = isCoinAnimation;
    // The delay applies twice: with 0.3 the coin is fetched from the pool after 0.3 seconds, then
    // rests on the point for another 0.3 before it moves. Zone and castle are held by Ref, as
    // either may be gone by then.
    return engine::Tween::DelayedCall(
        delay,
        [self, castle, coinZone, type, share, delay] {
            // The zone may have gone with a rebuilt body meanwhile; its successor flies the coin.
            MagneticZone* zone = Usable(self.Get()) ? self.Get() : ZoneOf(castle.Get(), coinZone);
            ObjectPoolManager* pools = ObjectPoolManager::Instance;
            Resource* coin = zone && pools ? pools->Get<Resource>(type) : nullptr;
            // A missing zone, pool or coin must not lose the reward, so the share goes straight to
            // the castle.
            if (!coin) {
                PayDirect(share);
                return;
            }
            // A pooled coin still holds whatever its last use left in it; it must carry this share only.
            coin->resourceContent = share;
            coin->SetWeightInTank(0);
            coin->transform()->SetPosition(zone->FlightPoint()->position());
            // Eaten at once, so the coin zone never picks it up again while it rests on the point.
            coin->Eat();
            zone->StartFlight(delay, coin, share);
        },
        true);
}

void MagneticZone::AddExtraResource(ResourceType type, int value) {
    // The extra itself was paid into the tank when it was granted; these coins only show it.
    switch (type) {
        // Passing false for pays gives each coin an amount of 0, so value decides how many coins
        // fly but nothing more is added to the tank.
        case ResourceType::Gold: FlyCurrency(0.2f, PoolableType::Gold, value, false); break;
        case ResourceType::Rubies: FlyCurrency(0.2f, PoolableType::Rubies, value, false); break;
        case ResourceType::Diamonds: FlyCurrency(0.2f, PoolableType::Diamonds, value, false); break;
        default: break;
    }
}

void MagneticZone::FlyReward(float delay, const CurrencyCost& reward) {
    // Each call returns the delay that follows its last coin, so the currencies fly one after
    // another; an amount of zero takes no time.
    delay = FlyCurrency(delay, PoolableType::Gold, reward.gold);
    delay = FlyCurrency(delay, PoolableType::Diamonds, reward.diamonds);
    FlyCurrency(delay, PoolableType::Rubies, reward.rubies);
}

float MagneticZone::FlyCurrency(float delay, PoolableType type, int32_t amount, bool pays) {
    if (amount <= 0) return delay;
    const int32_t coins = std::min(amount, std::max<int32_t>(maxCoinsPerCurrency, 1));
    const int32_t each = amount / coins;
    // The remainder goes one unit each to the first coins, so the sum stays exact: 10 over 4 coins
    // gives 3, 3, 2, 2.
    const int32_t extra = amount % coins;
    for (int32_t i = 0; i < coins; ++i) {
        CreateCircleTween(delay, type, pays ? each + (i < extra ? 1 : 0) : 0);
        delay += dalaySpawnCoin;
    }
    return delay;
}

std::shared_ptr<MagneticZone::CoinFlight> MagneticZone::StartFlight(float delay, Resource* coin,
                                                                    const CurrencyCost& share) {
    auto flight = std::make_shared<CoinFlight>();
    flight->coin = coin;
    // The epoch tells this use of a pooled coin from the next one: once it differs, SameUse is
    // false and the flight leaves the coin alone.
    flight->use = coin->gameObject()->DeactivateEpoch();
    flight->share = share;
    flight->runner = this;
    flight->castle = OwnerCastle();
    flight->coinRole = isCoinAnimation;
    engine::Transform* moved = coin->transform();
    // Reparented with the world position kept and measured afterwards, so startLocal is relative
    // to the flight point and can be reused on another zone's point.
    moved->SetParent(FlightPoint(), true);
    flight->startLocal = moved->localPosition();
    Launch(flight, delay, 0.0f);
    // A landed flight stays listed while its coin is still active, so that HandOverFlights can
    // save the coin too.
    std::erase_if(flights, [](const auto& f) { return f->ended && !SameUse(*f); });
    flights.push_back(flight);
    return flight;
}

// Starts or resumes the flight's tween. The coin must be alive here; the callbacks hold the flight
// itself, so it can outlive its list entry and the zone.
void MagneticZone::Launch(const std::shared_ptr<CoinFlight>& flight, float delay, float elapsed) {
    Resource* coin = flight->coin.Get();
    engine::Transform* moved = coin->transform();
    // A resumed flight retraces its path from the start on this point and jumps ahead to where it was.
    if (elapsed > 0.0f) moved->SetLocalPosition(flight->startLocal);
    flight->delay = delay;
    flight->launchedAt = engine::Time::time();
    flight->tween = engine::Tween::LocalPath(moved, pathPoints, circleTween_Duration)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLookAt(0.01f)
                        .SetDelay(delay)
                        // A coin switched off mid-flight may be handed out again: the flight must not move it.
                        .SetLink(coin->gameObject(), engine::LinkBehaviour::KillOnDisable)
                        .OnStart([flight] {
                            flight->started = true;
                            if (SameUse(*flight)) flight->coin->Eat();
                        })
                        .OnUpdate([flight] {
                            flight->started = true;
                            flight->elapsed = flight->tween.Elapsed();
                            // A coin found dead on the way counts as paid, so neither Land nor
                            // Settle pays its share again.
                            if (SameUse(*flight) && flight->coin->IsDead()) flight->paid = true;
                        })
                        .OnComplete([flight] { Land(flight); })
                        .OnKill([flight] {
                            // A kill after landing does nothing. Otherwise the flight is first
                            // offered to a new zone and settled if that fails; a rescued flight
                            // must not be settled, as its new tween will finish it.
                            if (flight->ended || Rescue(flight)) return;
                            Settle(flight);
                        });
    if (elapsed > 0.0f) flight->tween.Goto(elapsed, true);
    if (flight->heldByCoin) coin->SafeTween(flight->tween);
}

bool MagneticZone::Rescue(const std::shared_ptr<CoinFlight>& flight) {
    if (!SameUse(*flight)) return false;
    Resource* coin = flight->coin.Get();
    // Only a coin about to go with its zone's body is saved; one destroyed itself is not.
    if (coin->gameObject()->IsDestroyPending() || !GoingAway(coin)) return false;
    MagneticZone* next = ZoneOf(flight->castle.Get(), flight->coinRole);
    if (!next) return false;
    coin->transform()->SetParent(next->FlightPoint(), false);
    flight->runner = next;
    next->flights.push_back(flight);
    // A flight still waiting resumes with the rest of its delay: a delay of 0.5 launched at 10.0
    // and stopped at 10.2 has 0.3 left. One already moving restarts without delay and jumps to its
    // elapsed time.
    const float waited = engine::Time::time() - flight->launchedAt;
    if (flight->started)
        next->Launch(flight, 0.0f, flight->elapsed);
    else
        next->Launch(flight, std::max(flight->delay - waited, 0.0f), 0.0f);
    return true;
}

// True while the coin exists, is active and has not been switched off since the flight began.
bool MagneticZone::SameUse(const CoinFlight& flight) {
    Resource* coin = flight.coin.Get();
    return coin && coin->gameObject()->DeactivateEpoch() == flight.use && coin->gameObject()->activeInHierarchy();
}

void MagneticZone::Land(const std::shared_ptr<CoinFlight>& flight) {
    if (flight->ended) return;
    if (SameUse(*flight)) {
        Resource* coin = flight->coin.Get();
        if (coin->IsDead()) flight->paid = true;
        if (!flight->paid) {
            // The coin gets its share just before Death, and paid is set first, so a callback that
            // runs inside Death cannot pay it a second time.
            coin->resourceContent = flight->share;
            flight->paid = true;
            coin->Death();
        }
    } else if (!flight->paid) {
        flight->paid = true;
        PayDirect(flight->share);
    }
    flight->ended = true;
    if (MagneticZone* runner = flight->runner.Get()) runner->Absorption.Invoke();
    if (flight->onEnded) flight->onEnded(true);
}

void MagneticZone::Settle(const std::shared_ptr<CoinFlight>& flight) {
    if (flight->ended) return;
    // Stopped before it arrived (its coin switched off, destroyed or its tweens stopped): the
    // absorbed reward is paid all the same.
    if (!flight->paid) {
        flight->paid = true;
        PayDirect(flight->share);
    }
    flight->ended = true;
    if (flight->onEnded) flight->onEnded(false);
}

void MagneticZone::LateUpdate() {
    // While the destroy is still pending the objects are in place, so the coins can be moved out
    // from under the body before it goes.
    if (GoingAway(this)) {
        HandOverFlights();
        return;
    }
    std::erase_if(flights, [](const auto& f) { return f->ended && !SameUse(*f); });
}

void MagneticZone::HandOverFlights() {
    MagneticZone* next = ZoneOf(OwnerCastle(), isCoinAnimation);
    if (next == this) next = nullptr;
    engine::Transform* point = next ? next->FlightPoint() : nullptr;
    // Taken out of the member first, so callbacks run by Kill or Settle can change flights without
    // disturbing this loop.
    std::vector<std::shared_ptr<CoinFlight>> moving = std::move(flights);
    flights.clear();
    for (const std::shared_ptr<CoinFlight>& flight : moving) {
        if (!SameUse(*flight)) continue;
        Resource* coin = flight->coin.Get();
        // Only coins that would go with this zone's body need saving.
        if (coin->IsDestroyPending() || coin->gameObject()->IsDestroyPending() || !GoingAway(coin)) continue;
        if (point) {
            // Same local place on the new point, so the flight goes on where it was.
            coin->transform()->SetParent(point, false);
            if (flight->runner.Get() == this) flight->runner = next;
            next->flights.push_back(flight);
            continue;
        }
        // With no zone to go to, detaching the coin makes Rescue decline when Kill fires OnKill,
        // so the flight is settled there. The direct Settle covers a tween whose OnKill did not
        // run, and does nothing once ended is set.
        coin->transform()->SetParent(nullptr, true);
        flight->tween.Kill();
        Settle(flight);
        coin->gameObject()->SetActive(false);
    }
}

MagneticZone* MagneticZone::ZoneOf(PlayerCastle* castle, bool coinZone) {
    auto* body = castle ? dynamic_cast<PlayerCastleBody*>(castle->CastleBody()) : nullptr;
    if (!body) return nullptr;
    MagneticZone* zone = coinZone ? body->magneticZoneCoin.Get() : body->magneticZoneEnemy.Get();
    return Usable(zone) ? zone : nullptr;
}

PlayerCastle* MagneticZone::OwnerCastle() const {
    // The castle above this zone wins; Instance serves when the zone has none among its parents.
    if (PlayerCastle* castle = GetComponentInParent<PlayerCastle>()) return castle;
    return PlayerCastle::Instance;
}

bool MagneticZone::Usable(const MagneticZone* zone) { return zone && !GoingAway(zone); }

}  // namespace game
