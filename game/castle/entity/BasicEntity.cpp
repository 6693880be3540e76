/*
 * Holds the life cycle of anything with lives: damage, healing, death, being eaten and recovery,
 * each announced through events. Damage leads to Death once lives reach zero, and Death drops the
 * pickups and pays experience and quest progress. isDying and isEat together make sure that an
 * entity pays only once, whichever of Death and Eat comes first, until Recovery clears both. The
 * player-dead and pause flags are shared by all entities and announce only real changes.
 */
#include "game/castle/entity/BasicEntity.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/castle/entity/Resource.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/healthbar/GPUHealthBarManager.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/progression/ProgressManager.h"
#include "game/core/quest/QuestManager.h"

namespace game {

namespace {
// The constant exists so that the reset is registered during static initialisation. The listeners
// are cleared before the flags, so putting a flag back to false calls no handler left from before.
const bool resetStatics = engine::Statics::Register([] {
    BasicEntity::OnPlayerDead.Clear();
    BasicEntity::OnPause.Clear();
    BasicEntity::SetPlayerIsDead(false);
    BasicEntity::SetIsPause(false);
});
}  // namespace

void BasicEntity::SetPlayerIsDead(bool value) {
    if (_playerIsDead == value) return;
    _playerIsDead = value;
    OnPlayerDead.Invoke(value);
}

void BasicEntity::SetIsPause(bool value) {
    if (_isPause == value) return;
    _isPause = value;
    OnPause.Invoke(value);
}

engine::Vector3 BasicEntity::Velocity() const { return rigidbody ? rigidbody->velocity() : engine::Vector3(0.f); }

void BasicEntity::Init(std::shared_ptr<UpgradeData_Basic> _upgradeData_Basic, int _level) {
    // A second Init must not leave this entity listening to the record it had before.
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Lives.Remove(this, &BasicEntity::Upgrade_Lives);
    upgradeData_Basic = std::move(_upgradeData_Basic);
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Lives.Add(this, &BasicEntity::Upgrade_Lives);
    // Only lives is taken from the record here. maxLives follows in Start, which raises it to
    // lives when it is lower, or through Upgrade_Lives.
    level = _level;
    if (upgradeData_Basic) lives = upgradeData_Basic->lives;
}

void BasicEntity::Upgrade_Lives(float value) {
    // Raises or lowers the ceiling only; the current lives stay as they are.
    maxLives = value;
    if (showHealthBar && healthProgressBar) healthProgressBar->Init(this, lives, value);
}

void BasicEntity::RegisterHealthBar() {
    // An entity with a bar of its own is not drawn twice.
    if (showHealthBar && !healthProgressBar && GPUHealthBarManager::Instance)
        GPUHealthBarManager::Instance->RegisterEnemy(this);
}

void BasicEntity::OnEnable() { RegisterHealthBar(); }

void BasicEntity::Start() {
    // An entity set up with 120 lives and a maximum of 100 gets a maximum of 120; otherwise Heal
    // and SetHealth would work against a ceiling below its starting lives.
    maxLives = std::max(lives, maxLives);
    // OnEnable tries this too; the call here catches an entity that was enabled before there was a
    // manager.
    RegisterHealthBar();
}

void BasicEntity::OnDisable() {
    // OnDeath is also raised on disabling and destruction, without rewards and without setting
    // isDying. A handler can therefore hear of the same entity more than once and must cope with
    // that.
    if (GPUHealthBarManager::Instance) OnDeath.Invoke(this);
}

void BasicEntity::OnDestroy() {
    if (GPUHealthBarManager::Instance) OnDeath.Invoke(this);
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Lives.Remove(this, &BasicEntity::Upgrade_Lives);
}

void BasicEntity::Damage(float value, TypeDamage typeDamage) {
    // Both tests are needed, because an entity can be dying while it still has lives, when Death
    // is called directly.
    if (lives <= 0.f || isDying) return;
    const float old = lives;
    lives = std::max(lives - value, 0.f);
    if (lives != old) {
        // Handlers get the full value, not the part that was used up: 50 damage to 30 lives
        // reports 50. Zero damage raises no event.
        OnDamageTaken.Invoke(value, typeDamage);
        HealthChanges.Invoke(this);
    }
    // Runs after the events, so handlers see zero lives before the death begins; lives is read
    // afresh here.
    if (lives <= 0.f) Death();
}

void BasicEntity::Heal(float amount) {
    if (lives >= maxLives) return;
    const float old = lives;
    // With 90 of 100 lives, healing 25 gives 100, and OnHealTaken carries that new total.
    lives = std::min(lives + amount, maxLives);
    if (lives != old) {
        OnHealTaken.Invoke(lives);
        OnHeal.Invoke(this);
    }
}

void BasicEntity::SetHealth(int newHealth) {
    const float old = lives;
    // Kept between 0 and maxLives. Only a rise is announced, and reaching 0 this way does not call
    // Death.
    lives = newHealth < 0 ? 0.f : std::min(static_cast<float>(newHealth), maxLives);
    if (lives > old) OnHeal.Invoke(this);
}

void BasicEntity::PayExperienceAndQuest() {
    if (experiencePoints > 0 && ProgressManager::Instance) ProgressManager::Instance->AddAmount(experiencePoints);
    if (!questItem.empty()) QuestManager::ReportResource(questItem, 1);
}

void BasicEntity::Death() {
    if (isDying) return;
    // Set before any reward or event, so a handler that damages or kills this entity again does
    // not start a second death. If a handler calls Eat, Eat sees the flag and pays nothing, while
    // the isEat value read below, before the handlers run, still lets this call pay once.
    isDying = true;
    // An entity that was eaten has had its experience and quest item; dying after that (a shot
    // finishing off a castle being swallowed) pays nothing more.
    const bool paid = isEat;
    if (!paid) SpawnRewards();
    OnDeath.Invoke(this);
    OnDeathCompleted();
    if (!paid) PayExperienceAndQuest();
}

void BasicEntity::Eat() {
    if (isEat) return;
    // The same the other way round: a dead entity has already paid.
    if (!isDying) PayExperienceAndQuest();
    isEat = true;
    OnEat.Invoke();
}

void BasicEntity::Recovery() {
    // Takes maxLives as it stands, so a new maximum has to be set first. With both flags cleared
    // the entity can die, be eaten and pay again.
    lives = maxLives;
    isEat = false;
    isDying = false;
    if (showHealthBar && healthProgressBar) healthProgressBar->Heal(maxLives);
    RecoveryObject.Invoke();
}

void BasicEntity::Pushing(float pushImpulse, const engine::Vector3& direction) {
    if (isDying || !rigidbody) return;
    // Wipes the earlier motion, so the push does not depend on how the body was moving. The length
    // of direction scales the impulse, so a unit vector gives exactly pushImpulse.
    rigidbody->SetVelocity(engine::Vector3(0.f));
    rigidbody->AddForce(direction * pushImpulse, engine::ForceMode::Impulse);
}

void BasicEntity::SetResourceContent(ResourceType type, int value) { resourceContent.SetCost(type, value); }

void BasicEntity::SetResourceReset() { resourceContent = CurrencyCost(); }

void BasicEntity::SetWeightInTank(int value) { weightInTank = value; }

void BasicEntity::SafeTween(const engine::TweenHandle& tween) {
    if (!tween.IsActive()) return;
    activeTweens.push_back(tween);
}

void BasicEntity::KillTween(const engine::TweenHandle& tween) {
    // The argument may refer to an element of activeTweens, which the erase would shift or
    // destroy; the copy stays valid for Kill.
    const engine::TweenHandle handle = tween;
    std::erase(activeTweens, handle);
    handle.Kill();
}

void BasicEntity::KillAllTweens() {
    // Killing may run kill callbacks that record new tweens; work on a copy of the list.
    const std::vector<engine::TweenHandle> tweens = std::move(activeTweens);
    // A tween recorded by a kill callback lands in this emptied list and is not killed by the
    // loop.
    activeTweens.clear();
    for (const auto& t : tweens) t.Kill();
}

void BasicEntity::SpawnRewards() {
    // Each currency gets a single pickup with the whole amount: 30 gold is one pickup worth 30,
    // not thirty.
    const CurrencyCost content = resourceContent;
    if (content.gold > 0) SpawnResource(PoolableType::Gold, ResourceType::Gold, content.gold);
    if (content.diamonds > 0) SpawnResource(PoolableType::Diamonds, ResourceType::Diamonds, content.diamonds);
    if (content.rubies > 0) SpawnResource(PoolableType::Rubies, ResourceType::Rubies, content.rubies);
}

void BasicEntity::SpawnResource(PoolableType poolType, ResourceType type, int amount) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    // Without a pool manager or a free pickup the reward is dropped without an error.
    if (!pools) return;
    Resource* pickup = pools->Get<Resource>(poolType);
    if (!pickup) return;
    // A pooled pickup keeps whatever its last user left in it; it must carry this reward only.
    pickup->SetResourceReset();
    pickup->SetResourceContent(type, amount);
    pickup->SetWeightInTank(weightInTank);
    const engine::Vector3 here = transform()->position();
    const float dx = engine::Random::Range(-0.5f, 0.5f);
    const float dz = engine::Random::Range(-0.5f, 0.5f);
    // The heights 2 and 1 are world heights, whatever the entity's own. The pickup appears up to
    // 0.5 away on each axis and lands up to 1.4 further, so at most 1.9 from the entity per axis.
    const engine::Vector3 placed(here.x + dx, 2.f, here.z + dz);
    pickup->transform()->SetPosition(placed);
    const float jx = engine::Random::Range(-1.4f, 1.4f);
    const float jz = engine::Random::Range(-1.4f, 1.4f);
    pickup->PlaySpawnAnimation(engine::Vector3(placed.x + jx, 1.f, placed.z + jz));
}

}  // namespace game
