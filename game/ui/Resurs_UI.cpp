/*
 * Writes a currency's icon and shortened amount into a counter and switches the counter's object.
 * The two-argument Init leaves the icon to the one-argument Init.
 */
#include "game/ui/Resurs_UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/NumberFormatter.h"

namespace game {

void Resurs_UI::Init(ResourceType type, int value) {
    Init(type);
    if (_text_value) _text_value->text = NumberFormatter::FormatNumber(value);
    gameObject()->SetActive(true);
}

void Resurs_UI::Init(ResourceType type) {
    // Without settings there is no icon to show: the image keeps what it has.
    const ResourceData* data = ResourceManager::GetResourceData(type);
    if (data && _itemIcon) _itemIcon->sprite = data->icon;
}

void Resurs_UI::UpdateValue(int value) {
    if (value > 0) {
        if (_text_value) _text_value->text = NumberFormatter::FormatNumber(value);
        // The object is switched only when `state` changes: from hidden, 5 then 7 activates it
        // once, and a following 0 hides it while the text stays at 7.
        if (!state) {
            state = true;
            gameObject()->SetActive(true);
        }
    } else if (state) {
        state = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace game
