/*
 * Pressing L swaps the player castle between the catalogue's spider legs and the chassis chosen in
 * the loadout, looked up afresh on each press.
 */
#include "content/spider/SpiderLegsKey.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/castle/chassis/ChassisData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/ConfigurateCastle.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/debug/SimpleKeyEvent.h"

namespace content {

void ToggleSpiderLegs() {
    game::PlayerCastle* castle = game::PlayerCastle::Instance;
    const game::GameManager* manager = game::GameManager::Instance;
    if (!castle || castle->IsDead() || !manager || !manager->allCastleFeatures) return;
    const auto& lines = manager->allCastleFeatures->chassis_AllData;
    std::shared_ptr<game::ChassisData> spider, loadout;
    for (const auto& line : lines)
        if (line && line->chassisType == game::ChassisType::SpiderLegs) {
            spider = line;
            break;
        }
    const int selected = game::PlayerConfigurationSO::Instance()->SelectedChassisIndex();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An index outside the list leaves the loadout empty.
    if (selected >= 0 && size_t(selected) < lines.size()) loadout = lines[size_t(selected)];
    const auto& fitted = castle->configurateCastle ? castle->configurateCastle->chassisData : nullptr;
    const bool onLegs = fitted && fitted->chassisType == game::ChassisType::SpiderLegs;
    // Without this, a loadout that is itself the legs would swap them for themselves and the key
    // would seem dead. With the legs at index 2 selected and fitted, the castle gets index 0.
    if (onLegs && loadout == fitted) loadout = lines.empty() ? nullptr : lines.front();
    castle->SetNewModule(onLegs ? loadout : spider);
}

void AddSpiderLegsKey(engine::Engine& engine) {
    auto* press = engine.CreateGameObject("Spider Legs Key")->AddComponent<game::SimpleKeyEvent>();
    press->keyCode = engine::KeyCode::L;
    press->onKeyPressed.AddListener([] { ToggleSpiderLegs(); });
}

}  // namespace content
