#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <string>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"
#include "engine/services/PlayerPrefs.h"

namespace {

using enginetests::TempDirectory;

// Let in, steering left onto the tutorial's flag.
const char* const kToTheFlag =
    "0.1 key Return down\n1.0 key Return up\n1.2 key W down\n1.2 key A down\n2.2 key A up\n3.4 key W up\n";
const char* const kLetIn = "0.1 key Return down\n1.0 key Return up\n";

nlohmann::json Taken(const nlohmann::json& quests, const std::string& id) {
    for (const auto& quest : quests["taken"])
        if (quest["id"] == id) return quest;
    return nullptr;
}

// A fresh save starts the tutorial; the flag claims its first step and gives the next, and all of it
// is still there when the program starts again on the same data dir: the claimed step stays claimed,
// the next one is tracked again with its icon taken from its definition (the save keeps only a number
// for it), and the advertising stays unarmed until the tutorial ends.
TEST(QuestRun, TheTutorialsProgressAndItsIconsSurviveClosingTheProgram) {
    TempDirectory dir;
    const auto first = contenttests::RunHeadless(kToTheFlag, 5.0, dir);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["errors"], 0) << first.dump(2);
    EXPECT_EQ(first["warnings"], 0) << first.dump(2);
    const auto& quests = first["game"]["quests"];
    EXPECT_EQ(quests["claimed"], nlohmann::json({"Training_Move"})) << quests.dump(2);
    EXPECT_EQ(quests["tracked"], "Training_EatAlien");
    EXPECT_EQ(quests["tracker"]["title"], "Охота на пришельцев");
    EXPECT_EQ(quests["tracker"]["progress"], "0/3");
    EXPECT_FALSE(quests["tutorialOver"].get<bool>());
    EXPECT_FALSE(first["game"]["ads"]["armed"].get<bool>());
    EXPECT_GE(first["game"]["level"]["amount"].get<int>(), 50) << "the first step's experience";

    // The stored form: pretty JSON of both lists, the icon as a number only.
    ASSERT_TRUE(engine::PlayerPrefs::OpenFile(dir / "prefs" / "prefs.sqlite"));
    const std::string saved = engine::PlayerPrefs::GetString("QuestsSave");
    engine::PlayerPrefs::Reset();
    const auto stored = nlohmann::ordered_json::parse(saved, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << saved;
    EXPECT_EQ(stored.begin().key(), "activeQuests");
    EXPECT_EQ(saved.rfind("{\n", 0), 0u) << "indented";
    ASSERT_EQ(stored["completedQuests"].size(), 1u);
    EXPECT_TRUE(stored["completedQuests"][0]["claimed"].get<bool>());
    const auto& icon = stored["activeQuests"][1]["subQuests"][0]["iconQuest"];
    ASSERT_TRUE(icon.is_object()) << saved;
    EXPECT_EQ(icon.size(), 1u);
    EXPECT_NE(icon["instanceID"].get<int>(), 0);

    const auto second = contenttests::RunHeadless(kLetIn, 3.0, dir);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["errors"], 0) << second.dump(2);
    const auto& again = second["game"]["quests"];
    EXPECT_EQ(again["claimed"], nlohmann::json({"Training_Move"})) << again.dump(2);
    EXPECT_EQ(again["tracked"], "Training_EatAlien");
    EXPECT_EQ(again["tracker"]["title"], "Охота на пришельцев");
    EXPECT_EQ(again["tracker"]["icon"], "icon_alien");
    const auto hunt = Taken(again, "Training_EatAlien");
    ASSERT_TRUE(hunt.is_object()) << again.dump(2);
    EXPECT_EQ(hunt["objectives"][0]["icon"], "icon_alien");
    ASSERT_EQ(again["main"]["tabs"].size(), 4u);
    EXPECT_EQ(again["main"]["tabs"][0]["icon"], "icon_sheep");
    EXPECT_FALSE(second["game"]["ads"]["armed"].get<bool>());
    EXPECT_EQ(second["game"]["level"], first["game"]["level"]);
}

// A save with the tutorial done ends it on the first frame and arms the advertising at once.
TEST(QuestRun, AFinishedTutorialArmsTheAdvertisingFromTheStart) {
    TempDirectory dir;
    contenttests::SeedPreference(dir, "QuestsSave", contenttests::kTutorialDone);
    const auto report = contenttests::RunHeadless(kLetIn, 2.0, dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["warnings"], 0) << report.dump(2);
    EXPECT_TRUE(report["game"]["quests"]["tutorialOver"].get<bool>());
    EXPECT_TRUE(report["game"]["ads"]["armed"].get<bool>());
    EXPECT_EQ(report["game"]["quests"]["tracked"], nullptr);
}

}  // namespace

#endif
