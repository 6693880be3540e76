#include "game/core/recovery/VisualizationTimerRecovery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/Text.h"
#include "game/core/recovery/ListenerRecovery.h"

namespace game {

namespace {
// Beyond any timer a designer sets; keeps the hour count an exact integer.
constexpr double kLongestShown = 1e12;
}  // namespace

void VisualizationTimerRecovery::Start() {
    if (game::ListenerRecovery* timer = ListenerRecovery.Get())
        timer->RecoveryTimer.AddListener(this, &VisualizationTimerRecovery::RecoveryTimer);
}

void VisualizationTimerRecovery::OnDestroy() {
    if (game::ListenerRecovery* timer = ListenerRecovery.Get())
        timer->RecoveryTimer.RemoveListener(this, &VisualizationTimerRecovery::RecoveryTimer);
}

void VisualizationTimerRecovery::RecoveryTimer(float timeRemaining) {
    if (engine::Text* label = text_ReversTimer.Get()) label->text = FormatTime(timeRemaining);
}

std::string VisualizationTimerRecovery::FormatTime(float timeRemaining) {
    // Written so a NaN or negative time shows 0s, and a huge one cannot overflow the integer.
    const double clamped = timeRemaining > 0.0f ? std::min(double(timeRemaining), kLongestShown) : 0.0;
    const int64_t s = int64_t(std::floor(clamped));
    if (s >= 3600)
        return std::to_string(s / 3600) + "h " + std::to_string(s / 60 % 60) + "m " + std::to_string(s % 60) + "s";
    if (s >= 60) return std::to_string(s / 60) + "m " + std::to_string(s % 60) + "s";
    return std::to_string(s) + "s";
}

}  // namespace game
