#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ResourceType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One currency counter: the currency's icon and its amount in short form; shown only while the
// amount it was last given is positive.
class Resurs_UI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Text> _text_value;
    // Shown by the last value update.
    bool state = false;

    // The currency's icon and the amount; the counter's object is switched on.
    void Init(ResourceType type, int value);
    // The currency's icon only.
    void Init(ResourceType type);
    // A positive value shows the counter with it; zero or less hides it.
    void UpdateValue(int value);
};

}  // namespace game
