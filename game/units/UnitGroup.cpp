/*
 * Fills a group's slots from the object pools and watches how far the castle is. The pools-ready
 * event leads to StartSpawn, whose coroutine prepares a slot's points, takes a member and binds
 * it, then waits a frame before the next slot. The index in members is the slot number throughout,
 * so empty slots are stored as null entries. The distance check is separate: it runs once
 * StartDistanceCheck is called and turns isActive changes into Wake and Sleep calls.
 */
#include "game/units/UnitGroup.h"

#include "engine/async/Async.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/units/CalculateFormationPositions.h"
#include "game/units/UnitBase.h"

namespace game {

void UnitGroup::Start() {
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance) {
        pools->PoolIsInitialized.Add(this, &UnitGroup::PoolIsInitialized);
        // Remembers that the handler was really added, so OnDestroy removes it only in that case.
        listening = true;
    }
}

void UnitGroup::OnDisable() {
    StopDistanceCheck();
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

void UnitGroup::OnDestroy() {
    StopDistanceCheck();
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    if (listening && ObjectPoolManager::Instance)
        ObjectPoolManager::Instance->PoolIsInitialized.Remove(this, &UnitGroup::PoolIsInitialized);
    listening = false;
}

void UnitGroup::PoolIsInitialized() {
    // A repeated ready event must not refill a group that already has entries, even if they are
    // null.
    if (!members.empty()) return;
    StartSpawn();
}

void UnitGroup::StartSpawn() {
    // The old run must be cancelled before its source is replaced. It tests its own token before
    // each slot, so two runs never append to members together.
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    cancellationTokenSource = std::make_shared<engine::CancellationTokenSource>();
    Spawn(cancellationTokenSource->Token()).Forget(this);
}

void UnitGroup::RespawnAll() {
    // This has to come before StartSpawn, because Spawn clears the list. MemberAt skips units that
    // no longer belong to their slot, so one reused elsewhere is not switched off.
    for (size_t i = 0; i < members.size(); ++i)
        if (UnitBase* member = MemberAt(int(i))) member->gameObject()->SetActive(false);
    StartSpawn();
}

engine::Task<> UnitGroup::Spawn(engine::CancellationToken token) {
    members.clear();
    for (int slot = 0; slot < groupSize; ++slot) {
        if (token.IsCancellationRequested()) co_return;
        PreparePoints(slot);
        UnitBase* member = TakeMember();
        // The entry is added even when it is null; skipping it would shift later members off their
        // slots.
        members.emplace_back(member);
        if (member)
            Bind(member, slot);
        else
            SlotLeftEmpty(slot);
        co_await engine::NextFrame(token);
    }
    // A cancel during the wait after the last slot must not be reported as a finished spawn.
    if (token.IsCancellationRequested()) co_return;
    SpawnFinished();
}

engine::Vector3 UnitGroup::SlotPosition(int slot) const {
    // With 3 stored positions and groupSize 5, slots 0 to 2 use them and slots 3 and 4 get a
    // random point, drawn anew at each call.
    if (slot >= 0 && size_t(slot) < formationPositions.size()) return formationPositions[size_t(slot)];
    const float x = engine::Random::Range(-spawnRadius, spawnRadius);
    const float z = engine::Random::Range(-spawnRadius, spawnRadius);
    return transform()->position() + engine::Vector3(x, 0.0f, z);
}

UnitBase* UnitGroup::TakeMember() const {
    ObjectPoolManager* pools = ObjectPoolManager::Instance;
    return pools ? pools->Get<UnitBase>(MemberKind()) : nullptr;
}

engine::Ref<engine::Transform> UnitGroup::MakePoint(const std::string& prefix, int slot) {
    engine::GameObject* point =
        engine::CreateGameObject(prefix + PointName() + "_" + std::to_string(slot), transform());
    return engine::Ref<engine::Transform>(point->transform());
}

void UnitGroup::PreparePoints(int slot) {
    const size_t i = size_t(slot);
    // A respawn places slot i on the points made for it the first time, so refills and respawns agree.
    if (startPoints.size() <= i) startPoints.resize(i + 1);
    if (!startPoints[i]) startPoints[i] = MakePoint("Start", slot);
    startPoints[i]->SetPosition(SlotPosition(slot));
    if (!MakesMovePoints()) return;
    if (movePoints.size() <= i) movePoints.resize(i + 1);
    // Unlike the start point, a move point is placed only when it is made, so a respawn leaves it
    // where it was.
    if (!movePoints[i]) {
        movePoints[i] = MakePoint("Move", slot);
        movePoints[i]->SetPosition(engine::Vec3Zero);
    }
}

int UnitGroup::LiveMembers() const {
    int live = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const UnitBase* m = members[i].Get();
        // The bool adds 1 when all tests pass. Holds comes early because a pooled unit may be
        // alive and active but serving another slot.
        live += m && Holds(m, int(i)) && !m->IsDead() && !m->IsEat() && m->gameObject()->activeInHierarchy();
    }
    return live;
}

UnitBase* UnitGroup::MemberAt(int slot) const {
    if (slot < 0 || size_t(slot) >= members.size()) return nullptr;
    UnitBase* member = members[size_t(slot)].Get();
    return member && Holds(member, slot) ? member : nullptr;
}

void UnitGroup::StoreFormation(const engine::Vector3& offset) {
    formationPositions = CalculateFormationPositions::Calculate(formationType, groupSize, spawnRadius, transform(),
                                                                formationSpacing, formationDepth, offset);
}

void UnitGroup::StartDistanceCheck() {
    // Killing the previous check first keeps repeated calls from stacking several checks.
    checkTween.Kill();
    checkTween = steps.Keep(this, engine::Tween::DelayedCall(
                                      checkInterval, [this] { CheckDistance(); }, true)
                                      .SetLoops(-1));
}

void UnitGroup::StopDistanceCheck() {
    checkTween.Kill();
    checkTween = {};
}

void UnitGroup::CheckDistance() {
    const engine::Transform* target = UnitBase::Target();
    // Without a castle the group keeps its present state, awake or asleep.
    if (!target) return;
    const float d = engine::Distance(transform()->position(), target->position());
    // The gap between the ranges stops flicker. With 30 and 45, a castle at 29 wakes the group, at
    // 40 it stays awake, at 45 it falls asleep, and back at 40 it stays asleep. Keep
    // deActivationRange the larger one, or a single check could wake the group and put it to sleep
    // again.
    if (d <= activationRange && !isActive) {
        isActive = true;
        Wake();
    }
    if (d >= deActivationRange && isActive) {
        isActive = false;
        Sleep();
    }
}

}  // namespace game
