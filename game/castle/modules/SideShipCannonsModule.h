#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class DetectZone;

// Side-mount ship cannons: once the automatic cooldown is full they wait until an enemy is on
// either side, then fire full broadsides from both; the cooldown starts when the salvo ends.
class SideShipCannonsModule : public ModuleBase {
public:
    // Radius given to both detect zones.
    float _damageRadius = 15.0f;
    // The left cannon group; moved onto the body's left mount.
    engine::Ref<engine::Transform> Left_Side;
    // The right cannon group; moved onto the body's right mount.
    engine::Ref<engine::Transform> Right_Side;
    // The zone watching the left side.
    engine::Ref<DetectZone> _detectZone_Left;
    // The zone watching the right side.
    engine::Ref<DetectZone> _detectZone_Right;
    // Unused designer muzzles.
    std::vector<engine::Ref<engine::Transform>> _arrows;
    // Unused designer point.
    engine::Ref<engine::Transform> _point_Left;
    // Unused designer point.
    engine::Ref<engine::Transform> _point_Right;
    // Unused designer point.
    engine::Ref<engine::Transform> pointA;
    // Unused designer point.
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
    // Unused designer value.
    float flightTimeAuto = 2.0f;
    // Flight time of a broadside ball.
    float flightTimeAbil = 2.5f;
    // Unused designer value.
    float arcHeightAuto = 5.0f;
    // Jump height of a broadside ball.
    float arcHeightAbil = 2.0f;
    // Unused designer sound.
    std::shared_ptr<engine::AudioClip> _soundShotAuto;
    // Played once per broadside.
    std::shared_ptr<engine::AudioClip> _soundShotAbil;
    // Unused designer flag.
    bool blankShot = true;
    // Scratch of the rays down.
    engine::RaycastHit hit;
    // The reusable 0.5 s wait between checks for an enemy, on game time.
    engine::TweenHandle shotTween;
    // An automatic salvo is under way (waiting for an enemy or firing).
    bool auto_activ = false;

    // Fits as every module, then hangs the cannon groups on the body's left and right mounts.
    void Initialize(CastleBase* castle, CastleBodyBase* body, std::shared_ptr<UpgradeData_Module> record) override;
    // Starts waiting for an enemy on either side; ignored while a salvo is under way.
    void Action_Auto() override;
    // The guarded start only: the ability has no effect of its own.
    void Action_Ability() override;
    // The ability is over.
    void End_Action_Ability() override;
    // The ability is ready.
    void Available_Ability() override;
    // Takes the module off; no scheduled check or broadside runs after this.
    void Disassembly() override;
    // The castle revived: the salvo is over and the cooldown restarts.
    void Recovery() override;
    // Shifts the cooldown clocks over a pause.
    void Pause(bool paused) override;

    // Checks and broadsides still waiting to run.
    int PendingShots() const { return calls.Count() + (shotTween.IsPlaying() ? 1 : 0); }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The first-frame set-up, run early when the castle ticks the module before its first frame.
    void Prepare();
    // Fires when an enemy is on either side, ends the wait when the castle is dead, else waits on.
    void SalvoCheck();
    void BroadsideShot();
    void EndSalvo();

    PendingSteps calls;
    bool prepared = false;
};

}  // namespace game
