#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// A handle to a timeline of tweens and callbacks, built before it starts (Tween::CreateSequence).
// A tween placed in it is driven by it from then on: its own Kill/Pause/links no longer apply, an
// endless one plays once, and it dies with the sequence.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions::TweenOptions;

    // The same sequence as a plain handle (to nest it in another sequence).
    operator TweenHandle() const { return TweenHandle(id_); }

    // At the current end.
    Sequence Append(TweenHandle tween) const;
    // At the time of the last thing added (running alongside it).
    Sequence Join(TweenHandle tween) const;
    // At a given time from the start.
    Sequence Insert(float time, TweenHandle tween) const;
    // At the start, pushing everything else later by its length.
    Sequence Prepend(TweenHandle tween) const;
    // Empty time at the end.
    Sequence AppendInterval(float seconds) const;
    // Empty time at the start.
    Sequence PrependInterval(float seconds) const;
    // A call at the current end.
    Sequence AppendCallback(std::function<void()> callback) const;
    // A call at a given time.
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    // A call at the very start.
    Sequence PrependCallback(std::function<void()> callback) const;
};

extern template class TweenOptions<Sequence>;

}  // namespace engine
