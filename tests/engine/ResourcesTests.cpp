/*
 * Exercises path-based resource loading against JSON files written to a temporary data root. The
 * fixture points the shared, static Resources state at that directory and registers the quest
 * loader; a test then writes files, may register loaders, objects or builders of its own, and
 * loads by a path without extension. Results come back as nullable values or possibly empty lists,
 * so failures are checked through the captured error log as well. Because loaded objects are
 * cached per path, a test that rewrites a file after a successful load must unload before it sees
 * the new text.
 */
#include <gtest/gtest.h>

#include "QuietLogTest.h"
#include "TempDirectory.h"
#include "engine/core/Debug.h"
#include "engine/services/JsonUtility.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

using enginetests::TempDirectory;
namespace fs = std::filesystem;

struct QuestDefinition {
    std::string questId;
    int reward = 0;
};

// Found by argument-dependent lookup when the JSON library converts to QuestDefinition. Both at()
// and get_to() throw, on a missing member or a wrong kind such as a text reward, and the tests of
// unbuildable records depend on that.
void from_json(const nlohmann::json& json, QuestDefinition& quest) {
    json.at("questId").get_to(quest.questId);
    json.at("reward").get_to(quest.reward);
}

// Has no from_json and no loader from SetUp, which the "no loader" case relies on; only the
// self-loading test registers one.
struct Configuration {
    int chassisIndex = 0;
};

class ResourcesTest : public enginetests::QuietLogTest {
protected:
    // Resources outlives each test, so it is reset before the root and the quest loader are set;
    // the other way round, the reset would come after the setup it is meant to precede.
    void SetUp() override {
        QuietLogTest::SetUp();
        Resources::Reset();
        Resources::SetRoot(data.Path());
        Resources::RegisterType<QuestDefinition>("QuestData");
    }
    // Some tests register loaders that capture their locals by reference. Those locals are gone
    // once the body returns, so nothing may be loaded from here on.
    void TearDown() override {
        Resources::Reset();
        QuietLogTest::TearDown();
    }

    // Stands beside the data root, not in it: the test of refused paths reaches it as "../" plus
    // its folder name, which needs both directories to share a parent.
    TempDirectory outside;
    TempDirectory data;
};

TEST_F(ResourcesTest, LoadJsonFindsTheFileOfAResourcePath) {
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": 5})");
    data.Write("PlayerConfigurationSO.json", R"({"chassisIndex": 2})");

    // A null questId marks the row whose file is checked by chassisIndex instead.
    const std::pair<const char*, const char*> cases[] = {
        {"Quests/quest_1", "quest_1"},
        {"./Quests//quest_1", "quest_1"},
        {"Quests\\quest_1", "quest_1"},
        {"PlayerConfigurationSO", nullptr},
    };
    for (const auto& [path, questId] : cases) {
        SCOPED_TRACE(path);
        const auto json = Resources::LoadJson(path);
        ASSERT_TRUE(json);
        if (questId)
            EXPECT_EQ(json->at("questId"), questId);
        else
            EXPECT_EQ(json->at("chassisIndex"), 2);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesTest, LoadAllJsonListsTheFolderSortedByNameAndSkipsWhatItCannotRead) {
    // Written out of order so that sorting is observable. Names compare as text, hence "10" comes
    // before "9".
    for (const char* name : {"b", "a", "10", "9"}) data.Write(std::string("Quests/") + name + ".json", "{}");
    data.Write("Quests/broken.json", "{");
    data.Write("Quests/notes.txt", "{}");
    data.Write("Quests/Deeper/c.json", "{}");

    std::vector<std::string> paths;
    for (const auto& entry : Resources::LoadAllJson("Quests")) paths.push_back(entry.path);

    EXPECT_EQ(paths, (std::vector<std::string>{"Quests/10", "Quests/9", "Quests/a", "Quests/b"}));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "broken.json"));
    // Only the truncated broken.json counts as an error; the .txt file and the subfolder are
    // passed over silently.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(ResourcesTest, MissingObjectsAndFoldersGiveNothingAndAnErrorNamingThem) {
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": 5})");
    struct Case {
        const char* what;
        std::function<bool()> loadsNothing;
        const char* named;
    };
    const Case cases[] = {
        {"json", [] { return !Resources::LoadJson("Quests/quest_404"); }, "Quests/quest_404"},
        {"folder", [] { return Resources::LoadAllJson("Nowhere").empty(); }, "Nowhere"},
        {"typed", [] { return !Resources::Load<QuestDefinition>("UpgradeManagerSO"); }, "UpgradeManagerSO"},
        {"typed folder", [] { return Resources::LoadAll<QuestDefinition>("Nowhere").empty(); }, "Nowhere"},
        {"no loader", [] { return !Resources::Load<Configuration>("Quests/quest_1"); }, "Quests/quest_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases expect "Nowhere", so without clearing, the message of the first would satisfy
        // the second.
        Debug::ClearCaptured();
        EXPECT_TRUE(c.loadsNothing());
        EXPECT_TRUE(Debug::HasCaptured(LogType::Error, c.named));
    }
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileAndThePosition) {
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1",, "reward": 5})");
    const std::string file = (data / "Quests/quest_1.json").string();

    EXPECT_FALSE(Resources::LoadJson("Quests/quest_1"));
    // The position counts from 1: the brace is byte 1, the key ends at 10, the value at 21, the
    // first comma is 22 and the stray one 23.
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file + " at byte 23"));

    Debug::ClearCaptured();
    EXPECT_FALSE(Resources::Load<QuestDefinition>("Quests/quest_1"));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, file + " at byte 23"));
}

