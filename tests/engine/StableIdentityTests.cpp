#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StableIdentity.h"
#include "engine/testing/World.h"

namespace {

class Marker final : public engine::Behaviour {};
class Other final : public engine::Behaviour {};

// The same little scene each time: two roots of one name, a child path, and two markers on one object.
std::vector<int> BuildAndName(engine::testing::World& world, std::vector<int>* instanceIds = nullptr) {
    engine::GameObject* first = world.Create("Plant Spot");
    engine::GameObject* second = world.Create("Plant Spot");
    engine::GameObject* holder = world.Create("Field");
    engine::GameObject* leaf = holder->AddChild("Plant Spot");
    auto* a = first->AddComponent<Marker>();
    auto* b = second->AddComponent<Marker>();
    leaf->AddComponent<Other>();
    auto* c = leaf->AddComponent<Marker>();
    auto* d = leaf->AddComponent<Marker>();
    if (instanceIds) *instanceIds = {a->GetInstanceID(), b->GetInstanceID(), c->GetInstanceID(), d->GetInstanceID()};
    return {engine::StableIdentity(*a), engine::StableIdentity(*b), engine::StableIdentity(*c),
            engine::StableIdentity(*d), engine::StableIdentity(*leaf)};
}

// Built again in a later world (a later run), every object and component gets the number it had,
// though the instance ids have moved on; objects and components that differ by rank or place differ.
TEST(StableIdentity, TheSameSceneBuiltAgainNamesEveryComponentTheSame) {
    std::vector<int> firstIds, secondIds, firstInstances, secondInstances;
    {
        engine::testing::World world;
        firstIds = BuildAndName(world, &firstInstances);
    }
    {
        engine::testing::World world;
        world.Create("Made Elsewhere");
        world.engine().Find("Made Elsewhere")->AddChild("Plant Spot")->AddComponent<Marker>();
        secondIds = BuildAndName(world, &secondInstances);
    }
    EXPECT_EQ(firstIds, secondIds);
    EXPECT_NE(firstInstances, secondInstances);
    EXPECT_EQ(std::set<int>(firstIds.begin(), firstIds.end()).size(), firstIds.size());
    for (int id : firstIds) EXPECT_GE(id, 0);
}

}  // namespace
