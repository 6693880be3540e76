#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceType.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

namespace game {

// Debug shortcut: the typed amount of one currency goes into the player castle's carried tank.
class DebagAddCurrency : public engine::Behaviour {
public:
    engine::Ref<engine::Button> addCurrency;
    engine::Ref<engine::InputField> inputField;
    // Shows the currency's icon.
    engine::Ref<engine::Image> _iconCost;
    game::ResourceType type = game::ResourceType::Gold;

    // Reads the typed amount and pays it to the castle. Only a whole number from 1 to the debug
    // limit counts: a negative or huge entry must never reach the tank or, banked, the saved wallet.
    // True when an amount was paid.
    bool Add();

protected:
    void Start() override;
};

}  // namespace game
