/*
 * Keeps a run paused behind the screen until the player is let in. The holding flag pairs each
 * pause with one release, and dismissal, the builder's start and destruction all release through
 * LetGo.
 */
#include "content/play/StartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/gamecore/GameCicle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/ui/new/BuilderCastleUI.h"

namespace content {

void StartScreen::HoldRun() {
    // With no game cycle the flag stays false, so a later call can still take hold.
    if (holding || !game::GameCicle::Instance) return;
    holding = true;
    game::GameCicle::Instance->StartPauseGame();
}

namespace {

// The engine's any-key counts mouse buttons too; on the builder those are its own presses.
bool KeyboardKeyHeld() {
    using engine::Input;
    return Input::anyKey() && !Input::GetMouseButton(0) && !Input::GetMouseButton(1) && !Input::GetMouseButton(2);
}

}  // namespace

void StartScreen::Update() {
    if (builder ? KeyboardKeyHeld() : engine::Input::anyKey() || engine::Input::GetMouseButtonDown(0)) Dismiss();
}

void StartScreen::OnDestroy() {
    // A held run must not outlive the screen that can let it go.
    LetGo();
}

void StartScreen::Dismiss() {
    // On a screen that is already hidden this is skipped, so the builder's run is not started
    // again from here.
    if (game::BuilderCastleUI* castleBuilder = builder.Get(); castleBuilder && gameObject()->activeSelf()) {
        castleBuilder->StartRun();
        return;
    }
    dismissedFrame = engine::Time::frameCount();
    gameObject()->SetActive(false);
    LetGo();
    if (!game::PlayerCastle::Instance && game::GameManager::Instance) game::GameManager::Instance->StartGame();
}

void StartScreen::LetPlayerIn() {
    dismissedFrame = engine::Time::frameCount();
    LetGo();
}

bool StartScreen::InTheWay() const {
    // Dismissed in frame 120, the screen still counts as in the way for the rest of that frame and
    // is clear in frame 121.
    return holding || gameObject()->activeInHierarchy() || dismissedFrame == engine::Time::frameCount();
}

void StartScreen::LetGo() {
    if (!holding) return;
    holding = false;
    if (game::GameCicle::Instance) game::GameCicle::Instance->StopPauseGame();
}

}  // namespace content
