/*
 * Checks how events call, remove and skip their handlers, including changes made while a raise is
 * running, and how numbered holes in a text are filled. Handlers append to one shared log, with a
 * sign or an offset that tells them apart, so a single vector comparison proves both which
 * handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/testing/World.h"

namespace {

// The log pointer must be set before an event reaches the listener, which MakeListener does. The
// two methods log opposite signs: 3 gives 3 from OnValue and -3 from OnOther.
class Listener : public engine::Behaviour {
public:
    std::vector<int>* log = nullptr;
    void OnValue(int v) { log->push_back(v); }
    void OnOther(int v) { log->push_back(-v); }
};

class EventTest : public ::testing::Test {
protected:
    engine::testing::World world;
    std::vector<int> log;
    Listener* MakeListener() {
        auto* l = world.Create("L")->AddComponent<Listener>();
        l->log = &log;
        return l;
    }
};

}  // namespace

TEST_F(EventTest, DuplicatesAreAllowedAndRemoveDropsTheLastEqual) {
    engine::Event<int> e;
    Listener* a = MakeListener();
    e.Add(a, &Listener::OnValue);
    e.Add(a, &Listener::OnOther);
    e.Add(a, &Listener::OnValue);
    e.Remove(a, &Listener::OnValue);
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<int>{3, -3}));
    e.Remove(a, &Listener::OnValue);
    e.Remove(a, &Listener::OnValue);  // absent: ignored
    log.clear();
    e.Invoke(4);
    EXPECT_EQ(log, (std::vector<int>{-4}));
}

TEST_F(EventTest, RaiseIteratesASnapshot) {
    engine::Event<int> e;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // raised, after the real token is stored.
    engine::Event<int>::Token second = 0;
    e.Add([&](int v) {
        log.push_back(v);
        e.Remove(second);
        e.Add([&](int w) { log.push_back(100 + w); });
    });
    second = e.Add([&](int v) { log.push_back(10 + v); });
    e.Invoke(1);
    // The removed handler still runs and the added one waits, as both changes came after the raise
    // began. The second raise shows them: 2, then 100 + 2.
    EXPECT_EQ(log, (std::vector<int>{1, 11}));
    log.clear();
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{2, 102}));
}

TEST_F(EventTest, ANestedRaiseSeesTheChangeWhileTheOuterKeepsItsSnapshotAndCopiesStayApart) {
    engine::Event<int> e;
    engine::Event<int>::Token b = 0;
    e.Add([&](int v) {
        log.push_back(v);
        // Without this return the nested raise would raise again without end.
        if (v != 1) return;
        e.Remove(b);
        e.Invoke(2);
    });
    b = e.Add([&](int v) { log.push_back(10 + v); });
    e.Invoke(1);
    // The nested raise no longer has b and logs just 2; the outer one then still calls b, giving
    // 11.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 11}));
    engine::Event<int> copy = e;
    copy.Add([&](int v) { log.push_back(100 + v); });
    log.clear();
    e.Invoke(3);
    copy.Invoke(4);
    EXPECT_EQ(log, (std::vector<int>{3, 4, 104}));
}

TEST_F(EventTest, HandlersOfDestroyedObjectsAreSkipped) {
    engine::Event<int> e;
    Listener* a = MakeListener();
    Listener* b = MakeListener();
    e.Add(a, &Listener::OnValue);
    e.Add(static_cast<const engine::Object*>(b), [&](int v) { log.push_back(1000 + v); });
    engine::Destroy(a->gameObject());
    engine::Destroy(b);
    // Destroy is deferred, so a frame must pass before the raise.
    world.Frame();
    e.Invoke(5);
    EXPECT_TRUE(log.empty());
    engine::Event<> empty;
    empty.Invoke();  // nothing to call: no effect
}

TEST_F(EventTest, EventListListenersAndRemoval) {
    engine::EventList<> list;
    int calls = 0;
    auto t = list.AddListener([&] { ++calls; });
    list.AddListener([&] { calls += 10; });
    list.Invoke();
    list.RemoveListener(t);
    list.Invoke();
    list.RemoveAllListeners();
    list.Invoke();
    // The three raises add 1 + 10, then 10, then nothing.
    EXPECT_EQ(calls, 21);
}

TEST(FormatTest, NumberedHoles) {
    struct Case {
        const char* pattern;
        std::string expected;
    };
    // Two arguments are passed, so {2} has no value and stays as written; doubled braces give
    // literal ones.
    const Case cases[] = {
        {"{0} Gold", "7 Gold"},     {"Нужно: {0}", "Нужно: 7"}, {"{1}_{0}", "x_7"},
        {"{2} stays", "{2} stays"}, {"{{0}}", "{0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Format(c.pattern, 7, "x"), c.expected) << c.pattern;
}
