#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenPlugin.h"

namespace engine {

// Tweens any value that adds and scales (float, vectors, colours) through a getter and a setter.
template <typename T>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : setter_(std::move(setter)), getter_(std::move(getter)), given_(end) {}

    void Begin(bool relative) override {
        if (!fromSet_) {
            start_ = getter_();
            end_ = relative ? start_ + given_ : given_;
        }
        change_ = end_ - start_;
    }
    void MakeFrom(bool relative) override {
        const T current = getter_();
        start_ = relative ? current + given_ : given_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
    }
    void Apply(float eased, int increments) override { setter_(start_ + change_ * (eased + float(increments))); }

private:
    // What every frame reads first, next to the vtable pointer.
    std::function<void(T)> setter_;
    T start_{}, change_{};
    std::function<T()> getter_;
    T given_, end_{};
    bool fromSet_ = false;
};

}  // namespace engine