TEST_F(ResourcesTest, ANumberBeyondRangeOrAMemberOfTheWrongKindIsAnErrorNamingFileAndMember) {
    struct Store {
        std::shared_ptr<QuestDefinition> quest;
        int level = 0;
    };
    // The loader returns a Store by value, while other tests return a shared_ptr; both forms are
    // accepted. Loading the quest inside it nests one load in another.
    Resources::RegisterType<Store>("Store", [](const nlohmann::json& json) {
        Store store;
        store.quest = Resources::LoadReference<QuestDefinition>(json, "questReference");
        JsonUtility::Read(json, "level", store.level);
        return store;
    });
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": 5})");
    struct Case {
        const char* text;
        // A reference to a missing file is logged yet still builds the Store; a member of the
        // wrong kind does not.
        bool builds;
        std::vector<const char*> named;
    };
    // 1e999 exceeds even a double, so the error quotes the number rather than a member. 3e9 fits a
    // double but not a 32-bit int, whose maximum is 2147483647, so it is reported against "level".
    const Case cases[] = {
        {R"({"questReference": 1e999})", false, {"Store.json", "1e999"}},
        {R"({"level": 1e999})", false, {"Store.json", "1e999"}},
        {R"({"level": 3e9})", false, {"Store.json", "member \"level\"", "out of range"}},
        {R"({"level": 2.5})", false, {"Store.json", "member \"level\"", "whole"}},
        {R"({"level": "3"})", false, {"Store.json", "member \"level\"", "not a number"}},
        {R"({"questReference": 7})", false, {"Store.json", "member \"questReference\"", "resource path"}},
        {R"({"questReference": "Quests/quest_404"})",
         true,
         {"Quests/quest_404", "member \"questReference\"", "Store.json"}},
        {R"({"questReference": "Quests/quest_1", "level": 4})", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // All cases reuse the path "Store", so a Store cached by an earlier case would hide the
        // newly written text.
        Resources::UnloadAll();
        Debug::ClearCaptured();
        data.Write("Store.json", c.text);
        const auto store = Resources::Load<Store>("Store");
        EXPECT_EQ(bool(store), c.builds);
        // With exactly one error expected, all the named texts have to appear in the same message.
        // It also shows that leaving out either member is not an error.
        EXPECT_EQ(Errors(), c.named.empty() ? 0 : 1);
        for (const char* text : c.named) EXPECT_TRUE(Debug::HasCaptured(LogType::Error, text)) << text;
    }
    // A reference that loads is the shared object, not a copy.
    EXPECT_EQ(Resources::Load<Store>("Store")->quest, Resources::Load<QuestDefinition>("Quests/quest_1"));
}

TEST_F(ResourcesTest, ARecordThatCannotBeBuiltIsReportedAndTriedAgainNextTime) {
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": "lots"})");
    EXPECT_FALSE(Resources::Load<QuestDefinition>("Quests/quest_1"));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "QuestData"));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, (data / "Quests/quest_1.json").string()));

    // No unload comes between the two loads, so this passes only if the failed attempt was not
    // cached.
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": 7})");
    const auto quest = Resources::Load<QuestDefinition>("Quests/quest_1");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->reward, 7);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    const fs::path secret = outside / "secret.json";
    // A valid quest record, so a load that did reach it would succeed and fail the test.
    outside.Write("secret.json", R"({"questId": "secret", "reward": 1})");
    const std::string up = "../" + outside.Path().filename().string() + "/secret";

    // Covers parent steps with either slash, an absolute path and a drive letter. In the second
    // entry the first ".." only cancels "Quests"; the next one leaves the root.
    const std::string cases[] = {
        up,
        "Quests/../../" + outside.Path().filename().string() + "/secret",
        "Quests\\..\\..\\x",
        "..",
        secret.parent_path().string() + "/secret",
        "C:/secret",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        Debug::ClearCaptured();
        EXPECT_FALSE(Resources::LoadJson(path));
        EXPECT_FALSE(Resources::Load<QuestDefinition>(path));
        EXPECT_TRUE(Resources::LoadAllJson(path).empty());
        // A merely missing file would also give nothing, so the wording of the error is what tells
        // refusal apart.
        EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "refusing"));
    }
}

