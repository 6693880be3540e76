#include "game/castle/chassis/ChassisBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/castledate/UpgradeData_Basic.h"

namespace game {

void ChassisBase::UpdateChassis() {}

void ChassisBase::FixedUpdateChassis() { BoostUpdate(); }

game::BasicEntity* ChassisBase::Initialize(CastleBase* castleController,
                                           std::shared_ptr<game::UpgradeData_Basic> upgradeData, float, float) {
    // A castle may initialise the chassis it already has again; one subscription each is enough.
    Unsubscribe();
    upgradeData_Basic = std::move(upgradeData);
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Speed.Add(this, &ChassisBase::Upgrade_Speed);
    castle = engine::Ref<CastleBase>(castleController);
    if (castleController) {
        castleController->OnCastleDeath.Add(this, &ChassisBase::Death);
        // A chassis fitted after extras were granted starts from the castle's running total.
        extraSpeed = castleController->boostSpeed;
    }
    availableTimeBoost = maxBoostTime;
    return basicEntity.Get();
}

void ChassisBase::InitExtra(float extraSpeedValue) { extraSpeed = extraSpeedValue; }

void ChassisBase::Disassembly() {
    // The body and the joystick show the boost until told otherwise; a chassis leaving mid-boost tells them.
    if (useBoost) EndBoost();
    Unsubscribe();
}

void ChassisBase::Fasten(bool newState) {
    if (newState == stateFasten) return;
    stateFasten = newState;
    if (newState)
        Fasten_Anim_On.Invoke();
    else
        Fasten_Anim_Off.Invoke();
}

void ChassisBase::Input(float steeringValue, float throttleValue) {
    steering = steeringValue;
    throttle = throttleValue;
}

void ChassisBase::OnBoost(bool value) {
    if (value && availableTimeBoost > 1.5f) {
        useBoost = true;
        boost = boostPower;
        Boost.Invoke(true);
        return;
    }
    EndBoost();
}

void ChassisBase::Upgrade_Speed(float value) { initSpeed = value; }

void ChassisBase::Death(CastleBase*) {
    if (engine::Rigidbody* body = castleRigidbody.Get()) body->isKinematic = true;
    Death_Anim.Invoke();
}

void ChassisBase::BoostUpdate() {
    // Called from the physics step, where the frame time is the step's.
    const float dt = engine::Time::deltaTime();
    // Without a capacity there is no stamina to show.
    auto progress = [this] { return maxBoostTime > 0.0f ? availableTimeBoost / maxBoostTime : 0.0f; };
    if (!useBoost) {
        if (availableTimeBoost < maxBoostTime) availableTimeBoost += cooldownBoostTime * 0.5f * dt;
        OnProgressBoost.Invoke(progress());
    } else if (availableTimeBoost >= 0.0f) {
        availableTimeBoost -= cooldownBoostTime * dt;
        OnProgressBoost.Invoke(progress());
    } else {
        EndBoost();
    }
}

void ChassisBase::OnDestroy() { Unsubscribe(); }

void ChassisBase::EndBoost() {
    useBoost = false;
    boost = 0.0f;
    Boost.Invoke(false);
}

void ChassisBase::Unsubscribe() {
    if (upgradeData_Basic) upgradeData_Basic->Upgrade_Speed.Remove(this, &ChassisBase::Upgrade_Speed);
    if (CastleBase* owner = castle.Get()) owner->OnCastleDeath.Remove(this, &ChassisBase::Death);
}

}  // namespace game
