#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/core/control/InputSystem_Actions.h"

namespace game {

// Hooks the two attack actions; they only write to the log and the map is never enabled here.
class InputControl : public engine::Behaviour {
public:
    // The input control of the scene; set on creation.
    inline static InputControl* Instance = nullptr;
    // The action set, made on creation.
    std::unique_ptr<InputSystem_Actions> inputHandler;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
