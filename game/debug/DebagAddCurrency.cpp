/*
 * Start sets the icon and wires the button; a press runs Add, which turns the typed text into a
 * cost of one currency for the player castle.
 */
#include "game/debug/DebagAddCurrency.h"

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/CurrencyCost.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/debug/DebugSteps.h"

namespace game {

void DebagAddCurrency::Start() {
    if (engine::Image* icon = _iconCost.Get())
        if (const ResourceData* data = ResourceManager::GetResourceData(type)) icon->sprite = data->icon;
    if (engine::Button* button = addCurrency.Get()) {
        button->onClick.RemoveAllListeners();
        // The listener holds a Ref and checks it at the press, so it does nothing once this
        // component is gone.
        engine::Ref<DebagAddCurrency> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Add();
        });
    }
}

bool DebagAddCurrency::Add() {
    const engine::InputField* field = inputField.Get();
    // A missing field counts like a refused entry: both give no amount, and Add returns false.
    const std::optional<int32_t> amount = field ? debugsteps::ParseAmount(field->text()) : std::nullopt;
    PlayerCastle* castle = PlayerCastle::Instance;
    if (!amount || !castle) return false;
    CurrencyCost cost;
    // The amount goes into the place of its own currency, the others stay 0: 25 with Rubies
    // becomes (0, 25, 0).
    switch (type) {
        case ResourceType::Gold: cost = CurrencyCost(*amount, 0, 0); break;
        case ResourceType::Rubies: cost = CurrencyCost(0, *amount, 0); break;
        case ResourceType::Diamonds: cost = CurrencyCost(0, 0, *amount); break;
        default: return false;
    }
    castle->AddResource(cost);
    return true;
}

}  // namespace game
