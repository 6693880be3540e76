#pragma once

namespace engine {
class Engine;
}  // namespace engine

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

// The default game's quests, in the given (current) engine: the quest manager with the main quest,
// the tutorial (a flag to reach, aliens to eat, the bank to come back to) led by the scene's guidance
// line, quest zones, offer points about the field with their floating buttons and the quest dialog,
// level gates in front of two of them, and the HUD's tracker card, main-quest status and quest log.
// Builds after the play content: it takes over the guidance line and the spawn point.
void BuildQuests(engine::Engine& engine);

}  // namespace content
