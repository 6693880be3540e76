/*
 * Follows one fire mage module through a single scene: entities enter its burning list, fire
 * spreads from one to another, the list is cleaned out, and last the ring and the legendary choice
 * are checked. The burning steps share one list, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/modules/FireMageModule.h"
#include "tests/game/castle/modules/ModuleWorld.h"

namespace {

class Burnable : public game::BasicEntity {
public:
    void Mark(bool dying, bool eaten) {
        isDying = dying;
        isEat = eaten;
    }
};

Burnable* AddBurnable(moduletest::ModuleWorld& w, engine::Vector3 at) {
    engine::GameObject* go = w.world.Create("Burnable");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>();
    return go->AddComponent<Burnable>();
}

// The fire mage's books: each entity is listed once, fire spreads only to living neighbours within
// its radius, gone or finished entries drop out, and the fire ring is made once under the castle.
TEST(FireMageModule, KeepsTheBooksOfBurningEntities) {
    moduletest::ModuleWorld w;
    auto* mage = w.Fit<game::FireMageModule>(moduletest::ModuleWorld::Record(1, 1));
    Burnable* source = AddBurnable(w, {0, 0, 0});
    Burnable* near = AddBurnable(w, {2, 0, 0});
    Burnable* dying = AddBurnable(w, {0, 0, 2});
    dying->Mark(true, false);
    // Lies outside the spread radius. The list size of 2 after spreading shows that it stayed out,
    // as did the dying one, which is just as close to the source as near (2 units).
    AddBurnable(w, {10, 0, 0});
    w.world.Frame();

    mage->AddBurningEnemy(source, 5.0f);
    mage->AddBurningEnemy(source, 5.0f);
    ASSERT_EQ(mage->burningEnemies.size(), 1u);
    mage->SpreadFire(source);
    ASSERT_EQ(mage->burningEnemies.size(), 2u);
    EXPECT_EQ(mage->burningEnemies[1].Get(), near);

    // The two entries leave for different reasons: near is eaten but still exists, source is
    // destroyed. One update has to drop both.
    near->Mark(false, true);
    engine::Destroy(source->gameObject());
    w.world.Frame();
    mage->UpdateBurningEffects();
    EXPECT_TRUE(mage->burningEnemies.empty());

    mage->CreateFireRing();
    engine::GameObject* ring = mage->fireRingObject.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->name, "FireRing");
    EXPECT_EQ(ring->transform()->parent(), w.castle->transform());
    EXPECT_EQ(ring->transform()->localPosition(), engine::Vector3(0.0f));
    mage->CreateFireRing();
    EXPECT_EQ(mage->fireRingObject.Get(), ring);

    mage->DetermineLegendaryAbility();
    // On two flags, unequal means that exactly one is set.
    EXPECT_NE(mage->hasFirestorm, mage->hasFireRing);
}

}  // namespace
