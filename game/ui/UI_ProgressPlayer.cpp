/*
 * Redraws the level, amount, fill and percentage from the progress manager on each change event.
 * Start subscribes and draws the first state; the event's number is ignored, since the values are
 * read anew from the manager.
 */
#include "game/ui/UI_ProgressPlayer.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/progression/ProgressManager.h"
#include "game/ui/NumberFormatter.h"

namespace game {

void UI_ProgressPlayer::Start() {
    if (!progressBarFill) progressBarFill = gameObject()->GetComponent<engine::Image>();
    ProgressManager* progress = ProgressManager::Instance;
    if (!progress) {
        // Nothing is subscribed on this path and `manager` stays empty, so UpdateUI and OnDestroy
        // do nothing.
        engine::Debug::LogError(kNoManager);
        return;
    }
    manager = progress;
    progress->OnProgressChanged.Add(this, &UI_ProgressPlayer::UpdateUI);
    UpdateUI(0);
}

void UI_ProgressPlayer::OnDestroy() {
    if (ProgressManager* progress = manager.Get())
        progress->OnProgressChanged.Remove(this, &UI_ProgressPlayer::UpdateUI);
}

int UI_ProgressPlayer::Percent(float fraction) {
    // Converting NaN or infinity to int is undefined, so these become 0. Finite fractions aren't
    // clamped: 1.5 gives 150, and 0.375 gives 37.5, rounded to 38.
    if (!std::isfinite(fraction)) return 0;
    // In double, so 0.125 stays an exact half of 25 and goes to the even 12.
    return static_cast<int>(std::nearbyint(static_cast<double>(fraction) * 100.0));
}

void UI_ProgressPlayer::UpdateUI(int) {
    const ProgressManager* progress = manager.Get();
    if (!progress) return;
    const float fraction = progress->GetProgressPercentage();
    if (progressBarFill) progressBarFill->SetFillAmount(fraction);
    if (levelText) levelText->text = std::to_string(progress->GetCurrentLevel());
    if (amountText)
        amountText->text = NumberFormatter::FormatNumber(progress->GetCurrentAmount()) + amountSeparator +
                           NumberFormatter::FormatNumber(progress->GetNextLevelRequirement());
    if (percentageText) percentageText->text = std::to_string(Percent(fraction)) + "%";
}

}  // namespace game
