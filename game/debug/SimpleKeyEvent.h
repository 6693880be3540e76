#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace game {

// Raises its event in the frame its key goes down.
class SimpleKeyEvent : public engine::Behaviour {
public:
    engine::KeyCode keyCode = engine::KeyCode::E;
    engine::EventList<> onKeyPressed;

protected:
    void Update() override;
};

}  // namespace game
