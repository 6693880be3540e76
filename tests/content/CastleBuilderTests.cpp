#include <gtest/gtest.h>

#include "content/play/CastleBuilderScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/ui/new/BuilderCastleUI.h"
#include "game/ui/new/UniversalButton.h"
#include "tests/content/ScreensGame.h"

namespace {

using contenttests::ScreensGame;
using game::PlayerConfigurationSO;

game::BuilderCastleUI* Builder() { return engine::FindObjectOfType<game::BuilderCastleUI>(); }

// The grid button of an item, found by the name under its icon.
game::UniversalButton* GridItem(game::BuilderCastleUI& builder, const std::string& name) {
    for (const auto& ref : builder.selectedGroup)
        if (game::UniversalButton* b = ref.Get();
            b && b->gameObject()->activeSelf() && b->caption && b->caption->text == name)
            return b;
    return nullptr;
}

int Highlighted(const game::BuilderCastleUI& builder) {
    int lit = 0;
    for (const auto& ref : builder.selectedGroup)
        if (const game::UniversalButton* b = ref.Get(); b && b->selecter && b->selecter->enabled()) ++lit;
    return lit;
}

// The builder opens on the chassis tab with the saved chassis highlighted; a chassis the player owns
// is picked with a finger, one they do not own refuses the press, and the start button lets the run
// go with the castle built. The pick is saved for the next run.
TEST(CastleBuilder, PicksWhatThePlayerOwnsAndStartsTheRunWithIt) {
    ScreensGame g;
    const auto catalogue = game::GameManager::Instance->allCastleFeatures;
    PlayerConfigurationSO& loadout = *PlayerConfigurationSO::Instance();
    ASSERT_TRUE(loadout.AddAvailableItem(game::TypeModule::Chassis, game::Location::Chassis, 1));
    g.ToStartScreen();
    game::BuilderCastleUI* builder = Builder();
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(game::GameCicle::Instance->pauseStatus) << "the run waits behind the builder";
    EXPECT_EQ(builder->openTab, game::ConfigurateType::Chassis);
    EXPECT_EQ(Highlighted(*builder), 1);
    EXPECT_TRUE(g.mouse.FindText(catalogue->chassis_AllData[0]->name));
    contenttests::ExpectTextsFit(g.Shown(content::kCastleBuilderName));

    // A press on the field is the builder's, not a way in.
    g.mouse.Tap({40, 40});
    EXPECT_TRUE(g.StartScreenShown());

    game::UniversalButton* wagon = GridItem(*builder, catalogue->chassis_AllData[1]->nameData);
    ASSERT_NE(wagon, nullptr);
    EXPECT_TRUE(g.finger.Click(wagon->Button()));
    EXPECT_EQ(builder->configurateCastle->chassisData, catalogue->chassis_AllData[1]);
    EXPECT_EQ(Highlighted(*builder), 1);
    EXPECT_TRUE(g.mouse.FindText(catalogue->chassis_AllData[1]->description));
    EXPECT_EQ(loadout.chassisIndex, 1) << "the pick is saved";

    ASSERT_TRUE(g.mouse.ClickButton("Captain"));
    EXPECT_EQ(builder->openTab, game::ConfigurateType::Captain);
    game::UniversalButton* pirate = GridItem(*builder, catalogue->captain_AllData[1]->nameData);
    ASSERT_NE(pirate, nullptr);
    EXPECT_TRUE(pirate->_iconBlock->gameObject()->activeSelf()) << "not owned: locked";
    g.mouse.Click(pirate->Button());
    EXPECT_EQ(builder->configurateCastle->captainData, catalogue->captain_AllData[0]);

    // Back on the chassis tab the earlier pick is highlighted again.
    ASSERT_TRUE(g.mouse.ClickButton("Chassis"));
    EXPECT_TRUE(GridItem(*builder, catalogue->chassis_AllData[1]->nameData)->selecter->enabled());

    ASSERT_TRUE(g.mouse.ClickButton("Играть"));
    g.world.Frame();
    EXPECT_FALSE(g.StartScreenShown());
    EXPECT_FALSE(game::GameCicle::Instance->pauseStatus);
    ASSERT_NE(game::PlayerCastle::Instance, nullptr);
    EXPECT_EQ(game::PlayerCastle::Instance->ConfigurateCastle()->chassisData, catalogue->chassis_AllData[1]);
    EXPECT_EQ(game::GameManager::Instance->BuildConfigurationFromLoadout()->chassisData, catalogue->chassis_AllData[1]);
}

// A saved index past a shortened catalogue reads as its first item, an empty list opens an empty
// grid, and switching tabs (which destroys the grid buttons) never leaves a stale highlight.
TEST(CastleBuilder, ShortenedAndEmptyCataloguesAndStaleHighlights) {
    ScreensGame g;
    const auto catalogue = game::GameManager::Instance->allCastleFeatures;
    PlayerConfigurationSO& loadout = *PlayerConfigurationSO::Instance();
    ASSERT_TRUE(loadout.AddAvailableItem(game::TypeModule::Chassis, game::Location::Chassis, 1));
    ASSERT_TRUE(loadout.SetSelectedChassis(1));
    catalogue->chassis_AllData.resize(1);
    catalogue->artifact_AllData.clear();
    g.ToStartScreen();
    game::BuilderCastleUI* builder = Builder();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->configurateCastle->chassisData, catalogue->chassis_AllData[0]);
    EXPECT_EQ(Highlighted(*builder), 1);

    ASSERT_TRUE(g.mouse.ClickButton("Artifact"));
    EXPECT_TRUE(builder->selectedGroup.empty());
    EXPECT_EQ(Highlighted(*builder), 0);
    for (const char* tab : {"Module", "Crew", "Module", "Chassis", "Module"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(g.mouse.ClickButton(tab));
        EXPECT_LE(Highlighted(*builder), 1);
    }
    ASSERT_FALSE(builder->selectedGroup.empty());
    g.mouse.Click(builder->selectedGroup.back().Get()->Button());
    EXPECT_LE(Highlighted(*builder), 1);
    ASSERT_TRUE(g.mouse.ClickButton("Играть"));
    g.world.Frame();
    EXPECT_FALSE(g.StartScreenShown());
    EXPECT_EQ(g.world.ErrorCount(), 0);
}

}  // namespace
