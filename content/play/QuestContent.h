#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace game {
class QuestLogPanel;
}  // namespace game

namespace content {

// What the default units report to the quests when they are eaten or killed.
inline constexpr const char* kSheepItem = "Sheep";
inline constexpr const char* kPeasantItem = "Peasant";
inline constexpr const char* kArcherItem = "Archer";
inline constexpr const char* kAlienItem = "Alien";

// Names of the quest screens' objects.
inline constexpr const char* kQuestCanvasName = "Quest Canvas";
inline constexpr const char* kQuestDialogName = "Quest Dialog";
inline constexpr const char* kQuestLogName = "Quest Log";
inline constexpr const char* kQuestTrackerName = "Quest Tracker";
inline constexpr const char* kMainQuestStatusName = "Main Quest";
// Names of the tutorial's object and of the quest manager's.
inline constexpr const char* kTutorialName = "Tutorial";
inline constexpr const char* kQuestManagerName = "Quests";

// Keeps the open quest log's rows in step with progress: a report marks them stale and they are
// rebuilt after the frame's updates, once the quest manager has counted it.
class QuestLogFollowsProgress : public engine::Behaviour {
public:
    engine::Ref<game::QuestLogPanel> log;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MarkStale(const std::string& resourceId, int amount);

    bool listening = false;
    bool stale = false;
};

// Keeps the quest screens under the lose panel: while it is up they are hidden and let the pointer through.
class QuestScreensUnderLosePanel : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

// The default game's quests, in the given (current) engine: the quest manager with the main quest,
// the tutorial (a flag to reach, aliens to eat, the bank to come back to) led by the scene's guidance
// line, quest zones, offer points about the field with their floating buttons and the quest dialog,
// level gates in front of two of them, and the HUD's tracker card, main-quest status and quest log.
// Builds after the play content: it takes over the guidance line and the spawn point.
void BuildQuests(engine::Engine& engine);

}  // namespace content
