#include "game/ui/new/AbilityButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/modules/ModuleBase.h"

namespace game {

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
    artifactBase = std::move(artifact);
    if (artifactBase) artifactBase->OnAbilityArtifact.Add(this, &AbilityButton::Effect);
}

void AbilityButton::InitAuto(const std::string& sprite, ModuleBase* module) {
    On();
    if (icon) {
        icon->sprite = sprite;
        if (iconBlock) iconBlock->SetEnabled(false);
    }
    moduleBaseAuto = module;
    if (!module) return;
    module->OnAbilityAuto.Add(this, &AbilityButton::Effect);
    module->OnProgressAbilityAuto.Add(this, static_cast<void (AbilityButton::*)(float)>(&AbilityButton::Set));
}

void AbilityButton::Set(float curentFilled, float MaxValue, float CuretnValue) {
    if (filled) filled->SetFillAmount(curentFilled);
    if (text) text->text = engine::Format("{0}/{1}", CuretnValue, MaxValue);
}

void AbilityButton::Set(float curentFilled) {
    if (filled) filled->SetFillAmount(curentFilled);
}

void AbilityButton::Effect() {}

void AbilityButton::Remove() {
    if (icon) {
        icon->sprite.clear();
        icon->SetEnabled(false);
    }
    if (filled) filled->SetEnabled(false);
    moduleBaseAuto.Reset();
}

void AbilityButton::OnDestroy() {
    if (artifactBase) artifactBase->OnAbilityArtifact.Remove(this, &AbilityButton::Effect);
    if (ModuleBase* module = moduleBaseAuto.Get()) {
        module->OnAbilityAuto.Remove(this, &AbilityButton::Effect);
        module->OnProgressAbilityAuto.Remove(this, static_cast<void (AbilityButton::*)(float)>(&AbilityButton::Set));
    }
}

}  // namespace game
