/*
 * Checks the castle's artifacts, from the records that describe them to the bonuses they grant. A
 * record makes a new artifact object through GetNewBase; once added to a castle, that object
 * raises its speed, shortens the crew's cooldowns or pays gold for absorbed sheep. Bonuses are
 * kept on the castle and passed on to the fitted chassis and crew, so the tests read both places.
 * Removing an artifact or assembling the castle again must take back exactly what was granted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/artifact/ArtifactDate_Catalyst.h"
#include "game/castle/artifact/ArtifactDate_FoodForTeam.h"
#include "game/castle/artifact/ArtifactDate_ShepherdsStaff.h"
#include "game/castle/artifact/Artifact_Catalyst.h"
#include "game/castle/artifact/Artifact_FoodForTeam.h"
#include "game/castle/artifact/Artifact_ShepherdsStaff.h"
#include "game/castle/core/CastleWorld.h"
#include "game/castle/entity/Plants.h"
#include "game/units/units/SheepEnemy.h"

namespace castletest {
namespace {

using game::Location;
using game::TypeModule;

// Adds nothing to its base; it exists to show that the staff accepts derived kinds and not just
// the exact class.
class LambSheep final : public game::SheepEnemy {};

// An assembled castle with a crew whose record starts at cooldowns 1 and 2.
struct ArtifactWorld {
    // Must stay the first member: members are initialised in order of declaration, and the castle
    // below is created in this world.
    engine::testing::World world;
    TestCastle* castle = world.Create("Castle")->AddComponent<TestCastle>();
    std::shared_ptr<game::ConfigurateCastle> configuration = std::make_shared<game::ConfigurateCastle>();
    std::shared_ptr<game::ArtifactDate_Catalyst> catalyst = std::make_shared<game::ArtifactDate_Catalyst>();
    std::shared_ptr<game::ArtifactDate_ShepherdsStaff> staff = std::make_shared<game::ArtifactDate_ShepherdsStaff>();
    std::shared_ptr<game::ArtifactDate_FoodForTeam> food = std::make_shared<game::ArtifactDate_FoodForTeam>();

    // Without a crew the record is left unset, and a test may supply it later and assemble again.
    explicit ArtifactWorld(bool withCrew = true) {
        configuration->chassisData = ChassisLine();
        configuration->bodyData = BodyLine();
        if (withCrew) configuration->crewData = ModuleRecord("Crew", Location::Crew, 4);
        Assemble(0);
    }
    // Sets the level before assembling, as the modules are to be fitted for it. Calling it again
    // rebuilds the same castle, with its artifacts kept.
    void Assemble(int level) {
        castle->castleLevel = level;
        castle->AssemblyCastle(configuration, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // An absorption the way the magnetic zones report it: through the body.
    void Absorb(game::BasicEntity* entity) { castle->castleBody->AbsorptionEnemy(entity); }
    template <typename Entity>
    Entity* Make(const std::string& name) {
        return world.Create(name)->AddComponent<Entity>();
    }
    // Sums the gold of all payments since the castle was made, so tests with several steps compare
    // against an earlier reading.
    int PaidGold() const {
        int gold = 0;
        for (const game::CurrencyCost& cost : castle->paid) gold += cost.gold;
        return gold;
    }
    float ChassisExtraSpeed() const { return castle->CurrentChassis()->extraSpeed; }
    // Dereferences the fitted crew, so call it only after an assembly that had a crew record.
    game::ModuleBase& Crew() const { return *castle->currentCrew.Get(); }
};

// The castle starts with 0.25 from another source. The catalyst makes it 0.35, and removal must
// take off its own 0.1 and not reset the boost to zero.
TEST(Artifact_Catalyst, GrantsSpeedWhileAppliedAndLeavesItWhereItWas) {
    ArtifactWorld w;
    w.castle->AddExtra(0.25f, game::BonusType::Speed);
    w.castle->AddArtifact(w.catalyst);
    ASSERT_EQ(w.castle->artifacts.size(), 1u);
    ASSERT_TRUE(std::dynamic_pointer_cast<game::Artifact_Catalyst>(w.castle->artifacts[0]));
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.35f);
    EXPECT_FLOAT_EQ(w.ChassisExtraSpeed(), 0.35f);

    w.castle->RemoveArtifact(w.castle->artifacts[0]);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.25f);
    EXPECT_FLOAT_EQ(w.ChassisExtraSpeed(), 0.25f);
}

TEST(Artifacts, EveryBonusIsWithdrawnAndGrantedOnceAgainOnReassembly) {
    ArtifactWorld w;
    w.castle->AddArtifact(w.catalyst);
    w.castle->AddArtifact(w.staff);
    w.castle->AddArtifact(w.food);
    // This copy keeps the old artifact objects alive, so a new one cannot get an old address and
    // the comparison below is meaningful.
    const std::vector<std::shared_ptr<game::ArtifactBase>> before = w.castle->artifacts;
    // Goes up and back down in level, so bonuses that piled up would show: a catalyst granted
    // again without being withdrawn would give 0.2 after the first pass.
    for (int level : {1, 3, 0}) {
        SCOPED_TRACE(level);
        w.Assemble(level);
        ASSERT_EQ(w.castle->artifacts.size(), 3u);
        EXPECT_NE(w.castle->artifacts[0], before[0]) << "the list is rebuilt with new artifact objects";
        EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.1f);
        EXPECT_FLOAT_EQ(w.ChassisExtraSpeed(), 0.1f);
        EXPECT_FLOAT_EQ(w.castle->GetExtraCooldown(TypeModule::Crew), -0.1f);
        // The crew's base of 1.0 shortened once by a tenth; applied twice it would be lower.
        EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 0.9f);
        // Payments from earlier passes stay in the list, so only the increase in this pass is
        // checked.
        const int gold = w.PaidGold();
        w.Absorb(w.Make<game::SheepEnemy>("Sheep"));
        EXPECT_EQ(w.PaidGold(), gold + 1) << "one staff pays, not one per assembly";
    }
    // Loops over a copy, because RemoveArtifact may change the castle's own list during the loop.
    for (const auto& artifact : std::vector<std::shared_ptr<game::ArtifactBase>>(w.castle->artifacts))
        w.castle->RemoveArtifact(artifact);
    EXPECT_FLOAT_EQ(w.castle->boostSpeed, 0.0f);
    EXPECT_FLOAT_EQ(w.castle->GetExtraCooldown(TypeModule::Crew), 0.0f);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 1.0f);
    // No listener may be left on the castle's absorption event once the staff is gone.
    EXPECT_EQ(w.castle->OnAbsorptionEnemy.size(), 0u);
}

// Each row absorbs one entity with the staff in place and another after its removal. The null row
// checks that an absorption without an entity is tolerated and pays nothing.
TEST(Artifact_ShepherdsStaff, PaysOnlyForOlderKindSheep) {
    struct Case {
        const char* name;
        std::function<game::BasicEntity*(ArtifactWorld&)> make;
        int gold;
    };
    const Case cases[] = {
        {"an older-kind sheep", [](ArtifactWorld& w) { return w.Make<game::SheepEnemy>("Sheep"); }, 3},
        {"a kind derived from it", [](ArtifactWorld& w) { return w.Make<LambSheep>("Lamb"); }, 3},
        {"any other entity", [](ArtifactWorld& w) { return w.Make<game::BasicEntity>("Alien"); }, 0},
        {"a plant", [](ArtifactWorld& w) { return w.Make<game::Plants>("Plant"); }, 0},
        {"nothing", [](ArtifactWorld&) { return static_cast<game::BasicEntity*>(nullptr); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtifactWorld w;
        // Set on the record before the artifact is made. A bonus of 3 also tells one payment of 3
        // apart from three payments of 1.
        w.staff->extraGold = 3;
        w.castle->AddArtifact(w.staff);
        int raised = 0;
        w.castle->artifacts[0]->OnAbilityArtifact.Add([&] { ++raised; });
        w.Absorb(c.make(w));
        EXPECT_EQ(w.PaidGold(), c.gold);
        // The ability event fires along with a payment and stays silent when nothing is paid.
        EXPECT_EQ(raised, c.gold > 0 ? 1 : 0);
        const std::vector<game::CurrencyCost> paidOnce{{3, 0, 0}};
        if (c.gold > 0) {
            EXPECT_EQ(w.castle->paid, paidOnce) << "as one payment of the whole bonus";
        }

        w.castle->RemoveArtifact(w.castle->artifacts[0]);
        w.Absorb(c.make(w));
        // The total must not have moved since the first absorption, even for a sheep.
        EXPECT_EQ(w.PaidGold(), c.gold) << "a removed staff pays nothing";
    }
}

// The artifact is made straight from its record and not added to the castle, so this pointer holds
// it and the reset ends its life without RemoveArtifact.
TEST(Artifact_ShepherdsStaff, ADroppedStaffStopsListening) {
    ArtifactWorld w;
    const size_t listeners = w.castle->OnAbsorptionEnemy.size();
    auto artifact = w.staff->GetNewBase();
    artifact->Initialize(w.castle, w.staff);
    // A second Initialize must replace or keep the first subscription; with two, one sheep would
    // pay twice.
    artifact->Initialize(w.castle, w.staff);
    EXPECT_EQ(w.castle->OnAbsorptionEnemy.size(), listeners + 1) << "initialised twice, listening once";
    artifact.reset();
    // Dropping the object must also remove its listener, or the castle's event would call into a
    // destroyed artifact.
    EXPECT_EQ(w.castle->OnAbsorptionEnemy.size(), listeners);
    w.Absorb(w.Make<game::SheepEnemy>("Sheep"));
    EXPECT_EQ(w.PaidGold(), 0);
}

TEST(Artifact_FoodForTeam, TheFittedCrewRecomputesItsCooldownsBothWays) {
    ArtifactWorld w;
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 1.0f);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Ability(), 2.0f);
    w.food->extraCooldown = -0.1f;
    w.castle->AddArtifact(w.food);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 0.9f);
    // The extra works as a factor: 2.0 * (1 - 0.1) = 1.8. Subtracting it would give 1.9.
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Ability(), 1.8f);
    // The crew computes its cooldown from the record and keeps the result itself. Changing the
    // record would make the extra build up with each recalculation.
    EXPECT_FLOAT_EQ(w.castle->CurrentUpgradeCrewDate()->cooldown_Auto, 1.0f)
        << "the upgrade record keeps its own values";
    w.castle->RemoveArtifact(w.castle->artifacts[0]);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 1.0f);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Ability(), 2.0f);
}

// The extra is stored on the castle by module type, so it can be granted while no crew is fitted
// and is applied when an assembly brings one.
TEST(Artifact_FoodForTeam, WithoutACrewTheExtraWaitsForTheNextOne) {
    ArtifactWorld w(false);
    w.castle->AddArtifact(w.food);
    EXPECT_FLOAT_EQ(w.castle->GetExtraCooldown(TypeModule::Crew), -0.1f);
    w.configuration->crewData = ModuleRecord("Crew", Location::Crew, 4);
    w.Assemble(0);
    EXPECT_FLOAT_EQ(w.Crew().Cooldown_Auto(), 0.9f);
}

TEST(ArtifactRecords, NumbersTextsAndTheArtifactEachMakes) {
    // Overrides nothing, so its row shows the defaults of the base record: a fixed text, no
    // bonuses and no artifact.
    class Unset final : public game::ArtifactData {};
    struct Case {
        const char* name;
        std::shared_ptr<game::ArtifactData> record;
        std::string text;
        float bonus;
        // Tests the dynamic type of the made artifact. The base row turns this around and expects
        // null.
        std::function<bool(const game::ArtifactBase*)> makesOwnKind;
    };
    auto catalyst = std::make_shared<game::ArtifactDate_Catalyst>();
    auto fastCatalyst = std::make_shared<game::ArtifactDate_Catalyst>();
    fastCatalyst->extraSpeedBoosting = 0.25f;
    auto staff = std::make_shared<game::ArtifactDate_ShepherdsStaff>();
    auto richStaff = std::make_shared<game::ArtifactDate_ShepherdsStaff>();
    richStaff->extraGold = 5;
    auto food = std::make_shared<game::ArtifactDate_FoodForTeam>();
    auto slowFood = std::make_shared<game::ArtifactDate_FoodForTeam>();
    // A positive extra lengthens the cooldown. The text shows the speed gain, so the sign flips:
    // -0.1 reads as 10% and 0.2 as -20%.
    slowFood->extraCooldown = 0.2f;
    auto isCatalyst = [](const game::ArtifactBase* a) {
        return dynamic_cast<const game::Artifact_Catalyst*>(a) != nullptr;
    };
    auto isStaff = [](const game::ArtifactBase* a) {
        return dynamic_cast<const game::Artifact_ShepherdsStaff*>(a) != nullptr;
    };
    auto isFood = [](const game::ArtifactBase* a) {
        return dynamic_cast<const game::Artifact_FoodForTeam*>(a) != nullptr;
    };
    const Case cases[] = {
        {"base", std::make_shared<Unset>(), "NOT SET", 0.0f, [](const game::ArtifactBase* a) { return a == nullptr; }},
        {"catalyst", catalyst, "дополнительные 10% к скорости замка", 0.1f, isCatalyst},
        {"faster catalyst", fastCatalyst, "дополнительные 25% к скорости замка", 0.25f, isCatalyst},
        {"staff", staff, "Получи 1 дополнительное золото за каждую съеденную овцу", 1.0f, isStaff},
        {"richer staff", richStaff, "Получи 5 дополнительное золото за каждую съеденную овцу", 5.0f, isStaff},
        {"food", food, "Сытая команда работает на 10% быстрее", -0.1f, isFood},
        {"food that slows", slowFood, "Сытая команда работает на -20% быстрее", 0.2f, isFood},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is built from the record's current number, which is why changed records stand
        // next to the defaults.
        EXPECT_EQ(c.record->AbilityDescription(), c.text);
        EXPECT_FLOAT_EQ(c.record->GetBonus_1(), c.bonus);
        EXPECT_EQ(c.record->GetBonus_2(), 0.0f);
        const std::shared_ptr<game::ArtifactBase> made = c.record->GetNewBase();
        EXPECT_TRUE(c.makesOwnKind(made.get()));
        // The base record makes no artifact, so there is nothing to compare. For the others the
        // first object is still held, so a second one must have a different address.
        if (made) {
            EXPECT_NE(made, c.record->GetNewBase()) << "each call makes a new object";
        }
    }
}

TEST(ArtifactBase, AbilityArtifactRaisesTheEventAndTheBaseGrantsNothing) {
    ArtifactWorld w;
    // Uses the base class alone, to show what a new artifact kind gets without overriding
    // anything.
    class Plain final : public game::ArtifactBase {};
    Plain plain;
    // The catalyst's record carries a speed bonus, yet the boost stays 0: granting it is up to the
    // derived artifact, not to Initialize.
    plain.Initialize(w.castle, w.catalyst);
    EXPECT_EQ(plain.castleBase.Get(), w.castle);
    EXPECT_EQ(plain.ArtifactData(), w.catalyst);
    int raised = 0;
    plain.OnAbilityArtifact.Add([&] { ++raised; });
    plain.AbilityCheck();
    plain.AbilityApply();
    plain.AbilityArtifact();
    plain.Disassembly();
    // All four calls together raise the event once, through AbilityArtifact; checking, applying
    // and disassembling do not raise it.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.castle->boostSpeed, 0.0f);
}

}  // namespace
}  // namespace castletest
