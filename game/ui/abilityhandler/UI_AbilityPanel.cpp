/*
 * Connects one upgrade row to a stat: each Init picks the UpgradeStat and hands its record and
 * data to FillModule or FillBody, with a callback that redraws the owning view. Module stats also
 * pass an index and the step rules; body stats pass neither. ShowAbilityHalf and the selection
 * methods handle the row's own widgets.
 */
#include "game/ui/abilityhandler/UI_AbilityPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/abilityhandler/UI_AbilityUpdater.h"

namespace game {

namespace {

// Builds the callback given to the row. It holds a Ref and not the bare pointer, so a call after
// the view is gone does nothing.
std::function<void()> Refresh(UI_AbilityUpdater* view) {
    return [owner = engine::Ref<UI_AbilityUpdater>(view)] {
        if (UI_AbilityUpdater* v = owner.Get()) v->UpdateUI();
    };
}

// This view steps every count as it is, unrounded.
constexpr StepRules kRules{.wholeCharges = false};

}  // namespace

void UI_AbilityPanel::Init_Damage(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                  UI_AbilityUpdater* v, int i) {
    FillModule(UpgradeStat::Damage, r, d, kRules, i, Refresh(v));
}
void UI_AbilityPanel::Init_Charges(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                   UI_AbilityUpdater* v, int i) {
    FillModule(UpgradeStat::Charges, r, d, kRules, i, Refresh(v));
}
void UI_AbilityPanel::Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                    UI_AbilityUpdater* v, int i) {
    FillModule(UpgradeStat::Cooldown, r, d, kRules, i, Refresh(v));
}
void UI_AbilityPanel::Init_Lives(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_AbilityUpdater* v) {
    FillBody(UpgradeStat::Lives, r, b, Refresh(v));
}
void UI_AbilityPanel::Init_Speed(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_AbilityUpdater* v) {
    FillBody(UpgradeStat::Speed, r, b, Refresh(v));
}
void UI_AbilityPanel::Init_Tank(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                UI_AbilityUpdater* v) {
    FillBody(UpgradeStat::Tank, r, b, Refresh(v));
}

void UI_AbilityPanel::ShowAbilityHalf(bool shown) {
    // The text is written even when the half is being hidden, and a missing text widget doesn't
    // stop the mark from being switched.
    if (engine::Text* t = _itemInfo_Ability.Get()) {
        t->text = UpgradeValueText(Step().abilityCurrent, Step().abilityHalf.nextValue);
        t->gameObject()->SetActive(shown);
    }
    if (engine::GameObject* logo = _abilityLogo.Get()) logo->SetActive(shown);
}

void UI_AbilityPanel::Selected() {
    // The selector's whole object is switched, not just its image.
    if (engine::Image* s = _selector.Get()) s->gameObject()->SetActive(true);
}

void UI_AbilityPanel::Unselected() {
    if (engine::Image* s = _selector.Get()) s->gameObject()->SetActive(false);
}

}  // namespace game
