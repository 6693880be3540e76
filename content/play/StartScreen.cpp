#include "content/play/StartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"

namespace content {

void StartScreen::HoldRun() {
    if (holding || !game::GameCicle::Instance) return;
    holding = true;
    game::GameCicle::Instance->StartPauseGame();
}

void StartScreen::Update() {
    if (engine::Input::anyKey() || engine::Input::GetMouseButtonDown(0)) Dismiss();
}

void StartScreen::OnDestroy() {
    // A held run must not outlive the screen that can let it go.
    LetGo();
}

void StartScreen::Dismiss() {
    dismissedFrame = engine::Time::frameCount();
    gameObject()->SetActive(false);
    LetGo();
    if (!game::PlayerCastle::Instance && game::GameManager::Instance) game::GameManager::Instance->StartGame();
}

bool StartScreen::InTheWay() const {
    return holding || gameObject()->activeInHierarchy() || dismissedFrame == engine::Time::frameCount();
}

void StartScreen::LetGo() {
    if (!holding) return;
    holding = false;
    if (game::GameCicle::Instance) game::GameCicle::Instance->StopPauseGame();
}

}  // namespace content
