/*
 * Runs the dialog for changing the castle's level, in two steps. ChangingLevel pauses the game,
 * works out the offered level and its extras, fills the three previews and arms the buttons. A
 * press then goes to Choose, which writes the chosen extra, changes the level, hides the dialog
 * and ends the pause. The members newLevel, dopHealth and dopSpeed carry the offer from the first
 * step to the second, and chosen lets just one press through.
 */
#include "game/ui/new/ChangingCastleLevel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameCicle.h"

namespace game {

// Does nothing without a player castle. The target is only a request of one level more;
// ChangingLevel holds it in range.
void ChangingCastleLevel::LevelUp() {
    if (PlayerCastle* castle = PlayerCastle::Instance) ChangingLevel(castle, castle->ConfigurateCastle().get(), +1);
}

void ChangingCastleLevel::LevelDown() {
    if (PlayerCastle* castle = PlayerCastle::Instance) ChangingLevel(castle, castle->ConfigurateCastle().get(), -1);
}

// A dialog that is not set counts as closed.
bool ChangingCastleLevel::IsOpen() const {
    const engine::GameObject* dialog = _uiChangingCastleLevel.Get();
    return dialog && dialog->activeInHierarchy();
}

// All checks that can give up come before the pause, so an early return never leaves the game
// paused with no dialog to resume it.
void ChangingCastleLevel::ChangingLevel(PlayerCastle* playerCastle, ConfigurateCastle* configurateCastle,
                                        int _changing) {
    if (!playerCastle || !configurateCastle || !configurateCastle->chassisData) return;
    const auto& levels = configurateCastle->chassisData->Chassis_Level;
    // A chassis line with fewer than four templates offers only the levels it has.
    const int top = std::min(3, static_cast<int>(levels.size()) - 1);
    if (top < 0) return;
    if (GameCicle::Instance) GameCicle::Instance->StartPauseGame();
    if (engine::GameObject* dialog = _uiChangingCastleLevel.Get()) dialog->SetActive(true);
    // At the limits the dialog still opens, offering the present level: from 3 with +1 and a top
    // of 3, the result is 3; from 0 with -1 it is 0.
    newLevel = std::clamp(playerCastle->CastleLevel() + _changing, 0, top);

    // The template's designer values, read from its prototype without building a chassis in the scene.
    const ChassisBase* chassis = levels[static_cast<size_t>(newLevel)].PrototypeComponent<ChassisBase>();
    // A template without a ChassisBase offers extras of zero.
    dopHealth = chassis ? chassis->DopHealth() : 0.0f;
    dopSpeed = chassis ? chassis->DopSpeed() : 0.0f;
    const ChassisBase* current = playerCastle->CurrentChassis();
    const float initSpeed = current ? current->InitSpeed() : 0.0f;

    const std::string armourHealth = engine::Format(" 0 >>{0} Health", dopHealth);
    const std::string plainHealth = engine::Format("0 >>{0} Health", 0);
    const std::string extraSpeed = engine::Format("{0}>>{1} MAX SPEED", initSpeed, dopSpeed);
    const std::string plainSpeed = engine::Format("{0}>>{1} MAX SPEED", initSpeed, 0);
    // Each text pairs its own extra with the plain line of the other value, as each choice grants
    // at most one extra.
    if (engine::Text* t = textInfo_Armor.Get()) t->text = armourHealth + "\n" + plainSpeed;
    if (engine::Text* t = textInfo_Custom.Get()) t->text = plainHealth + "\n" + plainSpeed;
    if (engine::Text* t = textInfo_Speed.Get()) t->text = plainHealth + "\n" + extraSpeed;

    // The extras of an earlier choice are dropped as soon as the dialog opens, not when a button
    // is pressed.
    configurateCastle->Dop_Speed = 0.0f;
    configurateCastle->Dop_Armor = 0.0f;
    chosen = false;
    const struct {
        engine::Ref<engine::Button>* button;
        bool armor;
        bool speed;
    } options[] = {
        {&buttonSelect_Armor, true, false}, {&buttonSelect_Custom, false, false}, {&buttonSelect_Speed, false, true}};
    // Listeners from the previous opening are removed first. The lambda copies the two flags but
    // reads dopHealth and dopSpeed from the members when pressed, so they must keep the offer
    // until then.
    for (const auto& option : options)
        if (engine::Button* b = option.button->Get()) {
            b->onClick.RemoveAllListeners();
            const bool armor = option.armor, speed = option.speed;
            b->onClick.AddListener(this,
                                   [this, armor, speed] { Choose(armor ? dopHealth : 0.0f, speed ? dopSpeed : 0.0f); });
        }
}

// The flag is set before any work, so a second press is ignored. The extras are written before
// ChangeLevel, so they are in the configuration when the level changes. If the castle is gone
// meanwhile, the dialog still closes and the pause still ends.
void ChangingCastleLevel::Choose(float armor, float speed) {
    if (chosen) return;
    chosen = true;
    PlayerCastle* castle = PlayerCastle::Instance;
    if (castle && castle->ConfigurateCastle()) {
        castle->ConfigurateCastle()->Dop_Armor = armor;
        castle->ConfigurateCastle()->Dop_Speed = speed;
        castle->ChangeLevel(newLevel);
    }
    if (engine::GameObject* dialog = _uiChangingCastleLevel.Get()) dialog->SetActive(false);
    if (GameCicle::Instance) GameCicle::Instance->StopPauseGame();
}

}  // namespace game
