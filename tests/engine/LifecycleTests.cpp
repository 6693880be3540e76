/*
 * Checks when the engine calls the hooks of a component and in what order, from creation through
 * frames to destruction, along with prefabs, transforms, references and lookups by type. Recorder
 * components append their hooks to one global list, which the fixture empties before a test; many
 * tests empty it again just before the step they examine, so the comparison covers that step
 * alone. Creation and activation call hooks at once, whereas Start, the updates and an ordinary
 * Destroy wait for world.Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// One list for all recorders, so the order between different objects can be compared as well.
std::vector<std::string> g_calls;

// Records every hook it receives as "<label>:<hook>".
class Recorder : public Behaviour {
public:
    std::string label = "r";
    int updates = 0;
    // Optional actions run inside the matching hook, which lets a test create or destroy objects
    // in the middle of an engine pass.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override {
        // Logged before the action runs, so that hooks set off by the action come after this
        // entry.
        g_calls.push_back(label + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(label + ":OnEnable"); }
    void Start() override {
        g_calls.push_back(label + ":Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        // Counted per component, so it keeps its value when a test empties g_calls.
        ++updates;
        g_calls.push_back(label + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { g_calls.push_back(label + ":FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(label + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ":OnDisable"); }
    void OnDestroy() override {
        g_calls.push_back(label + ":OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

// Per-frame hook counts; the classes below reach their hooks by different routes (an inherited
// override, a private one, a public one), each of which must still be ticked.
struct HookCounts {
    int fixed = 0, update = 0, late = 0;
    bool operator==(const HookCounts&) const = default;
};
class UpdatesOnly : public Behaviour {
public:
    // Must be set before the first frame, since Update writes through it without a check.
    HookCounts* n = nullptr;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        ++n->update;
        if (onUpdate) onUpdate();
    }
};
class InheritsUpdate final : public UpdatesOnly {};
class PrivateLate : public Behaviour {
public:
    HookCounts* n = nullptr;

private:
    void LateUpdate() override { ++n->late; }
};
class PublicFixed : public Behaviour {
public:
    HookCounts* n = nullptr;
    void FixedUpdate() override { ++n->fixed; }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives a test, so entries left by the previous one would otherwise spoil the
    // comparisons.
    void SetUp() override { g_calls.clear(); }
    engine::testing::World world;
};

// Builds a root with one child, both recording. The builder is done before Awake runs on an
// instance, which is why the labels are already in place for "root:Awake". With childActive false
// the child starts inactive and gets no hooks.
Prefab TwoLevelPrefab(bool childActive = true) {
    return Prefab("Tree", [childActive](GameObject& root) {
        root.AddComponent<Recorder>()->label = "root";
        GameObject* child = root.AddChild("Child");
        child->AddComponent<Recorder>()->label = "child";
        child->SetActive(childActive);
    });
}

}  // namespace

TEST_F(LifecycleTest, InstantiateAwakesAndEnablesBeforeReturningAndStartsLater) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab());
    // Awake and OnEnable run as a pair for the root before the child is touched; it is not all
    // Awakes first and then all OnEnables.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_EQ(go->name, "Tree(Clone)");
    g_calls.clear();
    world.Frame();
    // In a frame it is the other way round: one phase goes through all objects before the next
    // begins. Start comes before the first FixedUpdate.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"root:Start", "child:Start", "root:FixedUpdate", "child:FixedUpdate",
                                        "root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildIsAwokenAtFirstActivation) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab(false));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root:Awake", "root:OnEnable"}));
    world.Frame();
    g_calls.clear();
    // The child missed Awake at creation, so it gets it now, inside SetActive and without waiting
    // for a frame.
    go->transform()->GetChild(0)->gameObject()->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
}

TEST_F(LifecycleTest, SetActiveRunsHooksOnlyOnRealChanges) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab());
    GameObject* child = go->transform()->GetChild(0)->gameObject();
    world.Frame();
    g_calls.clear();
    child->SetActive(false);
    go->SetActive(false);    // child already inactive: only the root is told
    child->SetActive(true);  // parent inactive: nothing changes in the hierarchy
    EXPECT_FALSE(child->activeInHierarchy());
    go->SetActive(true);
    // The child is back under an inactive root when its own flag is set, so it is enabled only
    // with the root, and after it.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"child:OnDisable", "root:OnDisable", "root:OnEnable", "child:OnEnable"}));
    go->SetActive(true);
    // Activating an active object adds nothing to the four entries.
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(LifecycleTest, StartWaitsForEnableAndRunsOnce) {
    GameObject* go = world.Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    // Switched off before the first frame, so the two frames below pass without a Start.
    r->SetEnabled(false);
    world.Frames(2);
    EXPECT_FALSE(r->started());
    r->SetEnabled(true);
    // Going off and on between frames must not queue Start twice.
    r->SetEnabled(false);
    r->SetEnabled(true);
    world.Frames(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Start"), 1);
    // Four frames ran in all, but only the last two found the component enabled.
    EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* go = world.Create("Spawner");
    auto* spawner = go->AddComponent<Recorder>();
    Recorder* spawned = nullptr;
    spawner->onUpdate = [&](Recorder& self) {
        // Spawns a single object, although the spawner updates again in the second frame.
        if (spawned) return;
        spawned = world.Create("Spawned")->AddComponent<Recorder>();
        spawned->label = "s";
    };
    world.Frame();
    ASSERT_NE(spawned, nullptr);
    // The new object came into being during the update phase, so neither Start nor Update reaches
    // it in this frame.
    EXPECT_FALSE(spawned->started());
    EXPECT_EQ(spawned->updates, 0);
    world.Frame();
    EXPECT_TRUE(spawned->started());
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredIdempotentAndRecursive) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab());
    // Refs rather than plain pointers, because they can still be asked about the object after it
    // is gone.
    Ref<GameObject> root(go);
    Ref<Recorder> childRec(go->transform()->GetChild(0)->GetComponent<Recorder>());
    world.Frame();
    g_calls.clear();
    Destroy(go);
    // The second request for the same object must be harmless: OnDestroy is counted once below.
    Destroy(go);
    EXPECT_TRUE(root);
    // Destroy only marks the object; the hooks run and the Ref turns empty in the next frame.
    EXPECT_TRUE(g_calls.empty());
    world.Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(childRec);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "root:OnDestroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child:OnDestroy"), 1);
    const auto disable = std::find(g_calls.begin(), g_calls.end(), "root:OnDisable");
    const auto destroy = std::find(g_calls.begin(), g_calls.end(), "root:OnDestroy");
    // If OnDisable were missing, find would return the end of the list, which is not before
    // OnDestroy, so this also proves that it ran.
    EXPECT_LT(disable, destroy);
    EXPECT_EQ(world.engine().scene().ObjectCount(), 0u);
}

// Destroying a parent and, in the same frame, something under it (a child, a component, or a
// sibling from an OnDestroy hook) destroys each once and frees nothing twice.
TEST_F(LifecycleTest, DestroyingAParentAndWhatLiesUnderItInOneFrameDestroysEachOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject* root, GameObject* child)> destroy;
    };
    const Case cases[] = {
        {"parent, then child",
         [](GameObject* root, GameObject* child) {
             Destroy(root);
             Destroy(child);
         }},
        {"parent, then a child's component",
         [](GameObject* root, GameObject* child) {
             Destroy(root);
             Destroy(child->GetComponent<Recorder>());
         }},
        {"parent, whose OnDestroy destroys the child",
         [](GameObject* root, GameObject* child) {
             // Here the child is requested from inside the root's own destruction, while it is
             // already due to go with the root.
             root->GetComponent<Recorder>()->onDestroy = [child](Recorder&) { Destroy(child); };
             Destroy(root);
         }},
        {"child, then parent",
         [](GameObject* root, GameObject* child) {
             Destroy(child);
             Destroy(root);
         }},
    };
    // The cases share one world, so the object count of 0 also shows that no earlier case left
    // anything behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = world.engine().Instantiate(TwoLevelPrefab());
        GameObject* child = root->transform()->GetChild(0)->gameObject();
        // Lets Start and the first updates happen before the list is emptied, so the destruction
        // is that of a running object.
        world.Frame();
        g_calls.clear();
        c.destroy(root, child);
        world.Frame();
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "root:OnDestroy"), 1);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child:OnDestroy"), 1);
        EXPECT_EQ(world.engine().scene().ObjectCount(), 0u);
    }
}

TEST_F(LifecycleTest, DestroyOfInactiveObjectSkipsOnDisable) {
    GameObject* go = world.Create("Obj");
    go->AddComponent<Recorder>();
    // OnDisable runs here and is then cleared from the list, so destruction has only OnDestroy
    // left to call.
    go->SetActive(false);
    g_calls.clear();
    Destroy(go);
    world.Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyFromOnDestroyCompletesInTheSamePass) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B");
    Ref<GameObject> bRef(b);
    // B is requested while A is being destroyed, after the pass has begun. One frame must still
    // remove both, so requests added during the pass have to be picked up by it.
    a->AddComponent<Recorder>()->onDestroy = [b](Recorder&) { Destroy(b); };
    Destroy(a);
    world.Frame();
    EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = world.Create("Obj");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    // At 0.02 s a frame, four frames make 0.08 s, short of the 0.1 s delay, and six make 0.12 s,
    // past it. The fifth would land on the limit itself, where rounding decides.
    world.Frames(4);
    EXPECT_TRUE(ref);
    world.Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PrototypeIsInertAndSharedByCopies) {
    Prefab prefab = TwoLevelPrefab();
    // Copying a Prefab does not copy its template: both copies hand out the same prototype object.
    Prefab copy = prefab;
    GameObject* proto = copy.Prototype();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(prefab.Prototype(), proto);
    EXPECT_TRUE(proto->isPrototype());
    world.Frames(3);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(copy.PrototypeComponent<Recorder>()->label, "root");
    // The prototype is kept apart from the scene and is not counted in it.
    EXPECT_EQ(world.engine().scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, EmptyPrefabIsAnErrorNotACrash) {
    EXPECT_EQ(Instantiate(Prefab()), nullptr);
    EXPECT_TRUE(world.Logged(LogType::Error, "template is empty"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    // A second world with frames of 0.01 s, half the default, to show that fixed steps do not
    // simply follow the frames.
    engine::testing::World slow({.frameTime = 0.01f});
    g_calls.clear();
    slow.Create("Obj")->AddComponent<Recorder>();
    slow.Frames(4);
    // Four frames make 0.04 s of game time, enough for two fixed steps of 0.02 s.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:FixedUpdate"), 2);
    Time::SetTimeScale(0.f);
    slow.Frames(10);
    // At scale 0 no game time builds up, so ten more frames add no step, though the unscaled delta
    // stays at 0.01.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:FixedUpdate"), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.01f);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPoseOnReparent) {
    GameObject* parent = world.Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0)));
    GameObject* child = world.Create("C");
    child->transform()->SetPosition({10, 0, 5});
    // Passing true keeps the world pose, so the local position has to be worked out again from the
    // parent's position and rotation.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(child->transform()->position().z, 5.f, 1e-4f);
    EXPECT_NEAR(child->transform()->localPosition().x, -5.f, 1e-4f);  // +90 about y maps local -x to world +z
    EXPECT_EQ(parent->transform()->Find("C"), child->transform());
    // Setting the same parent again must change nothing.
    child->transform()->SetParent(parent->transform(), true);
    parent->transform()->SetParent(child->transform());  // a cycle is refused
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(LifecycleTest, BothInstantiateFormsTakeTheParentsLayerUnlessTheBuilderSetsOne) {
    GameObject* parent = world.Create("Parent");
    parent->SetLayer(5);
    const Prefab plain("Plain", [](GameObject&) {});
    // A layer set by the builder wins over the parent's layer, 5 here; the table checks this for
    // both ways of instantiating.
    const Prefab layered("Layered", [](GameObject& root) { root.SetLayer(3); });
    struct Case {
        const char* name;
        const Prefab* prefab;
        bool posed;
        int layer;
    };
    const Case cases[] = {
        {"parent only", &plain, false, 5},
        {"posed", &plain, true, 5},
        {"parent only, builder's layer", &layered, false, 3},
        {"posed, builder's layer", &layered, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = c.posed ? Instantiate(*c.prefab, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), parent->transform())
                                 : Instantiate(*c.prefab, parent->transform());
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->layer(), c.layer);
        EXPECT_EQ(go->transform()->parent(), parent->transform());
        if (c.posed) {
            EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
        }
    }
    // With neither a parent nor a builder's layer the result is 0.
    EXPECT_EQ(Instantiate(plain, Vector3(0), Quaternion(1, 0, 0, 0))->layer(), 0);
}

TEST_F(LifecycleTest, RefsAreEqualWhenTheyNameTheSameObjectDestroyedOrNot) {
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B");
    Ref<GameObject> refA(a), otherRefA(a), refB(b);
    // A Ref to a base type can be made from one to a derived type, and the two still compare
    // equal.
    Ref<Object> baseA(refA);
    EXPECT_TRUE(refA == otherRefA);
    EXPECT_TRUE(baseA == refA);
    EXPECT_FALSE(refA == refB);
    Destroy(a);
    Destroy(b);
    world.Frame();
    // Against nullptr a Ref asks whether the object is alive; against another Ref it asks whether
    // both name the same object. That is why refA and refB both equal nullptr here and yet differ
    // from each other.
    EXPECT_TRUE(refA == nullptr);
    EXPECT_TRUE(refB == nullptr);
    EXPECT_FALSE(refA == refB) << "two destroyed objects are still two objects";
    EXPECT_TRUE(refA == otherRefA);
    EXPECT_TRUE(baseA == refA);
    EXPECT_FALSE(refA == Ref<GameObject>()) << "a destroyed object is not no object";
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
}

TEST_F(LifecycleTest, EveryOverriddenHookTicksOnlyWhileEnabledAndActive) {
    HookCounts counts[4];
    GameObject* go = world.Create("Obj");
    std::vector<Behaviour*> all = {go->AddComponent<UpdatesOnly>(), go->AddComponent<InheritsUpdate>(),
                                   go->AddComponent<PrivateLate>(), go->AddComponent<PublicFixed>()};
    // The counters are attached before the first frame, since the hooks write through n unchecked.
    static_cast<UpdatesOnly*>(all[0])->n = &counts[0];
    static_cast<InheritsUpdate*>(all[1])->n = &counts[1];
    static_cast<PrivateLate*>(all[2])->n = &counts[2];
    static_cast<PublicFixed*>(all[3])->n = &counts[3];
    // The fields are fixed, update and late, in the order the components were added above.
    const HookCounts onePerFrame[4] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    // The number is the total since the start of the test, not since the last call, so repeating 3
    // means that nothing ticked in between.
    auto expectFrames = [&](int frames, const char* when) {
        for (int i = 0; i < 4; ++i) {
            const HookCounts& o = onePerFrame[i];
            EXPECT_EQ(counts[i], (HookCounts{o.fixed * frames, o.update * frames, o.late * frames}))
                << when << ", component " << i;
        }
    };
    world.Frames(3);
    expectFrames(3, "enabled");
    for (Behaviour* b : all) b->SetEnabled(false);
    world.Frames(2);
    expectFrames(3, "disabled");
    for (Behaviour* b : all) b->SetEnabled(true);
    go->SetActive(false);
    world.Frames(2);
    expectFrames(3, "inactive");
    go->SetActive(true);
    // All four components tick again in the first frame after activation, which brings the total
    // to 4.
    world.Frames(1);
    expectFrames(4, "active again");
}

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateSkipsTheDestroyedAndKeepsTheRest) {
    HookCounts a, b, c;
    auto* first = world.Create("A")->AddComponent<UpdatesOnly>();
    auto* second = world.Create("B")->AddComponent<UpdatesOnly>();
    auto* third = world.Create("C")->AddComponent<UpdatesOnly>();
    first->n = &a;
    second->n = &b;
    third->n = &c;
    // One ordinary frame first, so that all three have updated once and are being ticked when B is
    // destroyed.
    world.Frame();
    GameObject* victim = second->gameObject();
    first->onUpdate = [&] {
        // The exchange clears victim as it passes the pointer on, so the second frame does not
        // destroy the same object again.
        if (victim) DestroyImmediate(std::exchange(victim, nullptr));
    };
    world.Frames(2);
    EXPECT_EQ(a.update, 3);
    // B keeps its single update from the first frame, as A destroys it before its turn comes. C
    // still reaches 1 + 2 = 3, so removing B during the pass must not make the engine skip the one
    // after it.
    EXPECT_EQ(b.update, 1);
    EXPECT_EQ(c.update, 3);
}

namespace {
// A non-component interface, a base with two kinds below it, and a final kind.
struct Tagged {
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};
class Shape : public Behaviour {};
// Tagged is a second base, so a Tagged pointer into this object may hold a different address from
// the Round pointer. A lookup has to convert it properly, and the test compares it through
// static_cast.
class Round : public Shape, public Tagged {
public:
    int Tag() const override { return 1; }
};
class Square final : public Shape {};
}  // namespace

TEST_F(LifecycleTest, LookupsByTypeFindBasesInterfacesAndOnlyLiveComponents) {
    GameObject* a = world.Create("A");
    // B and Off both hang under A, so searches from A cover all three objects.
    GameObject* b = world.Create("B", a->transform());
    GameObject* off = world.Create("Off", a->transform());
    a->AddComponent<Square>();
    Round* round = b->AddComponent<Round>();
    off->AddComponent<Round>();
    off->SetActive(false);
    // Asked in this order, a lookup that remembered the answer for the first class it met would
    // give the wrong one for the next.
    EXPECT_EQ(a->GetComponent<Round>(), nullptr);
    EXPECT_EQ(b->GetComponent<Round>(), round);
    EXPECT_EQ(b->GetComponent<Square>(), nullptr);
    EXPECT_NE(a->GetComponent<Square>(), nullptr);
    EXPECT_EQ(a->GetComponents<Shape>().size(), 1u);
    EXPECT_EQ(b->GetComponent<Tagged>(), static_cast<Tagged*>(round));
    EXPECT_EQ(a->GetComponent<Tagged>(), nullptr);
    // The object asked is part of its own search: A's Square and B's Round make 2, and asking for
    // inactive ones as well adds Off's Round for 3.
    EXPECT_EQ(a->GetComponentsInChildren<Shape>().size(), 2u) << "the inactive child is left out";
    EXPECT_EQ(a->GetComponentsInChildren<Shape>(true).size(), 3u);
    EXPECT_EQ(a->GetComponentInChildren<Tagged>(), static_cast<Tagged*>(round));
    std::vector<Shape*> kept{nullptr, nullptr, nullptr};
    b->GetComponents(kept);
    EXPECT_EQ(kept, (std::vector<Shape*>{round})) << "the caller's list is emptied first";
    // Takes effect at once, so the lookups that follow need no frame in between and must not
    // return the destroyed component by either base.
    DestroyImmediate(round);
    EXPECT_EQ(b->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(b->GetComponent<Tagged>(), nullptr);
}
