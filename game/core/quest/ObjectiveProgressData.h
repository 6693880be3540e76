#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct ObjectiveData;

// The live and saved state of one objective of a taken quest.
struct ObjectiveProgressData {
    // This objective's own reward has been paid.
    bool collected = false;
    std::string subQuestId;
    std::string targetId;
    int32_t requiredAmount = 1;
    // Counts on past the requirement, up to the top of the 32-bit range.
    int32_t currentAmount = 0;
    std::string description;
    // Sprite id of its icon; the save keeps only a number for it, so loading takes it from the definition.
    std::string iconQuest;

    // A fresh objective of a definition: nothing counted, nothing collected.
    static ObjectiveProgressData From(const ObjectiveData& data);
    // The number the save writes for an icon: the same for the same sprite id in every run, 0 for none.
    static int32_t IconInstanceId(const std::string& sprite);

    // currentAmount has reached requiredAmount.
    bool IsDone() const { return currentAmount >= requiredAmount; }
    // current / required for a bar, 0..1; a requirement of 0 or less counts as full.
    float Fraction() const;
    // "current/required".
    std::string CountText() const;
    // Adds a reported amount, stopping at the ends of the 32-bit range.
    void Count(int amount);
};

// Writes the members in the saved order; the icon as {"instanceID": number}.
void to_json(nlohmann::ordered_json& json, const ObjectiveProgressData& objective);
// Reads the saved members; a missing one keeps its value, a wrong one throws. The icon's number is not read.
void from_json(const nlohmann::ordered_json& json, ObjectiveProgressData& objective);

}  // namespace game
