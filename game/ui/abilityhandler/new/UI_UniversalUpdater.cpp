/*
 * Drives the upgrade screen and pauses the game for as long as it is enabled. UpdatePanel is the
 * one refresh path: it refills the body rows, then runs OpenCard for each mount, which makes the
 * card on first need and calls its Init. Rows and cards receive this screen and call UpdatePanel
 * again after a change. Cards are reached only when allModules is set.
 */
#include "game/ui/abilityhandler/new/UI_UniversalUpdater.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/ui/abilityhandler/MountLists.h"
#include "game/ui/abilityhandler/new/UI_ModuleUniversal.h"
#include "game/ui/abilityhandler/new/UI_UpdaterPanel.h"

namespace game {

void UI_UniversalUpdater::OnEnable() {
    if (GameCicle::Instance) GameCicle::Instance->StartPauseGame();
}

void UI_UniversalUpdater::OnDisable() {
    if (GameCicle::Instance) GameCicle::Instance->StopPauseGame();
}

void UI_UniversalUpdater::Open() {
    // Refilled before activation, so the screen does not come up with what the last visit left.
    UpdatePanel();
    gameObject()->SetActive(true);
}

void UI_UniversalUpdater::Close() { gameObject()->SetActive(false); }

bool UI_UniversalUpdater::IsOpen() const { return gameObject()->activeSelf(); }

void UI_UniversalUpdater::UpdatePanel() {
    UpgradeManagerSO* store = UpgradeManagerSO::Instance();
    // A missing store or catalogue reaches the rows as null; the row calls are still made.
    const auto basic = store ? store->GetBasicUpgradeData() : nullptr;
    const auto body = allModules ? allModules->body_AllData : nullptr;
    if (UI_UpdaterPanel* row = _ui_Updater_lives.Get()) row->Init_Lives(basic, body, this);
    if (UI_UpdaterPanel* row = _ui_Updater_speed.Get()) row->Init_Speed(basic, body, this);
    if (UI_UpdaterPanel* row = _ui_Updater_Tank.Get()) row->Init_Tank(basic, body, this);
    OpenCrew();
    OpenTop();
    OpenFront();
    OpenSide();
    OpenBack();
    // Has to follow the card refills, since the layout is computed from the card's contents at the
    // moment of the call.
    if (UI_ModuleUniversal* card = crew.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(card->gameObject()));
}

void UI_UniversalUpdater::OpenCrew() { OpenCard(crew, Location::Crew, _crewData, OpenCrewLv); }
void UI_UniversalUpdater::OpenTop() { OpenCard(top, Location::Top, _topData, OpenTopLv); }
void UI_UniversalUpdater::OpenFront() { OpenCard(front, Location::Front, _frontData, OpenFrontLv); }
void UI_UniversalUpdater::OpenSide() { OpenCard(side, Location::Side, _sideData, OpenSideLv); }
void UI_UniversalUpdater::OpenBack() { OpenCard(back, Location::Back, _backData, OpenBackLv); }

void UI_UniversalUpdater::OpenCard(engine::Ref<UI_ModuleUniversal>& card, Location mount,
                                   const std::shared_ptr<ModuleData>& offered, int openLv) {
    if (!allModules) return;
    // The parameter refers to the caller's member, so a card made here is kept, and later
    // refreshes refill it instead of adding another.
    if (!card) {
        engine::GameObject* go = engine::Instantiate(_ui_ModuleUniversal, cardParent.Get());
        card = go ? go->GetComponent<UI_ModuleUniversal>() : nullptr;
        if (!card) return;
        go->name = "Card " + ToString(mount);
    }
    const auto& list = MountList(*allModules, mount);
    // Finds the offered module by pointer identity, not by content, to get its list position: the
    // third entry gives Init an index of 2. Without a match Init is not called and the card stays
    // as it was.
    for (size_t i = 0; i < list.size(); ++i)
        if (offered && list[i] == offered) {
            card->Init(mount, allModules, static_cast<int>(i), this, openLv);
            return;
        }
}

}  // namespace game
