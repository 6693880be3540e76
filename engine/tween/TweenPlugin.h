#pragma once

namespace engine {

// The value side of a tween: reads its start, writes the eased value. The timing side lives in the
// tween system, so every kind of tween shares one clock, one set of loops and one set of callbacks.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // Reads the start value when the tween first starts; relative ends are added to it.
    virtual void Begin(bool relative) = 0;
    // Turns the tween around before it starts: the given end becomes the start, applied at once.
    virtual void MakeFrom(bool relative) { (void)relative; }
    // Writes the value at eased progress `eased` of loop `increments` (non-zero only for incremental loops).
    virtual void Apply(float eased, int increments) = 0;
};

}  // namespace engine
