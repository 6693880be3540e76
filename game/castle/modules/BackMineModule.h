#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/core/PendingSteps.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

// The back-mount mine layer: its automatic action and its ability each throw a burst of pooled
// mines, 0.02 s apart, onto a grid of rows on the ground behind the castle.
class BackMineModule : public ModuleBase {
public:
    // Scratch of the ground rays.
    engine::RaycastHit hit;
    // Origin and orientation of the mine grid behind the castle.
    engine::Ref<engine::Transform> pointsEndMine;
    // Where every mine starts its flight.
    engine::Ref<engine::Transform> pointStartMine;
    // Ground for the rays.
    engine::LayerMask floorLayer;
    // What its mines' blasts hurt; nothing set keeps each pooled mine's own. Pooled mines serve
    // every castle, so each throw tells its mine whose it is.
    engine::LayerMask explosionLayer;
    // Layer its mines lie on, so the layer matrix keeps them from going off under their own
    // castle; negative keeps each mine's own.
    int32_t mineLayer = -1;
    // Flight time of an automatic mine, seconds.
    float flightTimeAuto = 2.0f;
    // Flight time of an ability mine, seconds.
    float flightTimeAbil = 2.5f;
    // Jump height of every mine.
    float arcHeightAbil = 2.0f;
    // Grid spacing, between mines of a row and between rows.
    float shiftPositionMineSet = 4.0f;
    // Played once per automatic burst.
    std::shared_ptr<engine::AudioClip> _soundShotAuto;
    // Played once per ability burst.
    std::shared_ptr<engine::AudioClip> _soundShotAbil;
    // Mine level of ability bursts, from the record.
    int32_t ability_Lavel = 0;
    // Mine level of automatic bursts, from the record.
    int32_t automatic_Lavel = 0;

    // Fits the layer as every module is fitted.
    void Initialize(CastleBase* castle, CastleBodyBase* body, std::shared_ptr<UpgradeData_Module> record) override;
    // Restarts the cooldown and throws charges_Auto mines.
    void Action_Auto() override;
    // The guarded ability start: throws charges_Ability ability mines, then ends.
    void Action_Ability() override;
    // The ability's burst is out.
    void End_Action_Ability() override;
    // The manual cooldown is full; the visuals show it.
    void Available_Ability() override;
    // Takes the layer off; throws not yet made are dropped.
    void Disassembly() override;

protected:
    // The base listener, then the two mine levels are kept.
    void UpgradeModule_Lavel(int cooldown_Lavel, int ability_Lavel, int automatic_Lavel) override;
    void Start() override;
    void OnDisable() override;

private:
    // Sideways (x) and row (y, the grid's z) offset of mine `index` of a burst of `count`.
    static engine::Vector2 GridOffset(int index, int count, float spacing);
    // Schedules a burst of `count` mines, the k-th after k * 0.02 s.
    void Burst(int count, float damage, float flightTime, int level);
    // Throws mine `index` of a burst onto its grid point, if the point has ground below it.
    void ThrowMine(int index, int count, float damage, float flightTime, int level);

    PendingSteps steps;
};

}  // namespace game
