#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The defeat screen: fades its background in when the castle dies, then shows its content and the
// restart zone; hidden again on restart.
class UI_Lose_Panel : public engine::Behaviour {
public:
    // Background whose alpha fades in.
    engine::Ref<engine::Image> _bg;
    // The panel's content, shown once the fade is done.
    engine::Ref<engine::GameObject> _all;
    // The restart zone, shown with the content.
    engine::Ref<engine::GameObject> _triggerZone;

    // Shows the panel: the background fades to 0.95 over 0.6 s, then content and zone appear.
    void Enable();
    // Hides the panel, its content and the zone.
    void Disable();

private:
    // The running background fade; a restart during it must not bring the content back.
    engine::TweenHandle fade;
};

}  // namespace game
