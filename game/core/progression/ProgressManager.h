#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/progression/ProgressData.h"

namespace game {

// Keeps the player's experience: killed and eaten entities and claimed quests add points, the level
// rises along a designer table continued geometrically, and every change is saved and flushed at once.
// One per scene: a second manager removes itself.
class ProgressManager : public engine::Behaviour {
public:
    // The scene's manager; null when the scene has none.
    inline static ProgressManager* Instance = nullptr;

    // Preference key of the level.
    static constexpr const char* LEVEL_KEY = "Progress_Level";
    // Preference key of the points toward the next level.
    static constexpr const char* AMOUNT_KEY = "Progress_Amount";
    // Preference key of the requirement of the current level.
    static constexpr const char* REQ_KEY = "Progress_NextReq";

    // Element [N-1] is the requirement for reaching level N.
    std::vector<int32_t> requirementsPerLevel{100, 250, 450, 800, 1300, 2000, 3200, 5000, 7500, 11000};
    // Growth per level beyond the table.
    float lateGrowthFactor = 1.45f;
    // Base of the geometric continuation beyond the table.
    int32_t baseLateRequirement = 15000;

    // The current amount after a change.
    engine::Event<int> OnProgressChanged;
    // The level, once on the first frame and at every level-up.
    engine::Event<int> OnLevelChanged;

    // The live record.
    const ProgressData& CurrentProgress() const { return currentProgress; }
    int GetCurrentLevel() const { return currentProgress.level; }
    int GetCurrentAmount() const { return currentProgress.currentAmount; }
    // Points the table asks for the next level (the bar's scale); the record keeps what the next
    // level-up charges, as computed when this level was entered or as loaded.
    int GetNextLevelRequirement() const;
    // Points needed to reach a level: 0 below level 1, the table within it, geometric beyond.
    int GetRequirementForLevel(int targetLevel) const;
    // Progress toward the next level, 0..1; 1 when there is no requirement.
    float GetProgressPercentage() const;
    // Adds experience, levelling up as often as it reaches; zero and negative amounts change nothing.
    void AddAmount(int amount);
    // Back to level 1 with no points, saved.
    void ResetProgress();
    // Deletes the saved experience and starts from a fresh record.
    void ClearAllProgress();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureTable();
    void Load();
    void Save();
    ProgressData FreshRecord() const;

    ProgressData currentProgress;
};

}  // namespace game
