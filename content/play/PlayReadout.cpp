/*
 * Composes a text of wallet, tank and module progress late in each frame and writes it to a label.
 * A part is left out when its source object does not exist, so the text can be empty. ComposeInto
 * does the work on buffers it is handed: Compose gives it fresh ones, LateUpdate the component's
 * own, kept between frames.
 */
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

// Turns progress into 0 to 100: 0.256 gives 25.6 and rounds to 26, 1.7 is cut to 1 and gives 100.
// Infinity and NaN give 0, as they are caught before the clamp.
int Percent(float progress) {
    if (!std::isfinite(progress)) return 0;
    return int(std::lround(std::fmin(std::fmax(progress, 0.0f), 1.0f) * 100.0f));
}

}  // namespace

std::string PlayReadout::Compose(int capacity) {
    std::string out;
    std::vector<game::ModuleBase*> modules;
    ComposeInto(out, modules, capacity);
    return out;
}

void PlayReadout::ComposeInto(std::string& out, std::vector<game::ModuleBase*>& modules, int capacity) {
    out.clear();
    if (game::ResourceManager* wallet = game::ResourceManager::Instance()) {
        const game::CurrencyCost money = wallet->GetCurrentResources();
        engine::FormatTo(out, "Gold {0}   Rubies {1}   Diamonds {2}\n", money.gold, money.rubies, money.diamonds);
    }
    if (const game::ResourceAssemblyVisualizer* tank = game::ResourceAssemblyVisualizer::Instance) {
        const game::CurrencyCost& carried = tank->AvailableCurrency();
        engine::FormatTo(out, "Tank {0} / {1}   carrying {2} gold {3} rubies {4} diamonds\n", tank->TankCapacity,
                         capacity, carried.gold, carried.rubies, carried.diamonds);
    }
    if (game::PlayerCastle* castle = game::PlayerCastle::Instance) {
        castle->gameObject()->GetComponentsInChildren(modules);
        for (const game::ModuleBase* module : modules) {
            // Named by its data where it has some, otherwise by its object.
            const std::string& name = module->Date() ? module->Date()->nameData : module->gameObject()->name;
            engine::FormatTo(out, "{0}: auto {1}%   ability {2}%\n", name, Percent(module->progressAbilityAuto),
                             Percent(module->progressAbilityManual));
        }
    }
}

void PlayReadout::LateUpdate() {
    // The tank's size is asked of the upgrade store now and then, not every frame: it rarely changes.
    const float now = engine::Time::unscaledTime();
    // The due time starts at 0, so the first frame reads at once; a read at 3.0 puts the next at
    // 5.0. With no tank the old capacity stays and the next try waits the interval too.
    if (now >= nextCapacityRead) {
        nextCapacityRead = now + kCapacityReadInterval;
        if (game::ResourceAssemblyVisualizer::Instance) capacity = int(game::ResourceAssemblyVisualizer::Capacity());
    }
    // Composed into kept buffers and copied over the label's text, so a steady read-out allocates nothing.
    ComposeInto(composed, modules, capacity);
    if (engine::Text* label = text.Get()) label->text = composed;
}

PlayReadout* BuildPlayReadout(engine::GameObject* canvas) {
    auto* readout = canvas->AddComponent<PlayReadout>();
    readout->text = ui::Label(ui::Place(canvas, "Readout", {0, 1}, {0, 1}, {1100, 400}, {30, -300}), "", 30,
                              engine::TextAnchor::UpperLeft);
    return readout;
}

}  // namespace content
