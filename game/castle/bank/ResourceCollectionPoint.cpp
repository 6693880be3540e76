/*
 * Banks everything the player castle carries when it enters the trigger. DumpResources moves the
 * tank's amounts to the wallet at once, then launches show coins through CreateCircleTween. The
 * coins are decoration only: the payment does not wait for them or depend on the pool.
 */
#include "game/castle/bank/ResourceCollectionPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/CastleBodyBase.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/entity/Resource.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/resource/ResourceManager.h"
#include "game/core/sound/SoundManager.h"

namespace game {

void ResourceCollectionPoint::OnTriggerEnter(engine::Collider* other) {
    // Units, pickups and enemy castles pass through; only the player castle banks, and only alive.
    PlayerCastle* player = PlayerCastle::Instance;
    if (!other || !player || player->IsDead() || other->GetComponentInParent<PlayerCastle>() != player) return;
    DumpResources();
}

void ResourceCollectionPoint::DumpResources() {
    ResourceAssemblyVisualizer* tank = ResourceAssemblyVisualizer::Instance;
    if (!tank) return;
    // Read before the reset, since the amounts are needed afterwards for the wallet and the coins.
    const CurrencyCost banked = tank->AvailableCurrency();
    tank->ResetCurrency();
    // An empty tank gives neither sound nor coins.
    if (banked.IsEmpty()) return;
    if (ResourceManager* wallet = ResourceManager::Instance()) wallet->AddResources(banked);
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(_sound);

    PlayerCastle* player = PlayerCastle::Instance;
    CastleBodyBase* body = player ? player->CastleBody() : nullptr;
    engine::GameObject* mount = body ? body->GetLocation(Location::Side) : nullptr;
    const engine::Vector3 start = mount ? mount->transform()->position() : transform()->position();
    ObjectPoolManager* pools = ObjectPoolManager::Instance;

    // One delay runs on across the currencies: gold starts at 0, 0.1 and 0.2, diamonds at 0.3 to
    // 0.5, rubies at 0.6 to 0.8. A currency that was not banked takes no slot.
    float delay = 0.0f;
    const auto show = [&](PoolableType type) {
        // The count is fixed whatever the amount: 500 gold still shows three coins. A coin the
        // pool cannot supply leaves its slot empty.
        for (int i = 0; i < kShownCoins; ++i, delay += 0.1f) {
            Resource* coin = pools ? pools->Get<Resource>(type) : nullptr;
            if (!coin) continue;
            coin->transform()->SetPosition(start);
            // A show coin pays nothing and weighs nothing.
            coin->SetResourceReset();
            coin->SetWeightInTank(0);
            coin->Eat();
            // Ends tweens still running on the coin or its transform, which would compete with the
            // path started next.
            engine::Tween::Kill(static_cast<engine::Object*>(coin));
            engine::Tween::Kill(static_cast<engine::Object*>(coin->transform()));
            CreateCircleTween(coin, delay);
        }
    };
    if (banked.gold > 0) show(PoolableType::Gold);
    if (banked.diamonds > 0) show(PoolableType::Diamonds);
    if (banked.rubies > 0) show(PoolableType::Rubies);
}

engine::TweenHandle ResourceCollectionPoint::CreateCircleTween(Resource* coin, float delay) {
    if (!coin) return {};
    engine::Transform* moved = coin->transform();
    // Parented before the path starts, because pathPoints are in this point's local frame.
    moved->SetParent(transform(), true);
    engine::Ref<Resource> ref(coin);
    return engine::Tween::LocalPath(moved, pathPoints, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLookAt(0.01f)
        .SetDelay(delay)
        // Switched off sooner and handed out again, the coin is no longer this flight's.
        .SetLink(coin->gameObject(), engine::LinkBehaviour::KillOnDisable)
        .OnComplete([ref] {
            if (Resource* c = ref.Get()) c->Death();
        });
}

}  // namespace game
