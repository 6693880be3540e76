/*
 * Fills an empty catalogue with the default captains and artifacts, then checks the entries by
 * position. Two templated helpers do the checking: each downcasts a listed base pointer to the
 * expected record type, then follows that record to the captain or artifact it produces. Captains
 * are inspected on their prototype, while artifacts are checked by making one.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/catalogue/DefaultCaptainsAndArtifacts.h"
#include "engine/testing/World.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/artifact/ArtifactDate_Catalyst.h"
#include "game/castle/artifact/ArtifactDate_FoodForTeam.h"
#include "game/castle/artifact/ArtifactDate_ShepherdsStaff.h"
#include "game/castle/artifact/Artifact_Catalyst.h"
#include "game/castle/artifact/Artifact_FoodForTeam.h"
#include "game/castle/artifact/Artifact_ShepherdsStaff.h"
#include "game/castle/captain/NormalCaptainData.h"
#include "game/castle/captain/PirateCaptain.h"
#include "game/castle/captain/PirateCaptainData.h"
#include "game/castle/captain/TobrekCaptain.h"
#include "game/core/AllCastleFeatures.h"

namespace {

// The ASSERT macros return from the function they stand in, so this must stay void, and a failure
// here ends the checks for this captain only; the calling test goes on to the next record.
template <typename Captain, typename Record>
void ExpectCaptain(const std::shared_ptr<game::CaptainDataBase>& listed) {
    // The cast yields null for a record of another kind as well as for a null entry, so the next
    // check covers both.
    const auto record = std::dynamic_pointer_cast<Record>(listed);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->typeModule, game::TypeModule::Captain);
    EXPECT_EQ(record->location, game::Location::Captain);
    EXPECT_FALSE(record->icon.empty());
    ASSERT_TRUE(record->CaptainBase());
    // The template keyword is needed because the type of record depends on Record; without it the
    // < would parse as less-than.
    auto* captain = record->CaptainBase().template PrototypeComponent<Captain>();
    ASSERT_NE(captain, nullptr);
    // Compares pointers, so an equal copy of the record would fail.
    EXPECT_EQ(captain->date, record);
    EXPECT_TRUE(captain->model);
}

template <typename Artifact, typename Record>
void ExpectArtifact(const std::shared_ptr<game::ArtifactData>& listed) {
    const auto record = std::dynamic_pointer_cast<Record>(listed);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->icon.empty());
    EXPECT_NE(record->AbilityDescription(), "NOT SET");
    EXPECT_TRUE(std::dynamic_pointer_cast<Artifact>(record->GetNewBase()));
}

// One record of every captain and artifact kind, each making its own kind of captain or artifact.
TEST(DefaultCaptainsAndArtifacts, OneRecordOfEveryKind) {
    engine::testing::World world;
    game::AllCastleFeatures catalogue;
    content::AddDefaultCaptainsAndArtifacts(catalogue);
    // The sizes are asserted first, since a shorter list would make the indexing below run out of
    // range.
    ASSERT_EQ(catalogue.captain_AllData.size(), 2u);
    ASSERT_EQ(catalogue.artifact_AllData.size(), 3u);
    // Each index relies on the order in which the records were added, so reordering them fails
    // these casts even with every kind present.
    ExpectCaptain<game::TobrekCaptain, game::NormalCaptainData>(catalogue.captain_AllData[0]);
    ExpectCaptain<game::PirateCaptain, game::PirateCaptainData>(catalogue.captain_AllData[1]);
    ExpectArtifact<game::Artifact_Catalyst, game::ArtifactDate_Catalyst>(catalogue.artifact_AllData[0]);
    ExpectArtifact<game::Artifact_ShepherdsStaff, game::ArtifactDate_ShepherdsStaff>(catalogue.artifact_AllData[1]);
    ExpectArtifact<game::Artifact_FoodForTeam, game::ArtifactDate_FoodForTeam>(catalogue.artifact_AllData[2]);
    // The food must speed the crew up: the cooldown extra multiplies its cooldowns by (1 + extra).
    EXPECT_LT(catalogue.artifact_AllData[2]->GetBonus_1(), 0.0f);
}

}  // namespace
