#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// A selector of the upgrade editor: one fitted module or the crew.
class DebagModuleButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    // Selection mark.
    engine::Ref<engine::Image> select;
    engine::Ref<engine::Button> button;
    // The part's name, when the template has a caption.
    engine::Ref<engine::Text> caption;

    // Switches the selection mark.
    void Mark(bool on);
};

}  // namespace game
