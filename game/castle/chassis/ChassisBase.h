#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class CastleBase;
class ChassisData;
class UpgradeData_Basic;

// The moving, physical part of a castle: owns its rigid body, its damageable entity and the mount
// of the castle body; takes steering and throttle, works out the speed, runs the boost stamina and
// plays the death and fasten animations.
class ChassisBase : public engine::Behaviour {
public:
    // The castle's damageable, edible entity on the chassis.
    engine::Ref<game::BasicEntity> basicEntity;
    // The castle's rigid body: turned, aligned and stopped by the chassis.
    engine::Ref<engine::Rigidbody> castleRigidbody;
    // Mount of the castle body; the player castle's camera target and steering reference.
    engine::Ref<engine::Transform> pointCastleBody;
    // The catalogue item this chassis belongs to.
    std::shared_ptr<ChassisData> chassisData;
    // Level of the chassis entity.
    int32_t level = 1;
    // Armour bonus this template offers when the castle changes to its level.
    float dopHealth = 10.0f;
    // Speed bonus this template offers when the castle changes to its level.
    float dopSpeed = 10.0f;
    // Torque factor for steering.
    float TurnSpeed = 1.0f;
    // How fast the drive velocity approaches its target.
    float Acceleration = 5.0f;
    // Ground-hugging force per unit of mass.
    float Downforce = 5.0f;
    // Extra fall speed in the air.
    float Gravity = 7.0f;
    // Speed added while boosting.
    float boostPower = 5.0f;
    // Stamina capacity.
    float maxBoostTime = 3.0f;
    // Stamina drain per second while boosting; it recovers at half this rate.
    float cooldownBoostTime = 1.0f;
    // Current stamina.
    float availableTimeBoost = 0.0f;
    // Stamina over capacity, raised every physics step; listeners combine into it directly.
    engine::Event<float> OnProgressBoost;
    // Current boost term of the speed.
    float boost = 0.0f;
    // Speed bonus fraction from the castle's extras.
    float extraSpeed = 0.0f;
    // Played when the castle dies.
    engine::EventList<> Death_Anim;
    // True when a boost starts, false when it ends.
    engine::Event<bool> Boost;
    // Owning castle.
    engine::Ref<CastleBase> castle;
    // Last steering input, positive to the right.
    float steering = 0.0f;
    // Last throttle input, positive forward.
    float throttle = 0.0f;
    // Base speed from the castle's speed upgrade.
    float initSpeed = 0.0f;
    // Boost active.
    bool useBoost = false;
    // Last fasten state.
    bool stateFasten = false;
    // Played when fastening switches on.
    engine::EventList<> Fasten_Anim_On;
    // Played when fastening switches off.
    engine::EventList<> Fasten_Anim_Off;
    // The castle's basic upgrade record.
    std::shared_ptr<game::UpgradeData_Basic> upgradeData_Basic;

    ~ChassisBase() override = 0;

    // Current speed: the boost term plus the upgraded speed raised by the extras.
    float Speed() const { return boost + initSpeed * (1.0f + extraSpeed); }
    // The catalogue item.
    const std::shared_ptr<ChassisData>& Date() const { return chassisData; }
    // This template's own speed bonus.
    float DopSpeed() const { return dopSpeed; }
    // The upgraded base speed.
    float InitSpeed() const { return initSpeed; }
    // This template's own armour bonus.
    float DopHealth() const { return dopHealth; }
    // Level of the chassis entity.
    int32_t Level() const { return level; }
    // Mount of the castle body.
    engine::Transform* PointCastleBody() const { return pointCastleBody.Get(); }
    // The castle's rigid body.
    engine::Rigidbody* Rigidbody() const { return castleRigidbody.Get(); }
    // The chassis entity.
    game::BasicEntity* BasicEntity() const { return basicEntity.Get(); }
    // The castle's basic upgrade record.
    const std::shared_ptr<game::UpgradeData_Basic>& UpgradeData_Basic() const { return upgradeData_Basic; }

    // Every frame from the castle; nothing in the base.
    virtual void UpdateChassis();
    // Every physics step from the castle; the base runs the boost stamina.
    virtual void FixedUpdateChassis();
    // Joins the castle: follows its speed upgrades and its death, fills the stamina; returns the
    // chassis entity. The two bonus arguments are not kept.
    virtual game::BasicEntity* Initialize(CastleBase* castleController,
                                          std::shared_ptr<game::UpgradeData_Basic> upgradeData, float dopSpeedValue,
                                          float dopHealthValue);
    // The castle's running total of speed extras.
    virtual void InitExtra(float extraSpeedValue);
    // Lets go of the castle before the chassis is taken off.
    virtual void Disassembly();
    // Fasten animation switch; a repeated state does nothing.
    virtual void Fasten(bool newState);

    // Stores the steering and throttle the castle hands over.
    void Input(float steeringValue, float throttleValue);
    // Boost request (true) or release (false).
    void OnBoost(bool value);
    // Listener of the record's speed upgrade: the new base speed.
    void Upgrade_Speed(float value);

protected:
    // The castle died.
    virtual void Death(CastleBase* castleBase);
    // One physics step of stamina.
    void BoostUpdate();

    void OnDestroy() override;

private:
    void EndBoost();
    void Unsubscribe();
};

inline ChassisBase::~ChassisBase() = default;

}  // namespace game
