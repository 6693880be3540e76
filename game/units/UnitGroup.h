#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/PendingSteps.h"
#include "game/core/pool/PoolableType.h"
#include "game/units/FormationType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UnitBase;

// What every unit group shares: once the pools are ready it takes its members from them, one per
// frame, each on its formation slot with its own start (and move) point, and binds each to its slot.
// Member i, start point i and move point i belong to slot i; a slot the pools could not fill holds
// no member.
class UnitGroup : public engine::Behaviour {
public:
    // Members to spawn.
    int groupSize = 5;
    // Slot layout.
    FormationType formationType = FormationType::VShape;
    // Slot spacing.
    float formationSpacing = 2.0f;
    // Forward offset of the first slot.
    float formationDepth = 3.0f;
    // Half-width of the square where members without a slot are put.
    float spawnRadius = 5.0f;
    // Editor preview colour.
    engine::Color formationPreviewColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Slot positions in world space (stored with the scene, or computed by the kind).
    std::vector<engine::Vector3> formationPositions;
    // Cancels the running spawn.
    std::shared_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    // Distance at which a distance-driven group falls asleep.
    float deActivationRange = 45.0f;
    // Distance at which a distance-driven group wakes.
    float activationRange = 30.0f;
    // Period of the distance check, in real seconds.
    float checkInterval = 1.0f;
    // The group is awake.
    bool isActive = false;
    // The distance check.
    engine::TweenHandle checkTween;

    // The pools-ready handler: starts the spawn unless the group has members already.
    virtual void PoolIsInitialized();
    // Members by slot index; an entry is null where the pools gave none.
    const std::vector<engine::Ref<UnitBase>>& Members() const { return members; }
    // Start point per slot.
    const std::vector<engine::Ref<engine::Transform>>& StartPoints() const { return startPoints; }
    // Move point per slot (kinds whose members walk about a point of their own).
    const std::vector<engine::Ref<engine::Transform>>& MovePoints() const { return movePoints; }
    // Members alive and placed now.
    int LiveMembers() const;
    // The member of a slot while it is still this group's; null otherwise.
    UnitBase* MemberAt(int slot) const;
    // The pool kind of the members.
    PoolableType Kind() const { return MemberKind(); }
    // The members by slot as their own kind; an entry is null where a slot holds none of that kind.
    template <typename T>
    std::vector<T*> MembersAs() const {
        std::vector<T*> result;
        result.reserve(members.size());
        for (const auto& member : members) result.push_back(dynamic_cast<T*>(member.Get()));
        return result;
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The pool kind of the members.
    virtual PoolableType MemberKind() const = 0;
    // What the members' points are called: "Sheep" gives "StartSheep_0" and "MoveSheep_0".
    virtual std::string PointName() const = 0;
    // Whether members get a move point of their own.
    virtual bool MakesMovePoints() const { return true; }
    // Binds a fresh member to its slot.
    virtual void Bind(UnitBase* member, int slot) = 0;
    // Whether a member still holds its slot of this group.
    virtual bool Holds(const UnitBase* member, int slot) const = 0;
    // Runs when the spawn has placed every slot.
    virtual void SpawnFinished() {}
    // A slot the pools left empty; kinds that refill queue it.
    virtual void SlotLeftEmpty(int slot) { (void)slot; }
    // The check found the castle within activationRange while asleep.
    virtual void Wake() {}
    // The check found the castle at deActivationRange or beyond while awake.
    virtual void Sleep() {}

    // Cancels any running spawn and starts a new one from slot 0.
    void StartSpawn();
    // Sends the members this group still holds back to their pools and spawns every slot again.
    void RespawnAll();
    // Where slot i stands: its stored or computed position, else a random point near the group.
    engine::Vector3 SlotPosition(int slot) const;
    // Takes a member of the group's kind from the pools; null when they give none.
    UnitBase* TakeMember() const;
    // Slot i's start point (and move point), made once and placed on the slot.
    void PreparePoints(int slot);
    // Fills the stored slot positions from the group's formation settings, offset in world axes (what
    // the kinds that keep their slots with the scene do once, when the group is placed).
    void StoreFormation(const engine::Vector3& offset);
    // Starts the repeating distance check.
    void StartDistanceCheck();
    // One distance check.
    void CheckDistance();
    // Stops the distance check.
    void StopDistanceCheck();

    // The group's timers: none outlives the group or runs while it is switched off.
    PendingSteps steps;
    std::vector<engine::Ref<UnitBase>> members;
    std::vector<engine::Ref<engine::Transform>> startPoints;
    std::vector<engine::Ref<engine::Transform>> movePoints;

private:
    engine::Task<> Spawn(engine::CancellationToken token);
    engine::Ref<engine::Transform> MakePoint(const std::string& prefix, int slot);

    bool listening = false;
};

}  // namespace game
