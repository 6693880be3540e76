/*
 * Exercises the object pools through a manager: building them in batches over several frames,
 * handing objects out, taking them back when they are switched off, and coping with objects
 * destroyed from outside. A small pooled class records each creation in a global list, from which
 * the tests read the frame and the loading progress. Timing is central to the whole suite: new and
 * returned objects enter the idle queue a frame later and not at once, so the tests step the world
 * between actions. The queue and the active set hold instance ids, while the members map leads
 * from an id to its object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Slider.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/pool/PooledBehaviour.h"

namespace {

using game::IPoolable;
using game::ObjectPoolManager;
using game::PoolableType;
using game::PoolConfig;
using game::PoolData;

// What a pooled object saw when it was created.
struct Creation {
    PoolableType type;
    int frame;
    // Slider value at the moment of creation, or -1 when the test uses no slider.
    float slider;
};
// Global because Awake has no path to the running test. It keeps growing across tests unless SetUp
// clears it.
std::vector<Creation> g_creations;
// Not owned: the slider belongs to the world of one test, so SetUp must reset the pointer before
// the next test creates objects.
engine::Slider* g_slider = nullptr;

// The smallest pooled object: gives itself back when switched off.
class Poolable : public game::PooledBehaviour<PoolableType::Gold> {
protected:
    // Relies on Awake running after the prefab's builder, which assigns poolType following
    // AddComponent. Otherwise the recorded type would be the one from before that assignment.
    void Awake() override {
        g_creations.push_back({poolType, engine::Time::frameCount(), g_slider ? g_slider->value() : -1.f});
    }
};

// A pooled kind of another class, for the typed Get.
class OtherPoolable : public Poolable {};

// The type is captured by value because the builder runs later, when this function's parameter is
// gone.
engine::Prefab PoolablePrefab(PoolableType type) {
    return engine::Prefab("Item", [type](engine::GameObject& root) { root.AddComponent<Poolable>()->poolType = type; });
}

// The defaults describe a pool that may grow, with room for 100 objects and ten creations a frame,
// so a test names just the values it is about.
PoolConfig Config(PoolableType type, int initialSize, int maxSize = 100, bool expandable = true, bool autoExpand = true,
                  int batchSize = 10) {
    PoolConfig c;
    c.type = type;
    c.prefab = PoolablePrefab(type);
    c.initialSize = initialSize;
    c.maxSize = maxSize;
    c.expandable = expandable;
    c.autoExpand = autoExpand;
    c.batchSize = batchSize;
    return c;
}

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_creations.clear();
        g_slider = nullptr;
    }

    // Building starts on activation, so the configs must be in place before SetActive(true). A
    // small pool may already be complete when this returns.
    ObjectPoolManager* MakeManager(std::vector<PoolConfig> configs) {
        engine::GameObject* go = world.Create("Pools");
        go->SetActive(false);
        auto* manager = go->AddComponent<ObjectPoolManager>();
        manager->poolConfigs = std::move(configs);
        go->SetActive(true);
        return manager;
    }

    // Counts occurrences instead of testing presence, so that an object queued twice is noticed.
    // The object must also be an engine component, since its instance id is the key.
    static int CountIn(const PoolData& pool, const IPoolable* p) {
        const int id = dynamic_cast<const engine::Component*>(p)->GetInstanceID();
        return static_cast<int>(std::count(pool.Available.begin(), pool.Available.end(), id));
    }

    engine::testing::World world;
};

TEST_F(PoolTest, GetFailsWithItsReasonBeforeTheBuildAndForUnconfiguredKinds) {
    // Twenty objects at ten a frame cannot be finished during activation, so the Get below arrives
    // too early.
    auto* pools = MakeManager({Config(PoolableType::Gold, 20)});
    EXPECT_EQ(pools->Get(PoolableType::Gold), nullptr);
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "ObjectPoolManager не инициализирован!"));

    world.Frames(3);
    ASSERT_TRUE(pools->IsInitialized());
    EXPECT_EQ(pools->Get(PoolableType::Arrow), nullptr);
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "Пул для типа 'Arrow' не сконфигурирован!"));
    EXPECT_NE(pools->Get(PoolableType::Gold), nullptr);
}

TEST_F(PoolTest, NewObjectsQueueOneFrameAfterCreationAndAnObjectInUseIsNeverQueued) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 5)});
    // Five objects fit into one batch, so the build is complete at once, yet none of them is
    // queued until the next frame.
    ASSERT_TRUE(pools->IsInitialized());
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    EXPECT_TRUE(pool.Available.empty());

    IPoolable* early = pools->Get(PoolableType::Gold);
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->GameObject()->activeSelf());
    // The queue was still empty, so Get created a sixth object and handed it out directly.
    EXPECT_EQ(pool.TotalCreated, 6);

    world.Frame();
    // Five and not six: the object already in use is passed over when the new ones are queued.
    EXPECT_EQ(pool.Available.size(), 5u);
    EXPECT_EQ(CountIn(pool, early), 0);
    EXPECT_TRUE(early->GameObject()->activeSelf());
}

struct ExpansionCase {
    const char* name;
    int initialSize, maxSize;
    bool expandable, autoExpand;
    int gets;
    // Whether the last of the Get calls returned an object; the earlier results are not checked.
    bool lastGiven;
    int totalCreated;
};

TEST_F(PoolTest, ExpansionRules) {
    // A Get served from the queue also creates a replacement, whatever the two flags say. With one
    // initial object, the first Get raises the total to 2. The second finds the queue empty,
    // because the replacement is not queued yet, so it creates a third under autoExpand and fails
    // when both flags are off. autoExpand needs an object in use, which is why the first row gives
    // nothing.
    const ExpansionCase cases[] = {
        {"fixed pool, nothing in use", 0, 100, false, true, 1, false, 0},
        {"fixed pool grows while one is in use", 1, 100, false, true, 2, true, 3},
        {"neither rule", 1, 100, false, false, 2, false, 2},
        {"expandable, empty pool", 0, 100, true, false, 1, true, 1},
        {"creation limit", 2, 2, true, true, 3, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own world, so pools and objects of one row cannot affect the next.
        engine::testing::World w;
        engine::GameObject* go = w.Create("Pools");
        go->SetActive(false);
        auto* pools = go->AddComponent<ObjectPoolManager>();
        pools->poolConfigs = {Config(PoolableType::Mine, c.initialSize, c.maxSize, c.expandable, c.autoExpand)};
        go->SetActive(true);
        w.Frame();
        IPoolable* last = nullptr;
        // The calls share one frame on purpose. A frame in between would queue the replacements
        // and change the totals.
        for (int i = 0; i < c.gets; ++i) last = pools->Get(PoolableType::Mine);
        EXPECT_EQ(last != nullptr, c.lastGiven);
        EXPECT_EQ(pools->Pool(PoolableType::Mine)->TotalCreated, c.totalCreated);
        if (!c.lastGiven) {
            EXPECT_TRUE(w.Logged(engine::LogType::Log, "poolable == null"));
        }
    }
}

TEST_F(PoolTest, AtTheLimitEveryTopUpWarns) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 2, 2)});
    world.Frame();
    // Clears what the build logged, so the warning below can come only from the Get.
    engine::Debug::ClearCaptured();
    // One more object is idle, so this Get does not need to grow the pool. The warning comes from
    // the replacement it tries to create when 2 of 2 exist.
    pools->Get(PoolableType::Gold);
    EXPECT_TRUE(world.Logged(engine::LogType::Warning, "Достигнут максимальный размер пула: Gold"));
}

TEST_F(PoolTest, SwitchedOffOnAndOffInOneFrameItIsQueuedOnce) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 3)});
    world.Frame();
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    IPoolable* item = pools->Get(PoolableType::Gold);
    world.Frame();

    // Two switch-offs in one frame could start two returns, and both would find the object
    // inactive when they finish.
    item->GameObject()->SetActive(false);
    item->GameObject()->SetActive(true);
    item->GameObject()->SetActive(false);
    EXPECT_EQ(CountIn(pool, item), 0) << "queued in the frame it was switched off";
    world.Frames(2);
    EXPECT_EQ(CountIn(pool, item), 1);
    EXPECT_EQ(pool.Active.size(), 0u);

    // A set drops repeats, so an object queued twice would leave it smaller than the number of
    // calls.
    std::set<IPoolable*> handedOut;
    // Read once before the loop, because each Get shortens the queue. Replacements created
    // meanwhile wait for the next frame and are not among these.
    const size_t idle = pool.Available.size();
    for (size_t i = 0; i < idle; ++i) handedOut.insert(pools->Get(PoolableType::Gold));
    EXPECT_EQ(handedOut.size(), idle) << "one object handed out twice";
}

TEST_F(PoolTest, SwitchedBackOnBeforeTheFrameEndsItStaysInUse) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 3)});
    world.Frame();
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    IPoolable* item = pools->Get(PoolableType::Gold);
    world.Frame();
    // This starts a return, but the next line makes it outdated. The pool has to look at the
    // object's state again when the frame has passed, or it would queue an object that is in use.
    item->GameObject()->SetActive(false);
    item->GameObject()->SetActive(true);
    world.Frames(2);
    EXPECT_EQ(CountIn(pool, item), 0);
    EXPECT_EQ(pool.Active.count(dynamic_cast<engine::Component*>(item)->GetInstanceID()), 1u);
}

TEST_F(PoolTest, ObjectsDestroyedFromOutsideLeaveThePoolAndFreeTheirPlace) {
    // The limit equals the initial size, so new objects can appear below only if the destroyed
    // ones stop counting.
    auto* pools = MakeManager({Config(PoolableType::Gold, 2, 2)});
    world.Frame();
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    IPoolable* inUse = pools->Get(PoolableType::Gold);
    world.Frame();
    // At the limit no replacement was made, so exactly one idle object is left to destroy.
    ASSERT_EQ(pool.Available.size(), 1u);
    engine::Ref<engine::GameObject> idleObject(
        pools->Pool(PoolableType::Gold)->members.at(pool.Available.front()).poolable->GameObject());
    engine::Destroy(inUse->GameObject());
    engine::Destroy(idleObject.Get());
    world.Frame();

    // Both original objects are gone. A stale id served from the queue would fail the IsAlive
    // check below, and a limit that still counted the dead would make these calls return null.
    IPoolable* first = pools->Get(PoolableType::Gold);
    IPoolable* second = pools->Get(PoolableType::Gold);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (IPoolable* p : {first, second}) {
        EXPECT_TRUE(p->GameObject()->IsAlive());
        EXPECT_TRUE(p->GameObject()->activeSelf());
    }
    EXPECT_EQ(pool.Active.size(), 2u);
    EXPECT_EQ(pool.LiveCount(), 2);
}

TEST_F(PoolTest, DestroyedWhileOnItsWayBackItIsNotQueued) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 2)});
    world.Frame();
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    IPoolable* item = pools->Get(PoolableType::Gold);
    // The id is taken now because the object must not be touched once it is destroyed.
    const int id = dynamic_cast<engine::Component*>(item)->GetInstanceID();
    item->GameObject()->SetActive(false);
    // The return begun by the line above is still pending at this point, so the pool meets a dead
    // object when it completes.
    engine::Destroy(item->GameObject());
    world.Frames(2);
    // Empties the queue to show that the id does not come up. The pool may grow to 100 objects, so
    // Get would go on succeeding for long; the break stops after five are in use.
    for (IPoolable* p = pools->Get(PoolableType::Gold); p; p = pools->Get(PoolableType::Gold)) {
        ASSERT_NE(dynamic_cast<engine::Component*>(p)->GetInstanceID(), id);
        if (pool.Active.size() > 4) break;
    }
    EXPECT_EQ(std::count(pool.Available.begin(), pool.Available.end(), id), 0);
    EXPECT_EQ(pool.members.count(id), 0u);
}

TEST_F(PoolTest, AnObjectThePoolDidNotCreateIsNeverTakenIn) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 2)});
    world.Frame();
    engine::GameObject* placed = world.Create("Placed");
    // The object has the right class for a Gold pool but was not created by it. Membership
    // decides, not the type.
    placed->AddComponent<Poolable>();
    placed->SetActive(false);
    world.Frames(2);
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    EXPECT_EQ(pool.Available.size(), 2u);
    // It also keeps its place in the scene, without a parent.
    EXPECT_EQ(placed->transform()->parent(), nullptr);
}

TEST_F(PoolTest, PositionOverloadsLeaveTheObjectWhereItWasAndParentKeepsWorldPosition) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 3)});
    world.Frame();
    PoolData& pool = *pools->Pool(PoolableType::Gold);
    // Get serves the front of the queue, so this is the object the next call will return.
    IPoolable* next = pool.members.at(pool.Available.front()).poolable;
    next->Transform()->SetPosition({1, 2, 3});
    engine::GameObject* holder = world.Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});

    // The requested position of 50, 50, 50 has no effect. The object keeps its world position
    // under the new parent, so with the holder at x = 10 its local x becomes 1 - 10 = -9.
    IPoolable* got = pools->Get(PoolableType::Gold, {50, 50, 50}, engine::Quaternion(1, 0, 0, 0), holder->transform());
    ASSERT_EQ(got, next);
    EXPECT_EQ(got->Transform()->parent(), holder->transform());
    EXPECT_NEAR(got->Transform()->position().x, 1.f, 1e-5f);
    EXPECT_NEAR(got->Transform()->position().y, 2.f, 1e-5f);
    EXPECT_NEAR(got->Transform()->position().z, 3.f, 1e-5f);

    IPoolable* plain = pool.members.at(pool.Available.front()).poolable;
    plain->Transform()->SetPosition({4, 5, 6});
    ASSERT_EQ(pools->Get(PoolableType::Gold, {50, 50, 50}, engine::Quaternion(1, 0, 0, 0)), plain);
    EXPECT_NEAR(plain->Transform()->position().x, 4.f, 1e-5f);
}

TEST_F(PoolTest, TypedGetOfTheWrongTypeGivesNoneAndSwitchesNothingOn) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 3)});
    world.Frame();
    // The pooled objects are Poolable, the base of the requested class, so the cast fails. The
    // object must then stay idle: the counts below show that nothing left the queue or became
    // active.
    EXPECT_EQ(pools->Get<OtherPoolable>(PoolableType::Gold), nullptr);
    EXPECT_EQ(pools->Pool(PoolableType::Gold)->Active.size(), 0u);
    EXPECT_EQ(pools->Pool(PoolableType::Gold)->Available.size(), 3u);
    EXPECT_NE(pools->Get<Poolable>(PoolableType::Gold), nullptr);
}

TEST_F(PoolTest, PoolsBuildThreeAtATimeWithAFrameBetweenGroups) {
    engine::GameObject* loading = world.Create("Loading");
    engine::GameObject* start = world.Create("Start");
    // Starts hidden, so that its activation at the end of loading can be seen.
    start->SetActive(false);
    engine::GameObject* sliderObject = world.Create("Slider");
    g_slider = sliderObject->AddComponent<engine::Slider>();

    engine::GameObject* go = world.Create("Pools");
    go->SetActive(false);
    auto* pools = go->AddComponent<ObjectPoolManager>();
    const PoolableType kinds[] = {PoolableType::Gold, PoolableType::Arrow, PoolableType::Mine, PoolableType::Sheep,
                                  PoolableType::Peasant};
    for (PoolableType k : kinds) pools->poolConfigs.push_back(Config(k, 20));
    pools->_loadingScreen = loading->transform();
    pools->_startScreen = start->transform();
    pools->_loadingSlider = g_slider;
    int raised = 0;
    pools->PoolIsInitialized.Add([&] { ++raised; });
    go->SetActive(true);

    EXPECT_TRUE(loading->activeSelf());
    // The slider's range is the number of configured pools, not of objects.
    EXPECT_FLOAT_EQ(g_slider->maxValue(), 5.f);
    // The bound makes a build that never ends fail at the assertion below instead of hanging.
    for (int i = 0; i < 10 && !pools->IsInitialized(); ++i) world.Frame();
    ASSERT_TRUE(pools->IsInitialized());

    // Collects the distinct frames in which objects of a kind were created. Equal sets mean that
    // two kinds were built side by side.
    auto framesOf = [](PoolableType k) {
        std::set<int> frames;
        for (const auto& c : g_creations)
            if (c.type == k) frames.insert(c.frame);
        return frames;
    };
    const std::set<int> first = framesOf(PoolableType::Gold);
    EXPECT_EQ(framesOf(PoolableType::Arrow), first);
    EXPECT_EQ(framesOf(PoolableType::Mine), first);
    const std::set<int> second = framesOf(PoolableType::Sheep);
    EXPECT_EQ(framesOf(PoolableType::Peasant), second);
    ASSERT_EQ(first.size(), 2u) << "twenty objects at ten a frame";
    ASSERT_FALSE(second.empty());
    // If the first group ended in frame n, the second may not begin before n + 2, which leaves
    // frame n + 1 free.
    EXPECT_GT(*second.begin(), *first.rbegin() + 1) << "no frame between the groups";

    for (const auto& c : g_creations) {
        const bool secondGroup = c.type == PoolableType::Sheep || c.type == PoolableType::Peasant;
        // Progress moves by whole groups: 0 while the first three pools are built, 3 during the
        // last two, and 5 at the end.
        EXPECT_FLOAT_EQ(c.slider, secondGroup ? 3.f : 0.f);
    }
    EXPECT_FLOAT_EQ(g_slider->value(), 5.f);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(world.Logged(engine::LogType::Log, "Инициализировано 5 пулов объектов"));

    int late = 0;
    // The event is not replayed, so a listener added after the build hears nothing and must ask
    // IsInitialized instead.
    pools->PoolIsInitialized.Add([&] { ++late; });
    world.Frames(3);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(PoolTest, BrokenEntriesLogTheirErrorStayUnconfiguredAndStillCount) {
    PoolConfig noTemplate;
    noTemplate.type = PoolableType::Mine;
    PoolConfig notPoolable;
    notPoolable.type = PoolableType::Arrow;
    // The builder adds no component, so the result has nothing that implements IPoolable.
    notPoolable.prefab = engine::Prefab("Rock", [](engine::GameObject&) {});
    auto* pools = MakeManager({noTemplate, notPoolable, Config(PoolableType::Gold, 1)});
    world.Frames(2);
    // The two broken entries still count as processed; otherwise the build would wait for them
    // forever.
    ASSERT_TRUE(pools->IsInitialized());
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "Не указан префаб для типа: Mine"));
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "Префаб Rock не реализует IPoolable!"));
    EXPECT_EQ(pools->Get(PoolableType::Arrow), nullptr);
    EXPECT_TRUE(world.Logged(engine::LogType::Error, "Пул для типа 'Arrow' не сконфигурирован!"));
    EXPECT_NE(pools->Get(PoolableType::Gold), nullptr);
}

TEST_F(PoolTest, ABatchSizeOfZeroStillBuildsOneObjectPerFrame) {
    // The last argument is the batch size. Zero acts as one, so three objects take three separate
    // frames.
    auto* pools = MakeManager({Config(PoolableType::Gold, 3, 100, true, true, 0)});
    for (int i = 0; i < 6 && !pools->IsInitialized(); ++i) world.Frame();
    ASSERT_TRUE(pools->IsInitialized());
    std::set<int> frames;
    for (const auto& c : g_creations) frames.insert(c.frame);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(PoolTest, GetMultipleAsyncWaitsAFrameAfterEveryTenth) {
    auto* pools = MakeManager({Config(PoolableType::Gold, 30)});
    for (int i = 0; i < 6 && !pools->IsInitialized(); ++i) world.Frame();
    // One more frame lets the last batch enter the queue, so that idle objects are there for the
    // request.
    world.Frame();
    // Twelve is one full group of ten plus two, so the task has to pause once and cannot finish
    // within this call.
    auto task = pools->GetMultipleAsync(PoolableType::Gold, 12, {});
    EXPECT_FALSE(task.IsCompleted());
    world.Frame();
    EXPECT_FALSE(task.IsCompleted());
    world.Frame();
    ASSERT_TRUE(task.IsSucceeded());
    const auto& items = task.Result();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(std::set<IPoolable*>(items.begin(), items.end()).size(), 12u);
}

}  // namespace
