/*
 * Checks the conversion between JSON text and C++ records in both directions. The sample records
 * give their fields to the JSON library through to_json and from_json, and reading goes member by
 * member through JsonUtility::Read. A failed read returns an empty optional and logs an error
 * instead of throwing, so the fixture captures the log and tests look at both. Writing must keep
 * member order, layout and UTF-8 text stable.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/services/JsonUtility.h"

namespace engine {
namespace {

struct Icon {
    int instanceID = 0;
};

// These initial values are what a member missing from the text reads back as. Tests also fill the
// record by position, so the field order matters.
struct Objective {
    bool collected = false;
    std::string subQuestId;
    int requiredAmount = 0;
    Icon iconQuest;
};

void to_json(nlohmann::ordered_json& json, const Icon& icon) { json = {{"instanceID", icon.instanceID}}; }
// The JSON library finds these functions by argument-dependent lookup, so they must stay in the
// same namespace as the record they serve.
void from_json(const nlohmann::ordered_json& json, Icon& icon) {
    JsonUtility::Read(json, "instanceID", icon.instanceID);
}

void to_json(nlohmann::ordered_json& json, const Objective& o) {
    // Members are written in the order of the assignments below, and the expected texts rely on
    // it.
    json = nlohmann::ordered_json::object();
    json["collected"] = o.collected;
    json["subQuestId"] = o.subQuestId;
    json["requiredAmount"] = o.requiredAmount;
    json["iconQuest"] = o.iconQuest;
}
void from_json(const nlohmann::ordered_json& json, Objective& o) {
    JsonUtility::Read(json, "collected", o.collected);
    JsonUtility::Read(json, "subQuestId", o.subQuestId);
    JsonUtility::Read(json, "requiredAmount", o.requiredAmount);
    // Reading the nested record goes through Icon's own from_json, yet an error inside it is
    // reported with the whole path, as in iconQuest.instanceID.
    JsonUtility::Read(json, "iconQuest", o.iconQuest);
}

class JsonUtilityTest : public ::testing::Test {
protected:
    // Echo is turned off because errors are expected here; the capture keeps them for the checks.
    // TearDown undoes both, since they are shared with other tests.
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::BeginCapture();
    }
    void TearDown() override {
        Debug::EndCapture();
        Debug::SetEcho(true);
    }
};

TEST_F(JsonUtilityTest, EveryKindOfBadTextOrMemberIsOneErrorNamingTheSourceAndMemberNeverAThrow) {
    struct Case {
        const char* text;
        const char* named;
    };
    // The number rows fail at different stages. 1e999 is too large for a double, so parsing itself
    // fails; 1e10 and 18446744073709551615 parse but do not fit an int; 1.5 fits the range but is
    // not whole.
    const Case cases[] = {
        {R"({"requiredAmount": 1e999})", "1e999"},
        {R"({"requiredAmount": -1e999})", "1e999"},
        {R"({"requiredAmount": "3"})", "member \"requiredAmount\": not a number"},
        {R"({"requiredAmount": 1.5})", "member \"requiredAmount\": not a whole number"},
        {R"({"requiredAmount": 1e10})", "member \"requiredAmount\": out of range"},
        {R"({"requiredAmount": 18446744073709551615})", "member \"requiredAmount\": out of range"},
        {R"({"collected": 1})", "member \"collected\": not true or false"},
        {R"({"subQuestId": ["a"]})", "member \"subQuestId\""},
        {R"({"iconQuest": {"instanceID": 1e300}})", "member \"iconQuest.instanceID\": out of range"},
        {R"({"collected": true,)", "at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each text, so that the count of one below belongs to this case alone.
        Debug::ClearCaptured();
        EXPECT_FALSE(JsonUtility::FromJson<Objective>(c.text, "quests.json"));
        ASSERT_EQ(Debug::Captured().size(), 1u);
        EXPECT_NE(Debug::Captured()[0].message.find("quests.json"), std::string::npos) << Debug::Captured()[0].message;
        EXPECT_NE(Debug::Captured()[0].message.find(c.named), std::string::npos) << Debug::Captured()[0].message;
    }
    // A number written with a fraction is accepted when its value is whole: 3.0 reads as 3, while
    // 1.5 was refused above.
    const auto read = JsonUtility::FromJson<Objective>(R"({"requiredAmount": 3.0, "iconQuest": {"instanceID": -2}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->requiredAmount, 3);
    EXPECT_EQ(read->iconQuest.instanceID, -2);
}

TEST_F(JsonUtilityTest, MembersKeepTheOrderTheyWereWrittenIn) {
    const Objective objective{true, "sheep", 3, {42}};
    EXPECT_EQ(JsonUtility::ToJson(objective),
              R"({"collected":true,"subQuestId":"sheep","requiredAmount":3,"iconQuest":{"instanceID":42}})");

    // Neither the keys nor the array is sorted, so a parser that ordered its members would put
    // alpha before zeta and fail the comparison.
    const std::string reordered = R"({"zeta":1,"alpha":{"b":2,"a":1},"mid":[3,1,2]})";
    const auto parsed = JsonUtility::FromJson(reordered);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(JsonUtility::ToJson(*parsed), reordered);
}

TEST_F(JsonUtilityTest, PrettyFormIndentsByFourSpacesAndKeepsUtf8) {
    nlohmann::ordered_json save = nlohmann::ordered_json::object();
    // The inner braces hold pairs that start with a string, which the library turns into an
    // object; array() makes the outer list an array of one such object.
    save["activeQuests"] =
        nlohmann::ordered_json::array({nlohmann::ordered_json{{"questId", "q1"},
                                                              {"title", "Собрать овец"},
                                                              {"subQuests", nlohmann::ordered_json::array()},
                                                              {"claimed", false},
                                                              {"subQuest", Objective{false, "s", 2, {}}}}});
    save["completedQuests"] = nlohmann::ordered_json::array();

    EXPECT_EQ(JsonUtility::ToJson(save, true),
              "{\n"
              "    \"activeQuests\": [\n"
              "        {\n"
              "            \"questId\": \"q1\",\n"
              "            \"title\": \"Собрать овец\",\n"
              "            \"subQuests\": [],\n"
              "            \"claimed\": false,\n"
              "            \"subQuest\": {\n"
              "                \"collected\": false,\n"
              "                \"subQuestId\": \"s\",\n"
              "                \"requiredAmount\": 2,\n"
              "                \"iconQuest\": {\n"
              "                    \"instanceID\": 0\n"
              "                }\n"
              "            }\n"
              "        }\n"
              "    ],\n"
              "    \"completedQuests\": []\n"
              "}");
}

TEST_F(JsonUtilityTest, RecordsReadBackWithDefaultsForMissingMembers) {
    struct Case {
        const char* text;
        std::optional<int> requiredAmount;
        const char* error;
    };
    // The cut-off text is 20 bytes long, and the error points at byte 21, where the parser met the
    // end of the input.
    const Case cases[] = {
        {R"({"subQuestId":"sheep","requiredAmount":3,"iconQuest":{"instanceID":9}})", 3, nullptr},
        {R"({"subQuestId":"sheep"})", 0, nullptr},
        {R"({"requiredAmount":"three"})", std::nullopt, "Objective"},
        {R"({"requiredAmount":3,)", std::nullopt, "at byte 21"},
        {"", std::nullopt, "at byte 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Debug::ClearCaptured();
        const auto objective = JsonUtility::FromJson<Objective>(c.text, "QuestsSave");
        // Has to stop the test on a mismatch, because the branches below read the expected number
        // or the error text according to it.
        ASSERT_EQ(objective.has_value(), c.requiredAmount.has_value());
        if (objective) {
            EXPECT_EQ(objective->requiredAmount, *c.requiredAmount);
            EXPECT_EQ(objective->subQuestId, "sheep");
        } else {
            EXPECT_TRUE(Debug::HasCaptured(LogType::Error, "QuestsSave"));
            // The error text is null only in rows that expect a value, and those do not reach this
            // branch.
            EXPECT_TRUE(Debug::HasCaptured(LogType::Error, c.error));
        }
    }
    // The quotes inside the id must be escaped on writing and restored on reading for the
    // comparison to hold.
    const Objective original{true, "Сундук \"золото\"", 12, {7}};
    const auto back = JsonUtility::FromJson<Objective>(JsonUtility::ToJson(original, true));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collected, true);
    EXPECT_EQ(back->subQuestId, original.subQuestId);
    EXPECT_EQ(back->iconQuest.instanceID, 7);
}

TEST_F(JsonUtilityTest, InvalidUtf8IsReplacedInsteadOfFailing) {
    const nlohmann::ordered_json value = {{"title", std::string("ok \xff\xfe end")}};
    std::string text;
    EXPECT_NO_THROW(text = JsonUtility::ToJson(value));
    // The bytes FF and FE cannot occur in UTF-8. Each is replaced by U+FFFD, written as EF BF BD,
    // and the text around them is kept.
    EXPECT_EQ(text, "{\"title\":\"ok \xEF\xBF\xBD\xEF\xBF\xBD end\"}");
}

}  // namespace
}  // namespace engine
