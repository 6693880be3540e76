#pragma once
#include "game/core/pool/PooledBehaviour.h"

namespace content {

// A pooled stand-in for kinds whose own behaviour is not in the game yet: it only switches on
// when handed out and goes back to its pool when switched off.
class PooledFigure : public game::PooledBehaviour<game::PoolableType::Sheep> {};

}  // namespace content
