#include "content/RunStarter.h"

#include "content/play/StartScreen.h"
#include "game/core/gamecore/GameManager.h"

namespace content {

void RunStarter::Start() {
    if (game::GameManager::Instance) game::GameManager::Instance->StartGame();
    // Nothing fights, drives or is absorbed before the player is in.
    if (StartScreen* screen = startScreen.Get()) screen->HoldRun();
}

}  // namespace content
