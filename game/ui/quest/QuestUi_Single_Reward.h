#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceType.h"
#include "game/core/resource/ResourceData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One reward row of the quest dialog: a resource's icon and an amount.
class QuestUi_Single_Reward : public engine::Behaviour {
public:
    ResourceType type = ResourceType::Gold;
    engine::Ref<engine::Text> _text_value;
    engine::Ref<engine::Image> _itemIcon;
    // The wallet's display data of the resource (empty when the wallet has none).
    ResourceData resourceData;

    // Shows an amount of a resource and switches the row on.
    void Set(ResourceType resourceType, int value);
};

}  // namespace game
