#include "game/core/recovery/ListenerRecovery.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/recovery/RecoveryManager.h"

namespace game {

namespace {
// The longest span the wall clock can tell (0001-01-01 to 9999-12-31), in ticks.
constexpr double kLongestSpanTicks = 3.15e18;
}  // namespace

void ListenerRecovery::StartTimedRecovery() {
    if (RecoveryManager* manager = RecoveryManager::Instance) manager->AddListener(this);
    lastUpdate = engine::Time::UtcNowTicks();
    StartTimed.Invoke();
    RecoveryUpdate();
}

void ListenerRecovery::RecoveryUpdate() {
    const int64_t now = engine::Time::UtcNowTicks();
    // A clock set back keeps the progress made so far instead of going negative.
    if (now < lastUpdate) lastUpdate = now - int64_t(std::clamp(timePassed * 1e7, 0.0, kLongestSpanTicks));
    // In doubles, so no stored moment can overflow the difference.
    timePassed = std::max(0.0, (double(now) - double(lastUpdate)) / 1e7);
    // Written so a NaN or non-positive duration recovers at once instead of announcing NaN.
    if (!(respawnTime > 0.0f) || timePassed >= respawnTime) {
        Activation();
        return;
    }
    RecoveryProgress.Invoke(float(timePassed / respawnTime));
    RecoveryTimer.Invoke(float(respawnTime - timePassed));
}

void ListenerRecovery::Activation() {
    if (RecoveryManager* manager = RecoveryManager::Instance) manager->RemoveListener(this);
    Recovery.Invoke();
}

bool ListenerRecovery::IsRunning() const {
    const RecoveryManager* manager = RecoveryManager::Instance;
    return manager && manager->IsListed(this);
}

void ListenerRecovery::OnDestroy() {
    if (RecoveryManager* manager = RecoveryManager::Instance) manager->RemoveListener(this);
}

}  // namespace game
