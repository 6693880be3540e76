#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips what lies below it to its rectangle: drawing is cut at its edges, things wholly outside are
// not drawn, and the pointer finds nothing below it outside the rectangle. Masks inside masks clip
// to where they overlap.
class RectMask2D final : public Behaviour {};

}  // namespace engine
