#include "game/core/recovery/TimedRespawner.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StableIdentity.h"
#include "engine/core/Time.h"
#include "engine/services/PlayerPrefs.h"

namespace game {

namespace {
// 9999-12-31 23:59:59.9999999, the last moment the clock can tell.
constexpr int64_t kMaxTicks = 3155378975999999999LL;
}  // namespace

std::optional<int64_t> TimedRespawner::ParseTicks(const std::string& text) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc() || at != end || ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

void TimedRespawner::Start() {
    // Built here rather than on creation: a scene builder may still be naming and parenting the
    // object when it wakes, and the identity is read from that path.
    fullSaveKey = saveKey + "_" + gameObject()->name + "_" + std::to_string(engine::StableIdentity(*this));
    CheckAndRespawn();
    StartTimed.AddListener(this, &TimedRespawner::SaveStartTimer);
}

void TimedRespawner::SaveStartTimer() {
    engine::PlayerPrefs::SetString(fullSaveKey, std::to_string(engine::Time::UtcNowTicks()));
    engine::PlayerPrefs::Save();
}

void TimedRespawner::CheckAndRespawn() {
    if (!engine::PlayerPrefs::HasKey(fullSaveKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(fullSaveKey);
    const std::optional<int64_t> stored = ParseTicks(text);
    if (!stored) {
        engine::Debug::LogError("Ошибка при восстановлении таймера для " + gameObject()->name +
                                ": not a moment in UTC ticks: \"" + text.substr(0, 40) + "\"");
        return;
    }
    const int64_t now = engine::Time::UtcNowTicks();
    // A start that lies ahead (the clock was set back) counts from now, and is stored so, or every
    // start-up before the clock caught up would begin the wait again.
    const bool ahead = *stored > now;
    const int64_t start = ahead ? now : *stored;
    const double passed = (double(now) - double(start)) / 1e7;
    if (!(respawnTime > 0.0f) || passed >= respawnTime) {
        Activation();
        engine::PlayerPrefs::DeleteKey(fullSaveKey);
        engine::PlayerPrefs::Save();
        return;
    }
    StartTimedRecovery();
    lastUpdate = start;
    if (ahead) SaveStartTimer();
    RecoveryUpdate();
}

}  // namespace game
