#include "content/RunStarter.h"

#include "game/core/gamecore/GameManager.h"

namespace content {

void RunStarter::Start() {
    if (game::GameManager::Instance) game::GameManager::Instance->StartGame();
}

}  // namespace content