TEST_F(ResourcesTest, TypedLoadsShareOneObjectPerPathUntilUnloaded) {
    int built = 0;
    // Replaces the loader from SetUp for the same type, adding a count of how often an object is
    // really built.
    Resources::RegisterType<QuestDefinition>("QuestData", [&built](const nlohmann::json& json) {
        ++built;
        return json.get<QuestDefinition>();
    });
    data.Write("Quests/quest_1.json", R"({"questId": "quest_1", "reward": 5})");

    const auto first = Resources::Load<QuestDefinition>("Quests/quest_1");
    ASSERT_TRUE(first);
    // Changes the shared object in memory only; the 5 seen after unloading shows that the file was
    // read again.
    first->reward = 50;
    EXPECT_EQ(Resources::Load<QuestDefinition>("Quests/quest_1"), first);
    EXPECT_EQ(Resources::Load<QuestDefinition>("./Quests/quest_1"), first);
    EXPECT_EQ(built, 1);

    Resources::UnloadAll();
    const auto fresh = Resources::Load<QuestDefinition>("Quests/quest_1");
    ASSERT_TRUE(fresh);
    // Holding on to first keeps the old object alive, so the new one cannot land at the same
    // address and compare equal by chance.
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->reward, 5);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesTest, ObjectsMadeInCodeAreServedLikeFiles) {
    data.Write("Quests/quest_b.json", R"({"questId": "quest_b", "reward": 2})");
    auto registered = std::make_shared<QuestDefinition>(QuestDefinition{"quest_a", 1});
    Resources::Register("Quests/quest_a", registered);
    int built = 0;
    // A builder is run on demand and can run again, unlike the single object registered above.
    Resources::RegisterBuilder<QuestDefinition>("Quests/quest_c", [&built] {
        ++built;
        return std::make_shared<QuestDefinition>(QuestDefinition{"quest_c", 3});
    });

    EXPECT_EQ(Resources::Load<QuestDefinition>("Quests/quest_a"), registered);
    std::vector<std::string> ids;
    for (const auto& quest : Resources::LoadAll<QuestDefinition>("Quests")) ids.push_back(quest->questId);
    // One listing merges a registered object, a file and a builder, sorted by path whatever their
    // source.
    EXPECT_EQ(ids, (std::vector<std::string>{"quest_a", "quest_b", "quest_c"}));

    Debug::ClearCaptured();
    EXPECT_FALSE(Resources::Load<Configuration>("Quests/quest_a"));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "Quests/quest_a"));

    // Drops the registered object for good, as no file or builder backs quest_a, but keeps the
    // builder. Hence two builds: one for LoadAll, one after this.
    Resources::UnloadAll();
    EXPECT_FALSE(Resources::Load<QuestDefinition>("Quests/quest_a"));
    const auto rebuilt = Resources::Load<QuestDefinition>("Quests/quest_c");
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->questId, "quest_c");
    EXPECT_EQ(built, 2);
}

TEST_F(ResourcesTest, AnObjectWhoseLoaderLoadsItselfFailsInsteadOfRecursing) {
    Resources::RegisterType<Configuration>("Loop", [](const nlohmann::json&) {
        // The inner load of the path still being built returns null, so self picks 0 and the outer
        // load completes; 1 would mean an object had been served.
        auto self = Resources::Load<Configuration>("Loop");
        return std::make_shared<Configuration>(Configuration{self ? 1 : 0});
    });
    data.Write("Loop.json", "{}");

    const auto loop = Resources::Load<Configuration>("Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->chassisIndex, 0);
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "refers back to itself"));
}

TEST_F(ResourcesTest, WithoutARootNothingIsReadFromTheWorkingFolder) {
    Resources::SetRoot({});
    EXPECT_FALSE(Resources::LoadJson("Quests/quest_1"));
    EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "no data root"));
}

}  // namespace
}  // namespace engine
