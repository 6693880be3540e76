#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Base of the controls a player works (buttons, toggles, sliders, fields): the interactable
// switch, the pressed state and the tint of the target graphic.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // The graphic tinted by state; the graphic on the same object when unset.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, and every enclosing canvas group allows interaction.
    bool IsInteractable() const;
    // Enabled and in the active hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    // Held down by a pointer right now.
    bool isPressed() const { return pressed_ && IsInteractable(); }
    // The graphic the tint goes to (targetGraphic, or the one on this object).
    Graphic* TintedGraphic() const;
    // The tint for the current state.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
