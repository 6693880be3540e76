#include "game/ui/quest/QuestUi_Single_Reward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/NumberFormatter.h"

namespace game {

void QuestUi_Single_Reward::Set(ResourceType resourceType, int value) {
    type = resourceType;
    const ResourceData* data = ResourceManager::GetResourceData(resourceType);
    resourceData = data ? *data : ResourceData{};
    resourceData.type = resourceType;
    if (engine::Image* icon = _itemIcon.Get()) icon->sprite = resourceData.icon;
    if (engine::Text* text = _text_value.Get()) {
        text->text = NumberFormatter::FormatNumber(value);
        // Only the wallet's display data tells the currencies apart; without it the template's colour stays.
        if (data) text->color = data->color;
    }
    gameObject()->SetActive(true);
}

}  // namespace game
