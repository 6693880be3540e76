/*
 * Shows a castle part's progress on a HUD button and turns presses into the bound module's manual
 * ability. Binding first restores a common look through On, then swaps event handlers, old ones
 * off before new ones on, so a button can be bound again without hearing from its former part.
 * Module progress then arrives by event in Set or SetManual. The automatic and manual bindings are
 * separate, and one can be dropped without the other.
 */
#include "game/ui/new/AbilityButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/modules/ModuleBase.h"

namespace game {

namespace {
using SetFill = void (AbilityButton::*)(float);
// Set is overloaded, so its address needs a target type to select the one-float version. Add and
// Remove share this constant and therefore name the same handler.
constexpr SetFill kSetFill = &AbilityButton::Set;
}  // namespace

// Leaves the clickable part off, which is why InitManual has to switch it on again after this
// call.
void AbilityButton::On() {
    if (button) button->SetEnabled(false);
    if (icon) icon->SetEnabled(true);
    if (filled) filled->SetEnabled(true);
    if (text) text->SetEnabled(true);
    if (deSelect) deSelect->SetEnabled(false);
    gameObject()->SetActive(true);
}

void AbilityButton::Init() { On(); }

void AbilityButton::Init(const std::string& sprite) {
    On();
    if (icon) icon->sprite = sprite;
}

void AbilityButton::Init(const std::string& sprite, std::shared_ptr<ArtifactBase> artifact) {
    Init(sprite);
    // Must happen before the pointer is replaced, while the old artifact can still be reached.
    // Binding the same artifact twice thus leaves one handler.
    if (artifactBase) artifactBase->OnAbilityArtifact.Remove(this, &AbilityButton::Effect);
    artifactBase = std::move(artifact);
    if (artifactBase) artifactBase->OnAbilityArtifact.Add(this, &AbilityButton::Effect);
}

void AbilityButton::InitAuto(const std::string& sprite, ModuleBase* module) {
    On();
    if (icon) {
        icon->sprite = sprite;
        if (iconBlock) iconBlock->SetEnabled(false);
    }
    // A fixed button rebound to a new module follows only that one.
    UnbindAuto();
    moduleBaseAuto = module;
    // A null module leaves the button shown but bound to nothing.
    if (!module) return;
    module->OnAbilityAuto.Add(this, &AbilityButton::Effect);
    module->OnProgressAbilityAuto.Add(this, kSetFill);
}

void AbilityButton::InitManual(const std::string& sprite, ModuleBase* module) {
    On();
    if (engine::Button* control = button.Get()) {
        control->SetEnabled(true);
        // Not pressable until the module reports its recharge full: a first report below full
        // would otherwise leave a shown fill on a button that still takes presses.
        control->interactable = false;
    }
    if (icon) icon->sprite = sprite;
    UnbindManual();
    moduleBaseManual = module;
    if (module) {
        module->OnAbilityManual.Add(this, &AbilityButton::Effect);
        module->OnProgressAbilityManual.Add(this, &AbilityButton::SetManual);
    }
    if (engine::Button* control = button.Get()) {
        // Clears listeners added elsewhere too, so any extra one must be added after binding.
        control->onClick.RemoveAllListeners();
        control->onClick.AddListener(this, [this] {
            // Looks the module up at press time, so a press after UnbindManual does nothing.
            if (ModuleBase* bound = moduleBaseManual.Get()) bound->Action_Ability();
        });
    }
}

void AbilityButton::InitBoost(ChassisBase* chassis) { chassisBase = chassis; }

void AbilityButton::Set(float curentFilled, float MaxValue, float CuretnValue) {
    if (filled) filled->SetFillAmount(curentFilled);
    // The maximum precedes the current value in the parameters but follows it in the text:
    // Set(0.3, 100, 30) puts 30 before the slash.
    if (text) text->text = engine::Format("{0}/{1}", CuretnValue, MaxValue);
}

void AbilityButton::Set(float curentFilled) {
    if (filled) filled->SetFillAmount(curentFilled);
}

void AbilityButton::SetManual(float curentFilled) {
    engine::Image* fill = filled.Get();
    if (!fill) return;
    // The fill's enabled flag doubles as the recharging state, so the switches happen only on a
    // change. After a full report, 0.2 shows the fill, dims the button and blocks presses; 0.6
    // then only moves the fill; 1.0 hides it and allows presses; another 1.0 returns early.
    if (curentFilled >= 1.0f) {
        if (!fill->enabled()) return;
        fill->SetEnabled(false);
        if (deSelect) deSelect->SetEnabled(false);
        if (button) button->interactable = true;
        return;
    }
    if (!fill->enabled()) {
        fill->SetEnabled(true);
        if (deSelect) deSelect->SetEnabled(true);
        if (button) button->interactable = false;
    }
    fill->SetFillAmount(curentFilled);
}

void AbilityButton::ButtonInvoke() {
    if (button) button->onClick.Invoke();
}

void AbilityButton::Effect() {}

// Unlike Remove, this leaves the icon image enabled with an empty sprite. Both leave the manual
// binding in place.
void AbilityButton::RemoveAuto() {
    if (icon) icon->sprite.clear();
    UnbindAuto();
    if (filled) filled->SetEnabled(false);
}

void AbilityButton::Remove() {
    if (icon) {
        icon->sprite.clear();
        icon->SetEnabled(false);
    }
    if (filled) filled->SetEnabled(false);
    // The forgotten module must not keep moving this fill: a later module on the mount owns it.
    UnbindAuto();
}

void AbilityButton::UnbindAuto() {
    // Mirrors the two Add calls of InitAuto; a handler added there needs its Remove here. With
    // nothing bound, only the reset runs.
    if (ModuleBase* module = moduleBaseAuto.Get()) {
        module->OnAbilityAuto.Remove(this, &AbilityButton::Effect);
        module->OnProgressAbilityAuto.Remove(this, kSetFill);
    }
    moduleBaseAuto.Reset();
}

void AbilityButton::UnbindManual() {
    if (ModuleBase* module = moduleBaseManual.Get()) {
        module->OnAbilityManual.Remove(this, &AbilityButton::Effect);
        module->OnProgressAbilityManual.Remove(this, &AbilityButton::SetManual);
    }
    moduleBaseManual.Reset();
}

void AbilityButton::OnDestroy() {
    // The artifact is shared and can outlive the button, so its event must not keep a handler on a
    // destroyed object.
    if (artifactBase) artifactBase->OnAbilityArtifact.Remove(this, &AbilityButton::Effect);
    UnbindAuto();
    UnbindManual();
}

}  // namespace game
