/*
 * Builds pools of reusable objects over several frames, hands objects out and takes them back once
 * they are switched off. A slot goes from Switching to Idle to InUse, and its id sits in the
 * Available queue while it rests. Giving back has two stages: Return merely queues a request, and
 * a pass on the next frame checks that the object is still off before making it idle. New objects
 * enter the queue by the same route, so creation and reuse share one path.
 */
#include "game/core/pool/ObjectPoolManager.h"

#include <algorithm>

#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace game {

ENGINE_STATIC_RESET(ObjectPoolManager::Instance);

namespace {

// IPoolable is not related to Component by inheritance, so this cross-cast needs the run-time
// type. A null pointer or an object that is no component gives null, which callers test for.
engine::Component* AsComponent(IPoolable* poolable) { return dynamic_cast<engine::Component*>(poolable); }

bool StillRunning() { return engine::Application::isPlaying() && !engine::Application::quitRequested(); }

}  // namespace

void ObjectPoolManager::Awake() {
    Instance = this;
    _transformCache = transform();
    InitializeAsync({}).Forget(this);
}

void ObjectPoolManager::OnDestroy() {
    // A later manager may have taken over Instance; destroying the earlier one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void ObjectPoolManager::ShowScreen(const engine::Ref<engine::Transform>& screen, bool show) {
    if (screen) screen->gameObject()->SetActive(show);
}

engine::Task<> ObjectPoolManager::InitializeAsync(engine::CancellationToken ct) {
    ShowScreen(_loadingScreen, true);
    if (_loadingSlider) {
        _loadingSlider->SetValue(0.f);
        _loadingSlider->SetMaxValue(static_cast<float>(poolConfigs.size()));
    }
    // A second build would recreate the pools under objects already handed out.
    if (_isInitialized || _buildStarted) co_return;
    _buildStarted = true;
    // BuildPool keeps a reference to its pool across frames, so this vector must not be resized
    // after this point while builds run.
    _pools.assign(static_cast<size_t>(_poolTypeCount), PoolData{});
    _finishedPools = 0;

    // The loop is suspended between groups; its own copy keeps the iteration valid if poolConfigs
    // changes meanwhile.
    const std::vector<PoolConfig> configs = poolConfigs;
    std::vector<engine::Task<>> group;
    for (const PoolConfig& config : configs) {
        if (ct.IsCancellationRequested()) co_return;
        engine::Task<> build = BuildAndCount(config, ct);
        build.Forget(this);
        group.push_back(build);
        // At most three pools are built at a time, with a frame between groups: seven
        // configurations run as 3, 3 and 1, and the last group is awaited after the loop.
        if (group.size() == 3) {
            co_await engine::WhenAll(group);
            group.clear();
            co_await engine::NextFrame();
        }
    }
    if (!group.empty()) co_await engine::WhenAll(group);
    if (ct.IsCancellationRequested()) co_return;

    // Set before the event so that listeners can already call Get, which refuses while this is
    // false.
    _isInitialized = true;
    ShowScreen(_loadingScreen, false);
    ShowScreen(_startScreen, true);
    PoolIsInitialized.Invoke();
    engine::Debug::Log(engine::Format("Инициализировано {0} пулов объектов", configs.size()));
}

engine::Task<> ObjectPoolManager::BuildAndCount(PoolConfig config, engine::CancellationToken ct) {
    co_await BuildPool(std::move(config), ct);
    // A configuration that BuildPool rejects also counts as finished, so the slider still reaches
    // its maximum.
    ++_finishedPools;
    if (_loadingSlider) _loadingSlider->SetValue(static_cast<float>(_finishedPools));
}

// The configuration is taken by value because the coroutine goes on using it after the caller has
// moved on. A rejected one leaves its pool without the initialised mark, and GetChecked then
// reports that type as not configured.
engine::Task<> ObjectPoolManager::BuildPool(PoolConfig config, engine::CancellationToken ct) {
    const int index = static_cast<int>(config.type);
    if (index < 0 || index >= _poolTypeCount) {
        engine::Debug::LogError(engine::Format("Не указан префаб для типа: {0}", config.type));
        co_return;
    }
    if (!config.prefab) {
        engine::Debug::LogError(engine::Format("Не указан префаб для типа: {0}", config.type));
        co_return;
    }
    if (!config.prefab.PrototypeComponent<IPoolable>()) {
        engine::Debug::LogError("Префаб " + config.prefab.name() + " не реализует IPoolable!");
        co_return;
    }
    PoolData& pool = _pools[static_cast<size_t>(index)];
    pool.Config = config;
    engine::GameObject* container =
        engine::CreateGameObject(engine::Format("Pool_{0}", config.type), _transformCache.Get());
    pool.Container = container->transform();

    // A batch of 0 would never yield; treat it as one object per frame.
    const int batch = std::max(1, config.batchSize);
    for (int created = 0; created < config.initialSize;) {
        CreateObject(config.type, pool);
        ++created;
        // With an initial size of 10 and a batch of 4, the build pauses after objects 4 and 8 and
        // ends with the last two without a further pause.
        if (created % batch == 0) {
            co_await engine::NextFrame();
            if (ct.IsCancellationRequested()) co_return;
        }
    }
    pool.IsInitialized = true;
}

