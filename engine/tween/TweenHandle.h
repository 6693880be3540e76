#pragma once
#include "engine/tween/TweenOptions.h"

namespace engine {

// A copyable handle to a tween or delayed call; default-constructed it names nothing.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    using TweenOptions::TweenOptions;
};

extern template class TweenOptions<TweenHandle>;

}  // namespace engine
