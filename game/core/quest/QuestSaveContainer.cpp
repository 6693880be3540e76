/*
 * Converts the two quest lists to and from the JSON object that is saved. Each entry goes through
 * QuestProgress's own conversion, and a bad member is reported with its full place in the save.
 */
#include "game/core/quest/QuestSaveContainer.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/JsonUtility.h"

namespace game {

namespace {

nlohmann::ordered_json WriteList(const std::vector<QuestProgressPtr>& quests) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Null pointers are left out, so the written array can be shorter than the list. An empty list
    // is written as [].
    for (const QuestProgressPtr& quest : quests)
        if (quest) list.push_back(*quest);
    return list;
}

void ReadList(const nlohmann::ordered_json& json, const char* member, std::vector<QuestProgressPtr>& quests) {
    const auto it = json.find(member);
    // Entries are appended to what the caller passed, so an absent or null member changes nothing.
    if (it == json.end() || it->is_null()) return;
    if (!it->is_array()) throw engine::JsonUtility::MemberError(member, "not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto quest = std::make_shared<QuestProgress>();
        // Adds the list and index to the error's path: a fault at "title" in the third active
        // quest becomes "activeQuests[2].title". Other exception types pass through unchanged.
        try {
            (*it)[i].get_to(*quest);
        } catch (const engine::JsonUtility::MemberError& inner) {
            // Appended piece by piece: one long concatenation trips GCC 12's false -Wrestrict at -O2.
            std::string at(member);
            at += '[';
            at += std::to_string(i);
            at += "].";
            at += inner.path();
            throw engine::JsonUtility::MemberError(std::move(at), inner.problem());
        }
        // Added only after a full read, so the list never holds a half-read record.
        quests.push_back(std::move(quest));
    }
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const QuestSaveContainer& container) {
    json = nlohmann::ordered_json::object();
    json["activeQuests"] = WriteList(container.activeQuests);
    json["completedQuests"] = WriteList(container.completedQuests);
}

void from_json(const nlohmann::ordered_json& json, QuestSaveContainer& container) {
    // Without this check a non-object would pass as an empty save, because find returns end() on
    // it.
    if (!json.is_object()) throw std::invalid_argument("the quest save is not a JSON object");
    ReadList(json, "activeQuests", container.activeQuests);
    ReadList(json, "completedQuests", container.completedQuests);
}

}  // namespace game
