#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/quest/QuestProgress.h"
#include "game/core/quest/Reward.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class QuestData;

// The scene's quest keeper: turns given definitions into live records, counts reported ids into every
// taken quest, announces the finished ones, pays a claimed quest's reward (experience, and currency
// into the carried tank) and keeps one tracked quest for the HUD. Every taken and claimed quest is
// saved as one JSON text after each change. Progress enters only through ReportResource. One per
// scene: a second manager removes itself.
class QuestManager : public engine::Behaviour {
public:
    // Where a quest definition stands for this manager.
    enum class QuestState { NotStarted = 0, InProgress = 1, ReadyToClaim = 2, AlreadyClaimed = 3 };

    // Preference key of the saved quests.
    static constexpr const char* SAVE_KEY = "QuestsSave";

    // The scene's manager; null when the scene has none.
    inline static QuestManager* Instance = nullptr;

    // The main quest, given on the first frame.
    std::shared_ptr<QuestData> MainQuest;
    // Played when a report counts into a finished objective of the main quest.
    std::shared_ptr<engine::AudioClip> _getSoundMainQuest;
    // The tracked quest, or none.
    QuestProgressPtr activeQuests;
    // Kept for the designers; nothing reads it.
    QuestProgressPtr mainQuestsProgress;
    // Taken quests not yet claimed, in the order given.
    std::vector<QuestProgressPtr> allQuests;
    // Claimed quests, in the order claimed.
    std::vector<QuestProgressPtr> completedQuests;

    // The progress input: a reported id and how many.
    engine::Event<const std::string&, int> OnResourceGathered;
    // After an objective's own reward was paid.
    QuestProgress::QuestEvent OnSubQuestClaimed;
    // After a quest was claimed and saved.
    QuestProgress::QuestEvent OnQuestClaimed;
    // The tracked quest changed; null when none is tracked.
    QuestProgress::QuestEvent NewActiveQuests;

    // Reports gathered ids; nothing without a manager or a listener.
    static void ReportResource(const std::string& resourceId, int count);
    // The state of a definition in the registered manager's lists; NotStarted for none, and with an
    // error when no manager is registered.
    static QuestState GetQuestState(const QuestData* data);

    // Takes a quest; a quest already taken or claimed is refused with a warning.
    void GiveQuest(const std::shared_ptr<QuestData>& questData);
    // Makes a quest (or none) the tracked one; saved with the next save.
    void SetActiveQuest(const QuestProgressPtr& quest);
    // Claims a finished quest: pays its definition's reward and moves it to the claimed list.
    void CompleteQuest(const std::string& questId);
    // Pays one finished objective's own reward, once.
    void CompleteSubQuest(const std::string& questId, const std::string& subQuestId);
    // The taken quest whose id is the main quest's, or null.
    QuestProgressPtr GetMainQuest() const;
    // The tracked quest, or null.
    QuestProgressPtr GetActiveQuest() const { return activeQuests; }
    // The taken list itself.
    std::vector<QuestProgressPtr>& GetActiveQuests() { return allQuests; }
    // The claimed list itself.
    std::vector<QuestProgressPtr>& GetCompletedQuests() { return completedQuests; }
    // Whether a taken quest has that id.
    bool HasActiveQuest(const std::string& questId) const;
    // The taken quest with that id, or null.
    QuestProgressPtr FindActiveQuest(const std::string& questId) const;

    // Writes both lists under SAVE_KEY as pretty JSON and flushes the store.
    void SaveQuests();
    // Reads the saved lists; an absent or unreadable save leaves the lists as they are.
    void LoadQuests();
    // Counts a report into every taken quest, announces the finished ones and saves what counted.
    void HandleResourceGathered(const std::string& resourceId, int amount);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The definition behind a record, with the error when it is missing.
    static std::shared_ptr<QuestData> LoadDefinition(const std::string& questId);
    // Pays a reward: experience to the level, currency into the carried tank. False, with an error and
    // nothing paid, when there is currency but no player castle to carry it.
    static bool PayReward(const Reward& reward);
    // Loaded records carry no icon; each objective takes its own from its definition.
    static void RestoreIcons(QuestProgress& quest);
    bool IsMainQuestId(const std::string& questId) const;
};

}  // namespace game
