/*
 * Carries an objective's progress from its definition through counting to the save and back. From
 * copies the definition's fields, Count moves the amount, and the two JSON functions write and
 * read it. The icon makes only half the trip: it is saved as a hash, which cannot be turned back
 * into the sprite id.
 */
#include "game/core/quest/ObjectiveProgressData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/services/JsonUtility.h"
#include "game/core/quest/ObjectiveData.h"

namespace game {

ObjectiveProgressData ObjectiveProgressData::From(const ObjectiveData& data) {
    ObjectiveProgressData progress;
    progress.subQuestId = data.subQuestId;
    progress.targetId = data.targetId;
    progress.requiredAmount = data.requiredAmount;
    progress.description = data.description;
    progress.iconQuest = data.iconQuest;
    return progress;
}

int32_t ObjectiveProgressData::IconInstanceId(const std::string& sprite) {
    if (sprite.empty()) return 0;
    // Unsigned arithmetic wraps, so the result depends only on the bytes of the id. The uint8_t
    // cast keeps non-ASCII characters the same whether char is signed or not. The final mask and
    // the set low bit turn a hash of 0x80000000 into 1, for example.
    uint32_t hash = 2166136261u;
    for (const char c : sprite) hash = (hash ^ uint8_t(c)) * 16777619u;
    // Positive, so no icon is ever mistaken for none.
    return int32_t(hash & 0x7fffffffu) | 1;
}

float ObjectiveProgressData::Fraction() const {
    // Also keeps the division below from dividing by zero. Otherwise 3 of 4 gives 0.75, 6 of 4 is
    // held at 1, and a negative amount at 0.
    if (requiredAmount <= 0) return 1.0f;
    return std::clamp(float(currentAmount) / float(requiredAmount), 0.0f, 1.0f);
}

std::string ObjectiveProgressData::CountText() const {
    return std::to_string(currentAmount) + "/" + std::to_string(requiredAmount);
}

void ObjectiveProgressData::Count(int amount) {
    // Summed in 64 bits because the 32-bit sum could overflow: 2147483647 plus 5 stays 2147483647.
    // A negative amount counts down.
    const int64_t sum = int64_t(currentAmount) + amount;
    currentAmount =
        int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void to_json(nlohmann::ordered_json& json, const ObjectiveProgressData& objective) {
    // ordered_json keeps insertion order, so the order of these assignments is the order in the
    // save.
    json = nlohmann::ordered_json::object();
    json["collected"] = objective.collected;
    json["subQuestId"] = objective.subQuestId;
    json["targetId"] = objective.targetId;
    json["requiredAmount"] = objective.requiredAmount;
    json["currentAmount"] = objective.currentAmount;
    json["description"] = objective.description;
    json["iconQuest"] = {{"instanceID", ObjectiveProgressData::IconInstanceId(objective.iconQuest)}};
}

// Reads straight into the target: if a member throws, those read before it are already replaced.
// iconQuest is left as it was.
void from_json(const nlohmann::ordered_json& json, ObjectiveProgressData& objective) {
    using engine::JsonUtility;
    if (!json.is_object()) throw std::invalid_argument("an objective is not a JSON object");
    JsonUtility::Read(json, "collected", objective.collected);
    JsonUtility::Read(json, "subQuestId", objective.subQuestId);
    JsonUtility::Read(json, "targetId", objective.targetId);
    JsonUtility::Read(json, "requiredAmount", objective.requiredAmount);
    JsonUtility::Read(json, "currentAmount", objective.currentAmount);
    JsonUtility::Read(json, "description", objective.description);
}

}  // namespace game