// Makes one object and sends it through the return queue; it becomes idle a frame later unless the
// caller takes it straight away. Returns null at the size limit or when the template gives no
// usable component.
IPoolable* ObjectPoolManager::CreateObject(PoolableType type, PoolData& pool) {
    // The limit counts the objects the pool still holds, so ones destroyed from outside can be replaced.
    if (!pool.Config || pool.LiveCount() >= pool.Config->maxSize) {
        engine::Debug::LogWarning(engine::Format("Достигнут максимальный размер пула: {0}", type));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(pool.Config->prefab, pool.Container.Get());
    if (!go) return nullptr;
    IPoolable* poolable = go->GetComponent<IPoolable>();
    engine::Component* component = AsComponent(poolable);
    if (!component) {
        engine::Destroy(go);
        return nullptr;
    }
    // The slot has to exist before the object is switched off, because the disable hook leads to
    // Return, which ignores ids it cannot find. Switching also matters there, as Return skips idle
    // slots.
    PoolData::Slot& slot = pool.members[component->GetInstanceID()];
    slot.poolable = poolable;
    slot.ref = engine::Ref<engine::Component>(component);
    slot.state = PoolData::SlotState::Switching;
    go->SetActive(false);
    ++pool.TotalCreated;
    // A template that starts switched off never runs its disable hook here; queue it all the same.
    if (PoolData::Slot* s = pool.Find(component->GetInstanceID()); s && !s->returnPending) Return(poolable);
    return poolable;
}

// Takes from the front while returns are added at the back, so the object that has rested longest
// goes out first. Ids whose slot is gone or no longer idle are dropped on the way.
IPoolable* ObjectPoolManager::TakeIdle(PoolData& pool) {
    while (!pool.Available.empty()) {
        const int id = pool.Available.front();
        pool.Available.pop_front();
        PoolData::Slot* slot = pool.Find(id);
        if (slot && slot->state == PoolData::SlotState::Idle) return slot->poolable;
    }
    return nullptr;
}

bool ObjectPoolManager::CanExpandPool(int, PoolData& pool) {
    pool.Prune();
    if (!pool.Config) return false;
    // Objects just created and waiting for their first return are in neither collection, so this
    // can answer yes at the limit; the live count in CreateObject has the last word.
    return static_cast<int>(pool.Available.size() + pool.Active.size()) < pool.Config->maxSize;
}

PoolData* ObjectPoolManager::Pool(PoolableType type) {
    const auto index = static_cast<size_t>(type);
    // A negative type turns into a huge unsigned index and fails the same bound check. Before the
    // build starts the vector is empty, so the answer is null.
    return index < _pools.size() ? &_pools[index] : nullptr;
}

IPoolable* ObjectPoolManager::Get(PoolableType type) { return GetChecked(type, nullptr, nullptr); }

IPoolable* ObjectPoolManager::Get(PoolableType type, const engine::Vector3&, const engine::Quaternion&) {
    return GetChecked(type, nullptr, nullptr);
}

IPoolable* ObjectPoolManager::Get(PoolableType type, const engine::Vector3&, const engine::Quaternion&,
                                  engine::Transform* parent) {
    return GetChecked(type, parent, nullptr);
}

// The common path behind the Get overloads. The optional accept test looks at the template's
// component, so a request for the wrong type fails before an object is taken or created.
IPoolable* ObjectPoolManager::GetChecked(PoolableType type, engine::Transform* parent, bool (*accept)(IPoolable*)) {
    if (!_isInitialized) {
        engine::Debug::LogError("ObjectPoolManager не инициализирован!");
        return nullptr;
    }
    PoolData* pool = Pool(type);
    if (!pool || !pool->Config || !pool->IsInitialized) {
        engine::Debug::LogError(engine::Format("Пул для типа '{0}' не сконфигурирован!", type));
        return nullptr;
    }
    // Every object of a pool comes from one template, so one wrong-typed object means all are.
    if (accept) {
        IPoolable* sample = pool->Config->prefab.PrototypeComponent<IPoolable>();
        if (!sample || !accept(sample)) return nullptr;
    }
    // Destroyed objects are skipped as they come up and counted out whenever the pool must grow,
    // which keeps a take free of a walk over the whole pool.
    const PoolConfig& config = *pool->Config;
    IPoolable* poolable = TakeIdle(*pool);
    if (poolable) {
        // Tops the pool up ahead of need: taking one of two idle objects leaves one, so another is
        // made and will be ready next frame. Failing at the size limit does not affect the object
        // already taken.
        if (pool->Available.size() <= 1) CreateObject(type, *pool);
    } else {
        pool->Prune();
        // Either setting allows growth on an empty queue, autoExpand only when something is in
        // use. The new object is used at once, and its queued return is later discarded because
        // OnSpawn has switched it on.
        if ((config.expandable && CanExpandPool(static_cast<int>(type), *pool)) ||
            (config.autoExpand && !pool->Active.empty()))
            poolable = CreateObject(type, *pool);
    }
    if (!poolable) {
        engine::Debug::Log("poolable == null");
        return nullptr;
    }
    engine::Component* component = AsComponent(poolable);
    const int id = component->GetInstanceID();
    // Marked before OnSpawn: if the object switches itself off in there, Return must not see an
    // idle slot, or it would ignore the request and the object would never come back.
    if (PoolData::Slot* slot = pool->Find(id)) slot->state = PoolData::SlotState::InUse;
    pool->Active.insert(id);
    if (parent) poolable->Transform()->SetParent(parent, true);
    poolable->OnSpawn();
    return poolable;
}

// A negative count gives an empty list. Entries can be null where the pool could not supply an
// object, so the list keeps its length.
std::vector<IPoolable*> ObjectPoolManager::GetMultiple(PoolableType type, int count) {
    std::vector<IPoolable*> result(static_cast<size_t>(std::max(0, count)), nullptr);
    for (auto& item : result) item = Get(type);
    return result;
}

engine::Task<std::vector<IPoolable*>> ObjectPoolManager::GetMultipleAsync(PoolableType type, int count,
                                                                          engine::CancellationToken ct) {
    const size_t n = static_cast<size_t>(std::max(0, count));
    std::vector<IPoolable*> result(n, nullptr);
    std::vector<engine::Ref<engine::Component>> refs(n);
    // The manager can be destroyed while this waits; the reference is checked after each pause
    // before members are used again.
    engine::Ref<ObjectPoolManager> self(this);
    for (size_t i = 0; i < n; ++i) {
        result[i] = Get(type);
        refs[i] = engine::Ref<engine::Component>(AsComponent(result[i]));
        // Pauses after the 1st, 11th and 21st object and so on. A cancelled request keeps what it
        // has, with null for the rest.
        if (i % 10 == 0) {
            co_await engine::NextFrame();
            if (!self || ct.IsCancellationRequested()) break;
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (!refs[i]) result[i] = nullptr;
    co_return result;
}

void ObjectPoolManager::Return(IPoolable* poolable) {
    engine::Component* component = AsComponent(poolable);
    if (!component || !component->IsAlive()) return;
    PoolData* pool = Pool(poolable->PoolID());
    if (!pool) return;
    const int id = component->GetInstanceID();
    PoolData::Slot* slot = pool->Find(id);
    // An idle object is already in the queue; accepting it again would list its id twice and could
    // hand it to two users.
    if (!slot || slot->state == PoolData::SlotState::Idle) return;
    // Recorded even when a return is already waiting, since the pass uses the latest request to
    // decide whether to wait longer.
    slot->lastReturnFrame = engine::Time::frameCount();
    // Switched off, on and off again within a frame: the return already waiting covers it.
    if (slot->returnPending) return;
    slot->returnPending = true;
    _pendingReturns.push_back({poolable->PoolID(), id});
    // One pass serves the requests gathered so far, so many objects switched off together start a
    // single coroutine.
    if (!_returnsScheduled) {
        _returnsScheduled = true;
        ReturnPendingNextFrame().Forget(this);
    }
}

engine::Task<> ObjectPoolManager::ReturnPendingNextFrame() {
    co_await engine::NextFrame();
    // Cleared, and the list swapped out, before the loop, so a Return made during it goes to a
    // fresh list and can schedule its own pass.
    _returnsScheduled = false;
    std::vector<PendingReturn> due;
    due.swap(_pendingReturns);
    const int frame = engine::Time::frameCount();
    for (const PendingReturn& r : due) {
        PoolData* pool = Pool(r.type);
        PoolData::Slot* slot = pool ? pool->Find(r.id) : nullptr;
        if (!slot || slot->state == PoolData::SlotState::Idle) continue;
        // Asked again during the frame that just ended: it waits one more frame.
        if (slot->lastReturnFrame >= frame) {
            _pendingReturns.push_back(r);
            continue;
        }
        slot->returnPending = false;
        // During shutdown the request is dropped without moving objects between parents.
        if (!StillRunning()) continue;
        engine::GameObject* go = slot->poolable->GameObject();
        // Handed out again (or switched back on by its owner) meanwhile: it stays in use.
        if (!go || go->activeSelf()) continue;
        engine::Transform* t = slot->poolable->Transform();
        if (pool->Container && t->parent() != pool->Container.Get()) t->SetParent(pool->Container.Get(), true);
        // The id leaves Active only here, so an object waiting for its return still counts as
        // active. Becoming idle and joining the queue go together, because TakeIdle needs both.
        pool->Active.erase(r.id);
        slot->state = PoolData::SlotState::Idle;
        pool->Available.push_back(r.id);
    }
    // Covers requests put back by the loop. The flag check avoids a second pass when a Return
    // during the loop has already scheduled one.
    if (!_pendingReturns.empty() && !_returnsScheduled) {
        _returnsScheduled = true;
        ReturnPendingNextFrame().Forget(this);
    }
}

}  // namespace game
