#include "content/play/StartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/gamecore/GameManager.h"

namespace content {

void StartScreen::Update() {
    if (engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0)) Dismiss();
}

void StartScreen::Dismiss() {
    gameObject()->SetActive(false);
    if (!game::PlayerCastle::Instance && game::GameManager::Instance) game::GameManager::Instance->StartGame();
}

}  // namespace content
