#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/core/pool/IPoolable.h"
#include "game/core/pool/PoolConfig.h"
#include "game/core/pool/PoolData.h"
#include "game/core/pool/PoolableType.h"

namespace engine {
class Slider;
class Transform;
}  // namespace engine

namespace game {

// The scene's pools of everything spawned in numbers. Builds them at start-up three at a time
// behind the loading screen, hands objects out with Get and takes them back one frame after their
// owner switches them off.
class ObjectPoolManager : public engine::Behaviour {
public:
    // The manager of the scene (the last one created).
    inline static ObjectPoolManager* Instance = nullptr;

    // Shown while the pools are built.
    engine::Ref<engine::Transform> _loadingScreen;
    // Shown once they are built.
    engine::Ref<engine::Transform> _startScreen;
    // Counts finished pools.
    engine::Ref<engine::Slider> _loadingSlider;
    // Raised once, when every configured pool is built.
    engine::Event<> PoolIsInitialized;
    // One entry per pool, in build order.
    std::vector<PoolConfig> poolConfigs;

    // Builds every configured pool; started once from Awake.
    engine::Task<> InitializeAsync(engine::CancellationToken ct);

    // An object of the kind, switched on; null (with the logged reason) when the pool gives none.
    IPoolable* Get(PoolableType type);
    // As Get(type); position and rotation are not applied, the caller places the object.
    IPoolable* Get(PoolableType type, const engine::Vector3& position, const engine::Quaternion& rotation);
    // As Get(type), under the given parent (world position kept).
    IPoolable* Get(PoolableType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                   engine::Transform* parent);
    // An object of the kind as a T; null when the pool gives none or its objects are not T.
    template <typename T>
    T* Get(PoolableType type) {
        return dynamic_cast<T*>(GetChecked(type, nullptr, &IsA<T>));
    }
    // As Get<T>(type), under the given parent (world position kept); position and rotation unused.
    template <typename T>
    T* Get(PoolableType type, const engine::Vector3&, const engine::Quaternion&, engine::Transform* parent) {
        return dynamic_cast<T*>(GetChecked(type, parent, &IsA<T>));
    }
    // count results of Get(type); null where the pool gave none.
    std::vector<IPoolable*> GetMultiple(PoolableType type, int count);
    // The same over several frames: a frame's wait after items 0, 10, 20...; cancelled, it gives
    // what it has so far. Entries whose object was destroyed meanwhile read null.
    engine::Task<std::vector<IPoolable*>> GetMultipleAsync(PoolableType type, int count, engine::CancellationToken ct);
    // Takes an object back one frame later if it is still switched off then. Objects this manager
    // did not create are ignored.
    void Return(IPoolable* poolable);
    // True while the pool holds fewer than its maxSize idle and handed-out objects.
    bool CanExpandPool(int typeIndex, PoolData& pool);

    // Every configured pool is built.
    bool IsInitialized() const { return _isInitialized; }
    // The runtime state of one kind's pool (tests and debug views); null before the build starts.
    PoolData* Pool(PoolableType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <typename T>
    static bool IsA(IPoolable* poolable) {
        return dynamic_cast<T*>(poolable) != nullptr;
    }
    IPoolable* GetChecked(PoolableType type, engine::Transform* parent, bool (*accept)(IPoolable*));
    engine::Task<> BuildPool(PoolConfig config, engine::CancellationToken ct);
    engine::Task<> BuildAndCount(PoolConfig config, engine::CancellationToken ct);
    IPoolable* CreateObject(PoolableType type, PoolData& pool);
    IPoolable* TakeIdle(PoolData& pool);
    // Queues, one frame after their last return request, the objects still switched off then.
    engine::Task<> ReturnPendingNextFrame();
    void ShowScreen(const engine::Ref<engine::Transform>& screen, bool show);

    std::vector<PoolData> _pools;
    int _poolTypeCount = kPoolableTypeCount;
    engine::Ref<engine::Transform> _transformCache;
    bool _isInitialized = false;
    bool _buildStarted = false;
    int _finishedPools = 0;
    struct PendingReturn {
        PoolableType type;
        int id;
    };
    std::vector<PendingReturn> _pendingReturns;
    bool _returnsScheduled = false;
};

}  // namespace game
