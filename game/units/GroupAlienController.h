#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/units/RefillingGroup.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class AlienEnemyAI;

// An alien pack: fills its slots from the pool of its alien kind, refills lost ones, and raises Attack
// while the player castle is inside its trigger volume.
class GroupAlienController : public RefillingGroup {
public:
    // The alien kind of the pack.
    PoolableType typeObject = PoolableType::Gold;
    // Added (world axes) to every computed slot.
    engine::Vector3 offset{0.0f};
    // True when the player castle enters the pack's volume, false when it has left it.
    engine::Event<bool> Attack;

    // Fills the stored slot positions from the pack's formation settings (done once when placing it).
    void CalculateFormation();
    // Sends every alien of the pack back to its pool and spawns the pack again from slot 0.
    void Recovery();
    // The aliens by slot.
    std::vector<AlienEnemyAI*> aliens() const;
    // The start point per slot.
    const std::vector<engine::Ref<engine::Transform>>& alienStartPoint() const { return startPoints; }
    // True while the player castle is inside the volume.
    bool CastleInside() const { return !inside.empty(); }

protected:
    PoolableType MemberKind() const override { return typeObject; }
    std::string PointName() const override { return "Alien"; }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Forget(const engine::Collider* gone);

    std::vector<engine::Ref<engine::Collider>> inside;
};

}  // namespace game
