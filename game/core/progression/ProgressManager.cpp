/*
 * Turns incoming points into levels and keeps the result in PlayerPrefs. Awake claims the shared
 * Instance and loads the record, Start announces the level, and OnDestroy gives the claim up.
 * AddAmount spends the requirement held in currentProgress in a loop, while the percentage is
 * measured against the requirement table, so the two can differ after a load.
 */
#include "game/core/progression/ProgressManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/services/PlayerPrefs.h"

namespace game {

ENGINE_STATIC_RESET(ProgressManager::Instance);

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// The level after this one; the last int level has no successor to overflow into.
int NextLevel(int level) { return level == kIntMax ? kIntMax : level + 1; }

}  // namespace

void ProgressManager::Awake() {
    // A duplicate leaves before Load, so its own record stays at the defaults while its object
    // waits for removal.
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    // The record loads from the table as the designer left it; only then is an empty one filled in.
    Load();
    EnsureTable();
}

void ProgressManager::Start() {
    // A duplicate is still waiting for its removal and must not announce its own record.
    if (Instance != this) return;
    OnLevelChanged.Invoke(currentProgress.level);
}

void ProgressManager::OnDestroy() {
    // Without this check, the removal of a duplicate would clear the pointer to the surviving
    // manager.
    if (Instance == this) Instance = nullptr;
}

int ProgressManager::GetNextLevelRequirement() const {
    // At level 1 this looks up level 2, which is 250 in the default table.
    return GetRequirementForLevel(NextLevel(currentProgress.level));
}

int ProgressManager::GetRequirementForLevel(int targetLevel) const {
    if (targetLevel < 1) return 0;
    const size_t tableLength = requirementsPerLevel.size();
    int32_t requirement = 0;
    if (static_cast<size_t>(targetLevel) <= tableLength) {
        requirement = requirementsPerLevel[static_cast<size_t>(targetLevel - 1)];
    } else {
        // The exponent counts levels past the table: with ten entries level 11 has exponent 1 and
        // costs 1.45 * 15000 = 21750.
        const double exponent = static_cast<double>(targetLevel) - static_cast<double>(tableLength);
        const float growth = static_cast<float>(std::pow(static_cast<double>(lateGrowthFactor), exponent));
        const float value = growth * static_cast<float>(baseLateRequirement);
        const double rounded = std::nearbyint(static_cast<double>(value));
        // Far levels pass the int range; they stay out of reach instead of wrapping into cheap ones.
        if (std::isnan(rounded) || rounded >= static_cast<double>(kIntMax)) return kIntMax;
        requirement = rounded < 1.0 ? 0 : static_cast<int32_t>(rounded);
    }
    // A level must cost at least one point, or levelling up would never end.
    return requirement < 1 ? 1 : requirement;
}

float ProgressManager::GetProgressPercentage() const {
    const int requirement = GetNextLevelRequirement();
    if (requirement <= 0) return 1.0f;
    const float share = static_cast<float>(currentProgress.currentAmount) / static_cast<float>(requirement);
    // The clamp at 1 is needed because a loaded record may carry a higher requirement than the
    // table, and so more points than the table asks for.
    return share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share);
}

void ProgressManager::AddAmount(int amount) {
    if (amount <= 0) return;
    // Points beyond the int range are dropped rather than wrapping the total negative.
    const int64_t total = static_cast<int64_t>(currentProgress.currentAmount) + amount;
    currentProgress.currentAmount = total > kIntMax ? kIntMax : static_cast<int32_t>(total);
    // From level 1 with 0 points and a requirement of 250, adding 800 leaves 550 at level 2, then
    // 100 at level 3, where 800 are needed and the loop stops.
    while (currentProgress.currentAmount >= currentProgress.nextLevelRequirement && currentProgress.level < kIntMax) {
        currentProgress.currentAmount -= currentProgress.nextLevelRequirement;
        ++currentProgress.level;
        // Must follow the level increment, because the next pass charges this value.
        currentProgress.nextLevelRequirement = GetRequirementForLevel(NextLevel(currentProgress.level));
        engine::Debug::Log(engine::Format("Уровень повышен → {0}  (остаток: {1})", currentProgress.level,
                                          currentProgress.currentAmount));
        // Listeners run inside the loop, before Save: they see the new level and the points left
        // at that moment, while the store still holds the earlier record.
        OnLevelChanged.Invoke(currentProgress.level);
    }
    Save();
    OnProgressChanged.Invoke(currentProgress.currentAmount);
}

void ProgressManager::ResetProgress() {
    currentProgress = FreshRecord();
    Save();
    OnProgressChanged.Invoke(currentProgress.currentAmount);
}

void ProgressManager::ClearAllProgress() {
    engine::PlayerPrefs::DeleteKey(LEVEL_KEY);
    engine::PlayerPrefs::DeleteKey(AMOUNT_KEY);
    engine::PlayerPrefs::DeleteKey(REQ_KEY);
    engine::PlayerPrefs::Save();
    // With the level key gone, Load falls back to a fresh record. Nothing is written here, so the
    // keys stay absent until the next save.
    Load();
    OnProgressChanged.Invoke(currentProgress.currentAmount);
}

void ProgressManager::EnsureTable() {
    if (!requirementsPerLevel.empty()) return;
    requirementsPerLevel = {100};
    engine::Debug::LogWarning("requirementsPerLevel был пустой → установлен 100");
}

void ProgressManager::Load() {
    using engine::PlayerPrefs;
    // The level key alone decides whether a saved record exists.
    if (!PlayerPrefs::HasKey(LEVEL_KEY)) {
        currentProgress = FreshRecord();
        return;
    }
    const int level = PlayerPrefs::GetInt(LEVEL_KEY, 0);
    if (level < 1) {
        engine::Debug::LogWarning(
            engine::Format("ProgressManager: stored level {0} is not valid; starting from level 1", level));
        currentProgress = FreshRecord();
        return;
    }
    int amount = PlayerPrefs::GetInt(AMOUNT_KEY, 0);
    if (amount < 0) {
        engine::Debug::LogWarning(engine::Format("ProgressManager: stored amount {0} is not valid; using 0", amount));
        amount = 0;
    }
    const int expected = GetRequirementForLevel(NextLevel(level));
    // A valid stored requirement wins over the table, so a level already begun keeps its price
    // when the table changes.
    int requirement = PlayerPrefs::GetInt(REQ_KEY, expected);
    if (requirement < 1) {
        engine::Debug::LogWarning(
            engine::Format("ProgressManager: stored requirement {0} is not valid; using {1}", requirement, expected));
        requirement = expected;
    }
    // An amount at or above the requirement is kept as it is; the loop in AddAmount spends it at
    // the next gain.
    currentProgress = ProgressData(level, amount, requirement);
}

void ProgressManager::Save() {
    engine::PlayerPrefs::SetInt(LEVEL_KEY, currentProgress.level);
    engine::PlayerPrefs::SetInt(AMOUNT_KEY, currentProgress.currentAmount);
    engine::PlayerPrefs::SetInt(REQ_KEY, currentProgress.nextLevelRequirement);
    engine::PlayerPrefs::Save();
}

// Takes the requirement from the table (250 by default) instead of the 100 of a
// default-constructed ProgressData.
ProgressData ProgressManager::FreshRecord() const { return ProgressData(1, 0, GetRequirementForLevel(2)); }

}  // namespace game
