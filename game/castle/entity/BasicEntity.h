#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"
#include "game/core/ResourceType.h"
#include "game/core/TypeDamage.h"
#include "game/core/pool/PoolableType.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class HealthProgressBar;
class UpgradeData_Basic;

// The one base of everything in the world that can be damaged, healed, killed or eaten: chassis
// entities, units, plants, test targets and currency pickups.
class BasicEntity : public engine::Behaviour {
public:
    // Absorbed only by a castle whose entity has at least this level.
    int32_t level = 1;
    // Current lives.
    float lives = 100.f;
    // Maximum lives.
    float maxLives = 100.f;
    // When eaten, the absorbing zone flies coins for its content.
    bool isGetEatCoin = false;
    // When eaten, the absorbing zone plays no absorb animation for it.
    bool inedible = false;
    // Experience paid on death and on being eaten.
    int32_t experiencePoints = 1;
    // Quest item reported on death and on being eaten; empty reports nothing.
    std::string questItem;
    // Read by Velocity, pushed by Pushing.
    engine::Ref<engine::Rigidbody> rigidbody;
    // Exposed as Collider().
    engine::Ref<engine::Collider> _collider;
    // Its own bar, used only with showHealthBar.
    engine::Ref<HealthProgressBar> healthProgressBar;
    // Where weapons aim.
    engine::Ref<engine::Transform> targetCenterPoint;
    // Registers with the instanced bars and drives its own bar.
    bool showHealthBar = false;
    // Currency dropped as pickups on death.
    CurrencyCost resourceContent;
    // Room it takes in the castle's tank; copied onto its reward pickups.
    int32_t weightInTank = 0;

    // Raised with itself after damage changed the lives.
    engine::Event<BasicEntity*> HealthChanges;
    // Raised with itself after a heal or a raising SetHealth.
    engine::Event<BasicEntity*> OnHeal;
    // Raised with itself on death, and on disable and destruction while a bar manager exists.
    engine::Event<BasicEntity*> OnDeath;
    // Raised with the requested damage and its kind after damage changed the lives.
    engine::Event<float, TypeDamage> OnDamageTaken;
    // Raised with the new lives after a heal changed them.
    engine::Event<float> OnHealTaken;

    // Invoked when eaten.
    engine::EventList<> OnEat;
    // Invoked on Recovery.
    engine::EventList<> RecoveryObject;

    // Set true by the run cycle when the player castle dies; raises OnPlayerDead on a change.
    static bool PlayerIsDead() { return _playerIsDead; }
    static void SetPlayerIsDead(bool value);
    // Set by the global pause; raises OnPause on a change.
    static bool IsPause() { return _isPause; }
    static void SetIsPause(bool value);
    // The new player-dead flag.
    inline static engine::Event<bool> OnPlayerDead;
    // The new pause flag.
    inline static engine::Event<bool> OnPause;

    const CurrencyCost& ResourceContent() const { return resourceContent; }
    int32_t Level() const { return level; }
    float LivesValue() const { return lives; }
    float MaxLivesValue() const { return maxLives; }
    bool IsDead() const { return isDying; }
    bool IsEat() const { return isEat; }
    bool GetEatCoin() const { return isGetEatCoin; }
    bool Inedible() const { return inedible; }
    // The rigid body's velocity; zero without one.
    engine::Vector3 Velocity() const;
    engine::Collider* Collider() const { return _collider.Get(); }
    engine::Transform* TargetCenterPoint() const { return targetCenterPoint.Get(); }

    // Takes the castle's basic upgrade record: follows its lives, sets the level and the lives.
    virtual void Init(std::shared_ptr<UpgradeData_Basic> _upgradeData_Basic, int _level);
    // Takes damage; at 0 lives the entity dies.
    virtual void Damage(float value, TypeDamage typeDamage);
    // Heals up to the maximum.
    virtual void Heal(float amount);
    // Sets the lives (0 for a negative value, at most the maximum); never kills.
    virtual void SetHealth(int newHealth);
    // Dies once: raises OnDeath; unless eaten before, drops its rewards and pays experience and
    // quest item.
    virtual void Death();
    // Runs inside Death, after OnDeath; the base does nothing.
    virtual void OnDeathCompleted() {}
    // Back to full lives, alive and uneaten.
    virtual void Recovery();
    // Eaten once: pays experience and quest item unless it died first, invokes OnEat.
    virtual void Eat();
    // A beam locked on; the base does nothing.
    virtual void StartDamage() {}
    // The beam let go; the base does nothing.
    virtual void StopDamage() {}
    // Replaces the body's motion with an impulse along the direction.
    virtual void Pushing(float pushImpulse, const engine::Vector3& direction);

    // Sets one currency of the content; XP is ignored.
    void SetResourceContent(ResourceType type, int value);
    // Empties the content.
    void SetResourceReset();
    void SetWeightInTank(int value);

    // Records a tween to be stopped with the others (absorbing zones register theirs); a null
    // handle is ignored.
    void SafeTween(const engine::TweenHandle& tween);
    // The tweens started on the entity's behalf, for stopping them together.
    const std::vector<engine::TweenHandle>& ActiveTweens() const { return activeTweens; }
    // The castle's upgrade record, once Init stored it.
    const std::shared_ptr<UpgradeData_Basic>& UpgradeRecord() const { return upgradeData_Basic; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops one tween without completing it and forgets it.
    void KillTween(const engine::TweenHandle& tween);
    // Stops every recorded tween without completing them.
    void KillAllTweens();
    // The lives upgrade: the new maximum.
    void Upgrade_Lives(float value);

    bool isEat = false;
    bool isDying = false;
    std::vector<engine::TweenHandle> activeTweens;
    std::shared_ptr<UpgradeData_Basic> upgradeData_Basic;

private:
    // One pickup per currency of the content, in the order gold, diamonds, rubies, all this frame.
    void SpawnRewards();
    void SpawnResource(PoolableType poolType, ResourceType type, int amount);
    void RegisterHealthBar();
    void PayExperienceAndQuest();

    inline static bool _playerIsDead = false;
    inline static bool _isPause = false;
};

}  // namespace game
