/*
 * Seats captains on an assembled castle and checks what they change: the castle's extra damage,
 * the damage it takes, and where the captain hangs in the hierarchy. Captains come from data
 * records whose prefab builds the component and links it back to the record. ApplicateCaptain
 * seats one, while RemoveCaptain, a swap, a reassembly or the captain's own destruction must each
 * leave the bonuses right. Damage is measured as the difference in the castle's health around a
 * hit, so the tests don't depend on the starting value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/captain/NormalCaptainData.h"
#include "game/castle/captain/PirateCaptain.h"
#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/captain/TobrekCaptain.h"
#include "game/castle/core/CastleWorld.h"

namespace castletest {
namespace {

using game::Location;
using game::TypeDamage;

// Builds a record whose prefab creates a captain pointing back at that same record. The Captain
// and Record types must fit together, since the record is assigned to the captain's date field.
template <typename Captain, typename Record>
std::shared_ptr<Record> CaptainRecord(const std::string& name) {
    auto record = std::make_shared<Record>();
    record->typeModule = game::TypeModule::Captain;
    record->location = Location::Captain;
    // The record owns the prefab and the prefab owns this lambda, so capturing a shared_ptr would
    // form a cycle that never frees the record. The caller must keep the record alive for lock()
    // to give anything.
    const std::weak_ptr<Record> weak = record;
    record->captainBase = engine::Prefab(name, [weak](engine::GameObject& root) {
        auto* captain = root.AddComponent<Captain>();
        captain->date = weak.lock();
        captain->model = root.AddChild("Model");
    });
    return record;
}

// An assembled castle of lives 100 and the two captain records.
struct CaptainWorld {
    engine::testing::World world;
    TestCastle* castle = world.Create("Castle")->AddComponent<TestCastle>();
    std::shared_ptr<game::ConfigurateCastle> configuration = std::make_shared<game::ConfigurateCastle>();
    std::shared_ptr<game::PirateCaptainData> pirate =
        CaptainRecord<game::PirateCaptain, game::PirateCaptainData>("Pirate");
    std::shared_ptr<game::NormalCaptainData> normal =
        CaptainRecord<game::TobrekCaptain, game::NormalCaptainData>("Tobrek");

    // Passing false leaves a castle with a chassis but no body, the case in which no body is there
    // to unseat the captain during reassembly. The configuration has to be filled before Assemble
    // reads it.
    explicit CaptainWorld(bool withBody = true) {
        configuration->chassisData = ChassisLine();
        // A body line without templates still gives the castle its lives.
        configuration->bodyData = BodyLine(false, withBody ? 4 : 0);
        Assemble(0);
    }
    // Can be called again on the same castle to simulate a level change; it reuses the one
    // configuration and puts the castle back at the origin with no rotation.
    void Assemble(int level) {
        castle->castleLevel = level;
        castle->AssemblyCastle(configuration, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    float Health() const { return castle->Health().CurrentHealth(); }
    // A hit the way weapons land it: on the chassis entity, which hands it to the castle.
    void Hit(float amount, TypeDamage type) { castle->BasicEntity()->Damage(amount, type); }
    // Returns null when the castle has no body, so comparing a captain's parent with it also
    // covers the bodiless case, where the captain is expected to have no parent.
    engine::Transform* CaptainMount() const {
        return castle->castleBody ? castle->castleBody->GetLocation(Location::Captain)->transform() : nullptr;
    }
};

// The pirate's 0.2 is added to the 0.05 the castle already had, giving 0.25 for cannonballs alone.
// Damage taken grows by the pirate's enemy share and not by that sum: a hit of 10 costs 12, not
// 12.5.
TEST(PirateCaptain, CannonballsHitHarderBothWaysWhileSeated) {
    CaptainWorld w;
    w.castle->AddExtraDamage(0.05f, TypeDamage::Cannonball);
    w.castle->ApplicateCaptain(w.pirate);
    ASSERT_TRUE(w.castle->currentCaptain);
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.25f);
    for (TypeDamage other : {TypeDamage::Arrow, TypeDamage::Laser, TypeDamage::Mine, TypeDamage::NoneSet})
        EXPECT_EQ(w.castle->GetExtraDamage(other), 0.0f) << other;

    struct Case {
        TypeDamage type;
        float cost;
    };
    const Case cases[] = {{TypeDamage::Cannonball, 12.0f},
                          {TypeDamage::Arrow, 10.0f},
                          {TypeDamage::Ram, 10.0f},
                          {TypeDamage::NoneSet, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.type));
        const float before = w.Health();
        w.Hit(10.0f, c.type);
        EXPECT_FLOAT_EQ(before - w.Health(), c.cost);
    }

    // Removal must subtract just the captain's share. Resetting the entry to zero would lose the
    // 0.05 that came from elsewhere.
    w.castle->RemoveCaptain();
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.05f);
    const float before = w.Health();
    w.Hit(10.0f, TypeDamage::Cannonball);
    EXPECT_FLOAT_EQ(before - w.Health(), 10.0f);
}

// Reassembly must neither drop the bonus nor stack it. If it were granted again without being
// withdrawn, the second level would show 0.4 and a hit of 10 would cost 14.
TEST(PirateCaptain, ReassemblyReseatsItWithASingleBonus) {
    struct Case {
        const char* name;
        bool withBody;
    };
    for (const Case c : {Case{"with a body", true}, Case{"without a body to unseat it", false}}) {
        SCOPED_TRACE(c.name);
        CaptainWorld w(c.withBody);
        w.castle->ApplicateCaptain(w.pirate);
        // Held across the level changes to prove that the same captain object is seated again, not
        // a new one made from the record.
        engine::Ref<game::CaptainBase> captain = w.castle->currentCaptain;
        for (int level : {1, 2, 0}) {
            SCOPED_TRACE(level);
            w.Assemble(level);
            EXPECT_EQ(w.castle->currentCaptain, captain);
            EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.2f);
            EXPECT_EQ(captain->transform()->parent(), w.CaptainMount());
            // Read anew at each level, because assembling the castle may alter its health.
            const float before = w.Health();
            w.Hit(10.0f, TypeDamage::Cannonball);
            EXPECT_FLOAT_EQ(before - w.Health(), 12.0f);
        }
        w.castle->RemoveCaptain();
        EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.0f);
    }
}

// Here nobody calls RemoveCaptain, so the captain's own teardown has to withdraw both the outgoing
// and the incoming bonus.
TEST(PirateCaptain, ACaptainDestroyedWhileSeatedTakesItsBonusWithIt) {
    CaptainWorld w;
    w.castle->ApplicateCaptain(w.pirate);
    engine::Destroy(w.castle->currentCaptain->gameObject());
    // Destruction is deferred, so a frame must pass before its effects can be checked.
    w.world.Frame();
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.0f);
    const float before = w.Health();
    w.Hit(10.0f, TypeDamage::Cannonball);
    EXPECT_FLOAT_EQ(before - w.Health(), 10.0f);
}

TEST(PirateCaptain, SwappingCaptainsWithdrawsTheOldBonus) {
    CaptainWorld w;
    w.castle->ApplicateCaptain(w.pirate);
    w.castle->ApplicateCaptain(w.normal);
    ASSERT_TRUE(dynamic_cast<game::TobrekCaptain*>(w.castle->currentCaptain.Get()));
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.0f);
    w.castle->ApplicateCaptain(w.pirate);
    // Applying the same record twice replaces the captain and does not add to it: 0.2 remains, not
    // 0.4.
    w.castle->ApplicateCaptain(w.pirate);
    EXPECT_FLOAT_EQ(w.castle->GetExtraDamage(TypeDamage::Cannonball), 0.2f);
}

TEST(TobrekCaptain, SitsOnTheMountGrantsNothingAndStaysInTheWorldWhenUnseated) {
    CaptainWorld w;
    // Moves the mount off the origin, so a captain at local zero is distinguishable from one
    // merely left at the world origin.
    w.CaptainMount()->SetLocalPosition(engine::Vector3(0.0f, 3.0f, -1.0f));
    w.castle->ApplicateCaptain(w.normal);
    auto* captain = dynamic_cast<game::TobrekCaptain*>(w.castle->currentCaptain.Get());
    ASSERT_TRUE(captain);
    EXPECT_EQ(captain->date, w.normal);
    EXPECT_EQ(captain->castleBase.Get(), w.castle);
    EXPECT_EQ(captain->transform()->parent(), w.CaptainMount());
    EXPECT_EQ(captain->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(captain->transform()->localRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(w.castle->extraDamage.empty());
    EXPECT_TRUE(w.castle->extraCooldown.empty());
    EXPECT_EQ(w.castle->boostSpeed, 0.0f);

    const engine::Vector3 seatedAt = captain->transform()->position();
    // Unseating clears the parent but keeps the world position, so the captain stays where it sat
    // instead of jumping by the mount's offset.
    captain->Disassembly();
    EXPECT_EQ(captain->transform()->parent(), nullptr);
    EXPECT_EQ(captain->transform()->position(), seatedAt);
}

TEST(CaptainRecords, DescriptionsShowTheirNumbersAsPercentages) {
    // Overrides nothing, which exposes the description that the base class supplies by itself.
    class Unset final : public game::CaptainDataBase {};
    auto custom = std::make_shared<game::PirateCaptainData>();
    custom->playerExtraDamage = 0.35f;
    custom->enemyExtraDamage = 0.5f;
    struct Case {
        const char* name;
        std::shared_ptr<game::CaptainDataBase> record;
        std::string text;
    };
    const Case cases[] = {
        {"base", std::make_shared<Unset>(), "NOT SET"},
        {"plain captain", std::make_shared<game::NormalCaptainData>(), ""},
        {"pirate", std::make_shared<game::PirateCaptainData>(),
         "Your cannons deal 20% more damage\nEnemy cannons deal 20% more damage"},
        {"pirate with its own numbers", custom,
         "Your cannons deal 35% more damage\nEnemy cannons deal 50% more damage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record->AbilityDescription(), c.text);
    }
    // The getters return the stored fraction, 0.35; the scaling to 35 happens in the text alone.
    EXPECT_EQ(custom->PlayerExtraDamage(), 0.35f);
    EXPECT_EQ(custom->EnemyExtraDamage(), 0.5f);
}

}  // namespace
}  // namespace castletest
