#pragma once

namespace engine {

// The kinds of animator parameters.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

}  // namespace engine
