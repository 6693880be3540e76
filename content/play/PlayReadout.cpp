#include "content/play/PlayReadout.h"

#include <cmath>

#include "content/play/UiBits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/resource/ResourceManager.h"

namespace content {

namespace {

int Percent(float progress) {
    if (!std::isfinite(progress)) return 0;
    return int(std::lround(std::fmin(std::fmax(progress, 0.0f), 1.0f) * 100.0f));
}

}  // namespace

std::string PlayReadout::Compose(int capacity) {
    std::string out;
    if (game::ResourceManager* wallet = game::ResourceManager::Instance()) {
        const game::CurrencyCost money = wallet->GetCurrentResources();
        out += engine::Format("Gold {0}   Rubies {1}   Diamonds {2}\n", money.gold, money.rubies, money.diamonds);
    }
    if (const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance) {
        const game::CurrencyCost& carried = tank->AvailableCurrency();
        out += engine::Format("Tank {0} / {1}   carrying {2} gold {3} rubies {4} diamonds\n", tank->TankCapacity,
                              capacity, carried.gold, carried.rubies, carried.diamonds);
    }
    if (game::PlayerCastle* castle = game::PlayerCastle::Instance) {
        for (const game::ModuleBase* module : castle->gameObject()->GetComponentsInChildren<game::ModuleBase>()) {
            const std::string name = module->Date() ? module->Date()->nameData : module->gameObject()->name;
            out += engine::Format("{0}: auto {1}%   ability {2}%\n", name, Percent(module->progressAbilityAuto),
                                  Percent(module->progressAbilityManual));
        }
    }
    return out;
}

void PlayReadout::LateUpdate() {
    // The tank's size is asked of the upgrade store now and then, not every frame: it rarely changes.
    const float now = engine::Time::unscaledTime();
    if (now >= nextCapacityRead) {
        nextCapacityRead = now + kCapacityReadInterval;
        if (game::ResourceAssemblyVisualizer::Instance) capacity = int(game::ResourceAssemblyVisualizer::Capacity());
    }
    if (engine::Text* label = text.Get()) label->text = Compose(capacity);
}

PlayReadout* BuildPlayReadout(engine::GameObject* canvas) {
    auto* readout = canvas->AddComponent<PlayReadout>();
    readout->text = ui::Label(ui::Place(canvas, "Readout", {0, 1}, {0, 1}, {1100, 400}, {30, -300}), "", 30,
                              engine::TextAnchor::UpperLeft);
    return readout;
}

}  // namespace content
