#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/pool/IPoolable.h"
#include "game/core/pool/PoolConfig.h"

namespace game {

// The runtime state of one pool. Objects are keyed by their component's instance id, which is
// never reused, and held through checked handles, so an object destroyed from outside simply
// drops out of the pool instead of being handed out again.
struct PoolData {
    // Where one of the pool's objects is in its cycle.
    enum class SlotState { Switching, Idle, InUse };

    // One object this pool created and still holds.
    struct Slot {
        IPoolable* poolable = nullptr;
        engine::Ref<engine::Component> ref;
        SlotState state = SlotState::Switching;
        // A return is waiting for the next frame; later returns in the meantime join it.
        bool returnPending = false;
        // The frame of the latest return request; the object is queued only in a later frame.
        int lastReturnFrame = -1;
    };

    // Idle objects, first in first out.
    std::deque<int> Available;
    // Objects handed out.
    std::unordered_set<int> Active;
    // The pool's settings; none while the pool is unconfigured.
    std::optional<PoolConfig> Config;
    // Where idle objects live.
    engine::Ref<engine::Transform> Container;
    // Every object this pool ever created.
    int32_t TotalCreated = 0;
    // The start-up prewarm finished.
    bool IsInitialized = false;
    // Every live object the pool holds, whatever its state.
    std::unordered_map<int, Slot> members;

    // Drops every object that has been destroyed.
    void Prune() {
        for (auto it = members.begin(); it != members.end();) {
            if (it->second.ref) {
                ++it;
                continue;
            }
            Active.erase(it->first);
            it = members.erase(it);
        }
        std::erase_if(Available, [this](int id) {
            auto it = members.find(id);
            return it == members.end() || it->second.state != SlotState::Idle;
        });
    }
    // The live slot of an object, or null when the pool does not hold it.
    Slot* Find(int id) {
        auto it = members.find(id);
        if (it == members.end()) return nullptr;
        if (!it->second.ref) {
            Active.erase(id);
            members.erase(it);
            return nullptr;
        }
        return &it->second;
    }
    // Live objects held, idle, in use or on their way back.
    int LiveCount() {
        Prune();
        return static_cast<int>(members.size());
    }
};

}  // namespace game
