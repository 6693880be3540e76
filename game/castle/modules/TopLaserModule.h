#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/modules/ModuleBase.h"

namespace engine {
class AudioClip;
class DecalProjector;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class DetectZone;
class Zemt_Laser;

// Top-mount laser: a row of turrets with one beam each. Every scan gives each idle beam a random
// enemy among the nearest; a beam burns its enemy (the automatic damage per second) and turns its
// turret to it until a scan no longer lists it. Beams follow the automatic charges, the range
// follows the automatic cooldown value.
class TopLaserModule : public ModuleBase {
public:
    // The scan.
    engine::Ref<DetectZone> _detectZone;
    // The turrets; turret i carries beam i.
    std::vector<engine::Ref<engine::Transform>> _laserMortar;
    // The beams, by turret index.
    std::vector<engine::Ref<Zemt_Laser>> _Zemt_Laser;
    // Circle on the ground showing the range while enemies are in it.
    engine::Ref<engine::DecalProjector> _DecalProjector;
    // Unused designer value.
    float flightTime = 0.0f;
    // Unused designer value.
    float arcHeight = 0.0f;
    // Unused designer layers.
    engine::LayerMask floorLayer;
    // Played when a beam locks on.
    std::shared_ptr<engine::AudioClip> _soundShot;
    // Unused designer values.
    std::vector<float> _radiusZoneAbil;
    // Unused designer value.
    float _detectRadius = 5.0f;
    // Seconds between scans, real time.
    float dalayCheck = 0.5f;
    // Unused designer layers.
    engine::LayerMask explosionLayer;
    // The reusable scan timer.
    engine::TweenHandle shotTween;
    // Stored from the record; no further use.
    int32_t ability_Lavel = 0;
    // Stored from the record; no further use.
    int32_t automatic_Lavel = 0;
    // The last scan's enemies, nearest first.
    std::vector<engine::Ref<BasicEntity>> enemies;
    // Per beam, its current target or none.
    std::vector<engine::Ref<BasicEntity>> atakedEnemies;
    // Per beam, true while the beam is busy.
    std::vector<bool> freeLaser;

    // The scan: lists the enemies in range, shows the decal, hands idle beams new targets.
    void ShotAuto();
    // Locks beam `laser` on an enemy and starts burning it.
    void SetTarget(BasicEntity* attackedEnemy, int laser);
    // Turns obj about the vertical toward target, by frame time × speed of the way.
    void RotateTowardsTarget(engine::Transform* obj, engine::Transform* target, float speed);

    // The press: the base bookkeeping only, the ability has no effect of its own.
    void Action_Ability() override;
    // The ability is over.
    void End_Action_Ability() override;
    // The ability is ready.
    void Available_Ability() override;
    // Stops scanning, lets go of every target, then takes the module off.
    void Disassembly() override;
    // Nothing.
    void Recovery() override;

    // Beams with a running burn.
    int BusyBeams() const;

protected:
    // Resizes the beam lists to the charges and switches on that many turrets.
    void UpgradeModule_Automatic(float damage, int charges) override;
    // The automatic cooldown is also the range: the scan radius and the decal follow it.
    void UpgradeModule_Cooldown(float cooldownAuto, float cooldownAbility) override;
    // Stores the levels after the base shows them.
    void UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel) override;

    void Start() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The burn of beam b ended: the beam goes idle and the target is let go.
    void Release(size_t b, uint32_t burn, const engine::Ref<BasicEntity>& enemy);
    void ReleaseAll();
    void ReleaseFrom(size_t first);
    void ShowDecal(bool show);

    // Per beam, its burn timer, and a count of the burns it started, so a late kill of an earlier
    // burn never frees the beam from a later one.
    std::vector<engine::TweenHandle> beamTimers;
    std::vector<uint32_t> beamBurns;
};

}  // namespace game
