#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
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

class AttackZone;
class DetectZone;

// Top-mount mortar: the automatic action lobs one shell at the strongest enemy in range; the
// ability marks a circle on the ground below the castle and rains a burst of shells inside it.
class TopMortarModule : public ModuleBase {
public:
    // The scan.
    engine::Ref<DetectZone> _detectZone;
    // The muzzle; shells start here.
    engine::Ref<engine::Transform> _pointMortar;
    // Flight time of every shell, seconds.
    float flightTime = 2.0f;
    // Jump height of every shell.
    float arcHeight = 6.0f;
    // Ground for the rays down.
    engine::LayerMask floorLayer;
    // Played for every shell.
    std::shared_ptr<engine::AudioClip> _soundShot;
    // Radius of the ability circle, by ability level.
    std::vector<float> _radiusZoneAbil;
    // Radius given to the zone.
    float _detectRadius = 5.0f;
    // Seconds between retries when nothing is in range, real time.
    float dalayCheck = 0.5f;
    // What shells hit and damage.
    engine::LayerMask explosionLayer;
    // Scratch of the rays down.
    engine::RaycastHit hit;
    // The reusable retry timer.
    engine::TweenHandle shotTween;
    // An automatic shot is pending.
    bool auto_activ = false;
    // Unused.
    bool abil_activ = false;
    // The record's ability level: the circle's size and marker.
    int32_t ability_Lavel = 0;
    // The record's automatic level: the shell's level.
    int32_t automatic_Lavel = 0;

    // The automatic shot at the strongest enemy in range, or a retry dalayCheck seconds later.
    void ShotAuto();

    // Shoots now, or starts retrying until an enemy is in range; ignored while a shot is pending.
    void Action_Auto() override;
    // The guarded start, then the circle and the rain of shells 0.15 s apart.
    void Action_Ability() override;
    // The ability is over.
    void End_Action_Ability() override;
    // The ability is ready.
    void Available_Ability() override;
    // Stops the retries and the rain, removes the circle, then takes the module off.
    void Disassembly() override;
    // The castle revived: no automatic shot is pending.
    void Recovery() override;

    // Shells of the rain and the ability's end still waiting to run.
    int PendingShots() const { return calls.Count(); }

protected:
    // Stores the levels after the base shows them.
    void UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel) override;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The first-frame set-up, run early when the castle ticks the module before its first frame.
    void Prepare();
    // One shell of the rain, at a random point of the circle around centre.
    void AbilityShell(const engine::Vector3& centre);
    // Takes a shell and launches it at the target with the damage; false when the pools give none.
    bool Fire(const engine::Vector3& target, float damage);
    // Removes the ability's circle if it still shows this module's showing.
    void RemoveMarker();

    PendingSteps calls;
    bool prepared = false;
    engine::Ref<AttackZone> marker;
    uint32_t markerShowing = 0;
};

}  // namespace game
