#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks a coin model; it has no behaviour of its own.
class CoinItem : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
