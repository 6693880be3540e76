#pragma once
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

// The state of one tween, sequence or delayed call in the pool. Only the tween system and the
// handle implementation touch it.
struct TweenCore {
    // Read every frame: kept together at the front.
    uint32_t generation = 0;
    uint32_t stamp = 0;  // bumped by every outside jump, so a render interrupted by one stops
    uint32_t parent = kNoTween;
    TweenKind kind = TweenKind::Tween;
    bool inUse = false, killed = false, completing = false;
    bool playing = true, started = false, complete = false, playPending = true;
    bool autoKill = true, unscaled = false, relative = false;
    bool guarded = false;  // killed once targetRef reads null
    bool linked = false;
    bool atLoopStart = true;
    bool hasCustomEase = false, hasOnUpdate = false;  // spare a look at the std::functions each frame
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float delay = 0.f, delayElapsed = 0.f;
    float duration = 0.f;
    float position = 0.f;  // within the current loop
    int loops = 1;         // -1: forever
    int loop = 0;          // index of the current loop
    float overshoot = kDefaultOvershoot, period = 0.f;
    float sequencePosition = 0.f;
    std::unique_ptr<TweenPlugin> plugin;
    Ref<Object> targetRef;
    Ref<Object> linkOwner;  // a GameObject, or a Component when linkToComponent
    uint32_t linkEpoch = 0;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    bool linkToComponent = false;

    std::function<float(float)> customEase;
    std::function<void()> onUpdate;

    const void* target = nullptr;
    bool hasIntId = false;
    int intId = 0;
    std::string stringId;

    std::vector<SequenceEntry> entries;
    float lastInsertTime = 0.f;

    std::function<void()> delayedCallback;
    std::function<void()> onStart, onPlay, onStepComplete, onComplete, onKill, onPause;
};

}  // namespace engine::detail
