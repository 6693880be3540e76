#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ResourceManager;
struct ResourceData;

// The wallet counter of one currency: its icon and the banked amount, following every change.
class UI_Status_Resource : public engine::Behaviour {
public:
    ResourceType type = ResourceType::Gold;
    engine::Ref<engine::Text> _text_value;
    engine::Ref<engine::Image> _itemIcon;
    // The currency's display data, taken at start; null without settings.
    const ResourceData* resourceData = nullptr;
    bool isInitialized = false;

    // Shows the icon and the amount held, and follows the wallet; once.
    void Init();
    // A change of one currency; other currencies than its own are ignored.
    void OnResourceChanged(ResourceType _type, int _newValue);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ResourceManager> wallet;
};

}  // namespace game
