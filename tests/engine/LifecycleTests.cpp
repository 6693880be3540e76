#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

// Records every hook it receives as "<label>:<hook>".
class Recorder : public Behaviour {
public:
    std::string label = "r";
    int updates = 0;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override {
        g_calls.push_back(label + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(label + ":OnEnable"); }
    void Start() override {
        g_calls.push_back(label + ":Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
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

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::testing::World world;
};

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
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_EQ(go->name, "Tree(Clone)");
    g_calls.clear();
    world.Frame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"root:Start", "child:Start", "root:FixedUpdate", "child:FixedUpdate",
                                        "root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildIsAwokenAtFirstActivation) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab(false));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root:Awake", "root:OnEnable"}));
    world.Frame();
    g_calls.clear();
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
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"child:OnDisable", "root:OnDisable", "root:OnEnable", "child:OnEnable"}));
    go->SetActive(true);
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(LifecycleTest, StartWaitsForEnableAndRunsOnce) {
    GameObject* go = world.Create("Obj");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    world.Frames(2);
    EXPECT_FALSE(r->started());
    r->SetEnabled(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    world.Frames(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Start"), 1);
    EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* go = world.Create("Spawner");
    auto* spawner = go->AddComponent<Recorder>();
    Recorder* spawned = nullptr;
    spawner->onUpdate = [&](Recorder& self) {
        if (spawned) return;
        spawned = world.Create("Spawned")->AddComponent<Recorder>();
        spawned->label = "s";
    };
    world.Frame();
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(spawned->started());
    EXPECT_EQ(spawned->updates, 0);
    world.Frame();
    EXPECT_TRUE(spawned->started());
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredIdempotentAndRecursive) {
    GameObject* go = world.engine().Instantiate(TwoLevelPrefab());
    Ref<GameObject> root(go);
    Ref<Recorder> childRec(go->transform()->GetChild(0)->GetComponent<Recorder>());
    world.Frame();
    g_calls.clear();
    Destroy(go);
    Destroy(go);
    EXPECT_TRUE(root);
    EXPECT_TRUE(g_calls.empty());
    world.Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(childRec);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "root:OnDestroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child:OnDestroy"), 1);
    const auto disable = std::find(g_calls.begin(), g_calls.end(), "root:OnDisable");
    const auto destroy = std::find(g_calls.begin(), g_calls.end(), "root:OnDestroy");
    EXPECT_LT(disable, destroy);
    EXPECT_EQ(world.engine().scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyOfInactiveObjectSkipsOnDisable) {
    GameObject* go = world.Create("Obj");
    go->AddComponent<Recorder>();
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
    a->AddComponent<Recorder>()->onDestroy = [b](Recorder&) { Destroy(b); };
    Destroy(a);
    world.Frame();
    EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = world.Create("Obj");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    world.Frames(4);
    EXPECT_TRUE(ref);
    world.Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PrototypeIsInertAndSharedByCopies) {
    Prefab prefab = TwoLevelPrefab();
    Prefab copy = prefab;
    GameObject* proto = copy.Prototype();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(prefab.Prototype(), proto);
    EXPECT_TRUE(proto->isPrototype());
    world.Frames(3);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(copy.PrototypeComponent<Recorder>()->label, "root");
    EXPECT_EQ(world.engine().scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, EmptyPrefabIsAnErrorNotACrash) {
    EXPECT_EQ(Instantiate(Prefab()), nullptr);
    EXPECT_TRUE(world.Logged(LogType::Error, "template is empty"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    engine::testing::World slow({.frameTime = 0.01f});
    g_calls.clear();
    slow.Create("Obj")->AddComponent<Recorder>();
    slow.Frames(4);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:FixedUpdate"), 2);
    Time::SetTimeScale(0.f);
    slow.Frames(10);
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
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(child->transform()->position().z, 5.f, 1e-4f);
    EXPECT_NEAR(child->transform()->localPosition().x, -5.f, 1e-4f);  // +90 about y maps local -x to world +z
    EXPECT_EQ(parent->transform()->Find("C"), child->transform());
    child->transform()->SetParent(parent->transform(), true);
    parent->transform()->SetParent(child->transform());  // a cycle is refused
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}
