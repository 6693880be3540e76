#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks a footprint object; it has no behaviour of its own.
class Footprint : public engine::Behaviour {};

}  // namespace game
