/*
 * Maps each row kind to the shared fill of UpgradeRow: module stats go through FillModule, body
 * stats through FillBody, each with its UpgradeStat and a refresh callback. The callback leads to
 * the screen's UpdatePanel, which calls these methods again with current data.
 */
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"

#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"

namespace game {

namespace {

std::function<void()> Refresh(UI_UniversalUpdater* screen) {
    // Keeps a Ref and resolves it when the callback runs, not when it is made. If that yields
    // null, as it does for a null screen, the callback does nothing.
    return [owner = engine::Ref<UI_UniversalUpdater>(screen)] {
        if (UI_UniversalUpdater* s = owner.Get()) s->UpdatePanel();
    };
}

}  // namespace

void UI_UpdaterPanel::Init_Damage(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                  UI_UniversalUpdater* s, int i) {
    FillModule(UpgradeStat::Damage, r, d, {}, i, Refresh(s));
}
void UI_UpdaterPanel::Init_Charges(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                   UI_UniversalUpdater* s, int i) {
    FillModule(UpgradeStat::Charges, r, d, {}, i, Refresh(s));
}
void UI_UpdaterPanel::Init_Cooldown(const std::shared_ptr<UpgradeData_Module>& r, const std::shared_ptr<ModuleData>& d,
                                    UI_UniversalUpdater* s, int i) {
    FillModule(UpgradeStat::Cooldown, r, d, {}, i, Refresh(s));
}
void UI_UpdaterPanel::Init_Lives(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_UniversalUpdater* s) {
    // Body rows pass no index: the castle has one body record, not one per list entry.
    FillBody(UpgradeStat::Lives, r, b, Refresh(s));
}
void UI_UpdaterPanel::Init_Speed(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                 UI_UniversalUpdater* s) {
    FillBody(UpgradeStat::Speed, r, b, Refresh(s));
}
void UI_UpdaterPanel::Init_Tank(const std::shared_ptr<UpgradeData_Basic>& r, const std::shared_ptr<CastleBodyDate>& b,
                                UI_UniversalUpdater* s) {
    FillBody(UpgradeStat::Tank, r, b, Refresh(s));
}

}  // namespace game
