/*
 * Tracks the pressed state from pointer events and derives the tint from it on request, combining
 * the control's own switch with its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

Graphic* Selectable::TintedGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
    // Tested before the pressed state, so a control disabled while held shows the disabled colour.
    if (!IsInteractable()) return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
