#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class DetectZone;

// Side-mount cannons: the automatic action fires pairs of balls at the nearest enemy (or blank
// shots at the ground), the ability fires full broadsides from both sides.
class SideCannonsModule : public ModuleBase {
public:
    // Radius given to the detect zone.
    float _damageRadius = 15.0f;
    // The left cannon group; moved onto the body's left mount.
    engine::Ref<engine::Transform> Left_Side;
    // The right cannon group; moved onto the body's right mount.
    engine::Ref<engine::Transform> Right_Side;
    // The zone that finds targets.
    engine::Ref<DetectZone> _detectZone;
    // The two muzzles of the automatic pair (entries 0 and 1).
    std::vector<engine::Ref<engine::Transform>> _arrows;
    // Unused designer point.
    engine::Ref<engine::Transform> _point_Left;
    // Unused designer point.
    engine::Ref<engine::Transform> _point_Right;
    // Origin of the first blank shot's ray.
    engine::Ref<engine::Transform> pointA;
    // Origin of the second blank shot's ray.
    engine::Ref<engine::Transform> pointB;
    // Ground for the rays down.
    engine::LayerMask floorLayer;
    // What a cannonball can hit.
    engine::LayerMask enemyLayer;
    // Broadside muzzles of the left side.
    std::vector<engine::Ref<engine::Transform>> left_Cannons;
    // Broadside muzzles of the right side.
    std::vector<engine::Ref<engine::Transform>> right_Cannons;
    // For left cannon i, the point above the ground below which its ball lands.
    std::vector<engine::Ref<engine::Transform>> left_PointsShot;
    // For right cannon i, the same.
    std::vector<engine::Ref<engine::Transform>> right_PointsShot;
    // Flight time of an automatic ball.
    float flightTimeAuto = 2.0f;
    // Flight time of a broadside ball.
    float flightTimeAbil = 2.5f;
    // Jump height of an automatic ball.
    float arcHeightAuto = 5.0f;
    // Jump height of a broadside ball.
    float arcHeightAbil = 2.0f;
    // Played for every automatic shot.
    std::shared_ptr<engine::AudioClip> _soundShotAuto;
    // Played once per broadside.
    std::shared_ptr<engine::AudioClip> _soundShotAbil;
    // Fire at the ground when no enemy is in range.
    bool blankShot = true;
    // Scratch of the rays down.
    engine::RaycastHit hit;

    // Fits as every module, then hangs the cannon groups on the body's left and right mounts.
    void Initialize(CastleBase* castle, CastleBodyBase* body, std::shared_ptr<UpgradeData_Module> record) override;
    // Restarts the cooldown, then schedules the automatic shots 0.4 s apart.
    void Action_Auto() override;
    // The guarded start, then the broadsides 0.4 s apart and the end after the last.
    void Action_Ability() override;
    // The ability is over.
    void End_Action_Ability() override;
    // The ability is ready; the visuals show it.
    void Available_Ability() override;
    // Takes the module off; no scheduled shot fires after this.
    void Disassembly() override;
    // Shifts the cooldown clocks over a pause.
    void Pause(bool paused) override;

    // Shots, broadsides and cannons still waiting to fire.
    int PendingShots() const { return calls.Count(); }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AutoShot();
    void BroadsideShot();

    PendingSteps calls;
};

}  // namespace game
