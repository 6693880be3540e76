#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LinkBehaviour.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Slot index that means "none" (no parent, no child).
inline constexpr uint32_t kNoTween = UINT32_MAX;

// What a slot holds.
enum class TweenKind : uint8_t { Tween, Sequence, DelayedCall };

// One step of a sequence: a nested tween or a callback, at a time from the sequence's start.
struct SequenceEntry {
    float time = 0.f;
    uint32_t child = kNoTween;
    std::function<void()> callback;
};

// What a tween reads only now and then: callbacks, ids and a sequence's steps. Each slot of the pool
// has its own, kept apart so the per-frame pass walks small records.
struct TweenExtras {
    std::function<float(float)> customEase;
    std::function<void()> onUpdate;

    bool hasIntId = false;
    int intId = 0;
    std::string stringId;

    std::vector<SequenceEntry> entries;
    float lastInsertTime = 0.f;
    float sequencePosition = 0.f;

    std::function<void()> delayedCallback;
    std::function<void()> onStart, onPlay, onStepComplete, onComplete, onKill, onPause;
};

// The state of one tween, sequence or delayed call in the pool. Only the tween system and the
// handle implementation touch it.
struct TweenCore {
    // Everything a running tween's step reads lies in the first 64 bytes, the plugin's pointer last.
    uint32_t generation = 0;
    uint32_t stamp = 0;  // bumped by every outside jump, so a render interrupted by one stops
    uint32_t parent = kNoTween;
    TweenKind kind = TweenKind::Tween;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    // These eight first, in this order: the frame's pass tells a simply running tween by them.
    bool killed = false, playing = true, started = false, complete = false, playPending = true;
    bool guarded = false;  // killed once targetRef reads null
    bool linked = false;
    bool hasOnUpdate = false;  // spares a look at the extras each frame
    bool inUse = false, completing = false;
    bool autoKill = true, unscaled = false, relative = false;
    bool atLoopStart = true;
    bool hasCustomEase = false;
    bool linkToComponent = false;
    bool floatValue = false;  // the plugin is a ValuePlugin<float>: the pass calls it directly
    float delay = 0.f, delayElapsed = 0.f;
    float duration = 0.f;
    float position = 0.f;  // within the current loop
    int loops = 1;         // -1: forever
    int loop = 0;          // index of the current loop
    std::unique_ptr<TweenPlugin> plugin;
    // What only the full advance and the handle calls read.
    float overshoot = kDefaultOvershoot, period = 0.f;
    uint32_t linkEpoch = 0;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    Ref<Object> targetRef;
    Ref<Object> linkOwner;  // a GameObject, or a Component when linkToComponent
    const void* target = nullptr;
    // The slot's own extras and index, set by the pool for the slot's whole life.
    TweenExtras* extras = nullptr;
    uint32_t slot = 0;
};
static_assert(offsetof(TweenCore, plugin) + sizeof(TweenCore::plugin) <= 64, "a step reads 64 bytes of the record");

}  // namespace engine::detail
