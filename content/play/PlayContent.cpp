/*
 * Assembles the playable layer on one canvas laid out for 1920 x 1080 and joins the pieces that
 * need one another. The pool manager comes back holding the start screen built along with it, from
 * which the StartScreen component is fetched and handed to the pause panel and to the caller.
 */
#include "content/play/PlayContent.h"

#include "content/play/EconomyContent.h"
#include "content/play/PausePanel.h"
#include "content/play/PoolContent.h"
#include "content/play/StartScreen.h"
#include "content/play/TankGuidance.h"
#include "content/units/UnitGroups.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace content {

StartScreen* BuildPlayContent(engine::Engine& engine) {
    engine::GameObject* canvasObject = engine.CreateGameObject(kPlayCanvasName);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->uiScaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    // Above the HUD, so the screens cover it.
    canvas->sortingOrder = 10;

    PausePanel* pause = BuildPausePanel(canvasObject);
    game::ObjectPoolManager* pools = BuildPools(engine, canvasObject);
    BuildEconomy(engine);
    // Before the pools are built: the groups listen for them from their first frame.
    BuildUnitGroups(engine);
    BuildTankGuidance(engine, kCollectionPointName);
    // Null when the pool manager holds no start screen; the pause panel then toggles without that
    // guard.
    auto* start = pools->_startScreen ? pools->_startScreen->GetComponent<StartScreen>() : nullptr;
    pause->startScreen = start;
    return start;
}

}  // namespace content
