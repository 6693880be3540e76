#pragma once
#include <vector>

#include "game/units/RefillingGroup.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class FleeUnit;

// A herd: fills its slots from the pools once they are ready (sheep, or peasants for a herd of
// villagers), refills lost ones, wakes its members' danger scan while the player castle is within
// activationRange and puts it to sleep beyond deActivationRange.
class GroupController : public RefillingGroup {
public:
    // The pool kind of the herd's members.
    PoolableType typeObject = PoolableType::Sheep;
    // Editor preview on or off.
    bool showFormationPreview = true;

    // The pools-ready handler: computes the slots about the herd's world position, then spawns.
    void PoolIsInitialized() override;
    // The members by slot.
    std::vector<FleeUnit*> sheeps() const;
    // Sets the layout and moves the awake herd onto it.
    void ChangeFormation(FormationType type);
    // Moves each living member of an awake herd onto its new slot over 1 s.
    void ReorganizeFormation();
    // The first member's scene object, or null.
    engine::GameObject* GetOneItem() const;
    // Editor commands: set the layout, then reorganize.
    void SwitchToLine();
    void SwitchToVShape();
    void SwitchToCircle();
    // Logs the slots the current settings give.
    void PreviewFormation();
    // The herd's own slot layouts: about its world position, without offset; none for the filled
    // circle and the spiral.
    std::vector<engine::Vector3> ComputeFormation() const;

protected:
    PoolableType MemberKind() const override { return typeObject; }
    std::string PointName() const override { return "Sheep"; }
    void SpawnFinished() override { StartDistanceCheck(); }
    void Wake() override;
    void Sleep() override;

private:
    void TellDanger(bool detected);
};

}  // namespace game
