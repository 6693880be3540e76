/*
 * Shows one currency's icon and banked amount and redraws the amount from the wallet's change
 * events. Init may run before Start, which then skips it.
 */
#include "game/ui/UI_Status_Resource.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/NumberFormatter.h"

namespace game {

void UI_Status_Resource::Start() {
    if (!isInitialized) Init();
}

void UI_Status_Resource::Init() {
    if (isInitialized) return;
    // Set before the lookups, so a second call can't add the listener twice.
    isInitialized = true;
    resourceData = ResourceManager::GetResourceData(type);
    if (resourceData && _itemIcon) _itemIcon->sprite = resourceData->icon;
    ResourceManager* bank = ResourceManager::Instance();
    if (!bank) return;
    // The event reports later changes, so the present amount is read here once.
    if (_text_value) _text_value->text = NumberFormatter::FormatNumber(bank->GetResource(type));
    wallet = bank;
    bank->OnResourceChanged.AddListener(this, &UI_Status_Resource::OnResourceChanged);
}

void UI_Status_Resource::OnResourceChanged(ResourceType _type, int _newValue) {
    if (_type != type) return;
    if (_text_value) _text_value->text = NumberFormatter::FormatNumber(_newValue);
}

void UI_Status_Resource::OnDestroy() {
    if (ResourceManager* bank = wallet.Get())
        bank->OnResourceChanged.RemoveListener(this, &UI_Status_Resource::OnResourceChanged);
}

}  // namespace game
