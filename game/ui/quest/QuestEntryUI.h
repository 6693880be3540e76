#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// One row of the quest log: the quest's title, its progress and a toggle that makes it the tracked
// quest; a claim button on the row claims it.
class QuestEntryUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    // Nothing writes it.
    engine::Ref<engine::Text> descriptionText;
    // The objective's count, or the several-tasks text.
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> progressBar;
    // On while this quest is the tracked one.
    engine::Ref<engine::Toggle> toggle;
    QuestProgressPtr currentQuest;

    // Shown for a quest of several objectives.
    static constexpr const char* kSeveralTasks = "Несколько задач";

    // Fills the row for a quest and listens to its toggle and to the tracked quest.
    void Initialize(const QuestProgressPtr& quest);
    // The progress display, then the row switched on.
    void UpdateVisuals();
    // Switches the toggle off when another quest became the tracked one.
    void NewActiveQuests(const QuestProgressPtr& questProgress);
    // Switched on, this row's quest becomes the tracked one.
    void ToggleChanged(bool state);
    // Claims the row's quest; wired to the row's button.
    void TryClaim();

protected:
    void OnDestroy() override;
};

}  // namespace game
