#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "game/core/quest/ObjectiveProgressData.h"

namespace game {

class QuestData;
class QuestProgress;

// How quest records are held and handed to listeners: the lists and the screens share one record.
using QuestProgressPtr = std::shared_ptr<QuestProgress>;

// The live and saved state of one taken quest. The events are not saved.
class QuestProgress : public std::enable_shared_from_this<QuestProgress> {
public:
    using QuestEvent = engine::Event<const QuestProgressPtr&>;

    std::string questId;
    std::string title;
    std::string description;
    // One per objective of the definition, in its order.
    std::vector<ObjectiveProgressData> subQuests;
    // The reward has been paid.
    bool claimed = false;
    bool isMainQuest = false;
    // This is the quest the HUD tracks.
    bool isActiveQuest = false;

    // Raised when this quest is claimed.
    QuestEvent OnThisQuestClaimed;
    // Raised when a report counted into one of its objectives.
    QuestEvent OnProgressChanged;
    // Raised each time the manager announces this quest as ready to claim.
    QuestEvent OnCompleted;

    // A fresh record of a definition: nothing counted, not claimed, not tracked.
    static QuestProgressPtr From(const QuestData& data);

    // Not claimed and every objective reached (true for a quest without objectives).
    bool IsCompleted() const;
    // That objective has reached its requirement; false, with a warning, when there is no such objective.
    bool StatusSubQuest(const std::string& subQuestId) const;
    // That objective's own reward has been paid; false, with a warning, when there is no such objective.
    bool CollectedSubQuest(const std::string& subQuestId) const;
    // The objective with that id, or null.
    ObjectiveProgressData* FindObjective(const std::string& subQuestId);
    const ObjectiveProgressData* FindObjective(const std::string& subQuestId) const;
    // The first objective, or null for a quest without objectives.
    const ObjectiveProgressData* FirstObjective() const;

    // Raise OnCompleted, OnThisQuestClaimed and OnProgressChanged with this record.
    void Completed();
    void QuestClaimed();
    void ProgressChanged();
};

// Writes the saved members in their order (the events are not saved).
void to_json(nlohmann::ordered_json& json, const QuestProgress& quest);
// Reads the saved members; a missing one keeps its value, a wrong one throws.
void from_json(const nlohmann::ordered_json& json, QuestProgress& quest);

}  // namespace game
