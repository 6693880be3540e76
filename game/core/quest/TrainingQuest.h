#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TypeModule.h"
#include "game/core/quest/PlayerTask.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GuidanceLine_New;
class QuestData;
class UnitGroup;

// The tutorial: three quests given in turn (move somewhere, eat aliens, go back to base), each led by
// the guidance line where it has a place to go and claimed as soon as it is complete. Its stage is read
// from the quests' states every time, so it resumes where a restart left it. When the chain is done (or
// skipped) the start point moves to its place after the tutorial and the advertising schedule starts.
class TrainingQuest : public engine::Behaviour {
public:
    // The line drawn to the current goal; its scene object is shown and hidden.
    engine::Ref<GuidanceLine_New> _GuidanceLine_New;
    std::shared_ptr<QuestData> Training_Move;
    std::shared_ptr<QuestData> Training_EatAlien;
    std::shared_ptr<QuestData> Training_GoBase;
    // The start point runs begin from, moved by the tutorial.
    engine::Ref<engine::Transform> pointStart;
    // Where runs start while the tutorial runs.
    engine::Ref<engine::Transform> playerStart_Training_0;
    // Where runs start after the tutorial.
    engine::Ref<engine::Transform> playerStart_Training_2;
    // Kept for the designers; the logic does not read it.
    std::vector<PlayerTask> playerTasks;
    // Goal of the first quest.
    engine::Ref<engine::Transform> endPoint_Move_0;
    // Goal of the third quest.
    engine::Ref<engine::Transform> endPoint_Move_2;
    // Kept for the designers; the logic does not read it.
    engine::Ref<UnitGroup> endPoint_EatSheep;
    // Skip the tutorial.
    bool SkipStartingQuest = false;
    // The player's level and current experience, kept in step.
    int32_t level = 0;
    int32_t xp = 0;

    // Gives the quest of the stage the quests' states point to, or ends the tutorial when all are done.
    void StartTrainingQuest();
    // A tutorial quest was announced complete: claims it (the claim leads to the next stage).
    void OnCompleted(const QuestProgressPtr& p);
    // Any quest was claimed: stops listening to it and looks at the stage again.
    void OnMyQuestClaimed(const QuestProgressPtr& progress);
    void OnLevelChanged(int newLevel);
    void OnProgressChanged(int newXP);
    // Reports "Archers" once when crews become available; nothing subscribes it.
    void OnAvailableItemsChanged(TypeModule type, const std::vector<int32_t>& list);
    // Does nothing.
    void MakeTaskActive() {}
    // True once the tutorial has ended (or was skipped) in this scene.
    bool IsTrainingOver() const { return trainingOver; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Starts once the experience and quest managers exist; true once it has.
    bool TryBegin();
    void ShowLine(bool shown);
    void MoveStartTo(const engine::Ref<engine::Transform>& place);
    // Start point after the tutorial and the advertising schedule, once per scene; finished when the
    // chain was played to its end rather than skipped.
    void EndTraining(bool finished);
    bool IsDone(const std::shared_ptr<QuestData>& quest) const;
    bool IsTrainingQuest(const QuestProgressPtr& p, const std::shared_ptr<QuestData>& quest) const;

    bool begun = false;
    bool trainingOver = false;
};

}  // namespace game
