/*
 * Turns the tank's load events into a display: each event updates the three counters and stores
 * the load, and Refresh compares that load with the size from the upgrade store to drive the bar,
 * the label, the full mark and TankOverflow. The run's start and stop events attach and detach the
 * tank listener. The manager, tank and store are remembered when subscribed to, so the same
 * objects are unsubscribed later even if the global instances have changed.
 */
#include "game/ui/TankResourcesUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/castle/absorb/ResourceAssemblyVisualizer.h"
#include "game/core/gamecore/GameManager.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/ui/Resurs_UI.h"

namespace game {

namespace {
constexpr float kBarTime = 0.3f;
}  // namespace

void TankResourcesUI::Start() {
    if (GameManager* run = GameManager::Instance) {
        manager = run;
        run->OnStartGame.Add(this, &TankResourcesUI::OnStartGame);
        run->OnStopGame.Add(this, &TankResourcesUI::OnStopGame);
    }
    if (UpgradeManagerSO::Instance()) {
        store = UpgradeManagerSO::instance;
        UpgradeManagerSO::instance->OnBasicUpgradeChanged.Add(this, &TankResourcesUI::OnBasicUpgradeChanged);
    }
    if (!resurs_UI) return;
    engine::Transform* under = resurs_UIParent ? resurs_UIParent.Get() : transform();
    // Parallel arrays: the same index picks a currency and the slot for its counter, so both must
    // keep one order.
    const ResourceType types[] = {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds};
    engine::Ref<Resurs_UI>* slots[] = {&resurs_UI_Gold, &resurs_UI_Rubies, &resurs_UI_Diamonds};
    for (int i = 0; i < 3; ++i) {
        auto* counter = engine::Instantiate<Resurs_UI>(resurs_UI, under);
        // Sets just the icon; the amount and visibility come from UpdateValue.
        if (counter) counter->Init(types[i]);
        *slots[i] = counter;
    }
}

void TankResourcesUI::OnDestroy() {
    moveLine.Kill();
    ListenToTank(false);
    if (GameManager* run = manager.Get()) {
        run->OnStartGame.Remove(this, &TankResourcesUI::OnStartGame);
        run->OnStopGame.Remove(this, &TankResourcesUI::OnStopGame);
    }
    if (std::shared_ptr<UpgradeManagerSO> upgrades = store.lock())
        upgrades->OnBasicUpgradeChanged.Remove(this, &TankResourcesUI::OnBasicUpgradeChanged);
}

void TankResourcesUI::OnStartGame() {
    if (_uiTank) _uiTank->SetActive(true);
    ListenToTank(true);
    // An empty content and a load of 0 clear what the previous run left on the counters and the
    // bar.
    UpdateResources(CurrencyCost{}, 0);
}

void TankResourcesUI::OnStopGame() {
    if (_uiTank) _uiTank->SetActive(false);
    ListenToTank(false);
}

// Drops the old subscription first in either case, so two starts in a row don't leave the handlers
// attached twice.
void TankResourcesUI::ListenToTank(bool listen) {
    if (ResourceAssemblyVisualizer* old = tank.Get()) {
        old->UpdateResources.Remove(this, &TankResourcesUI::UpdateResources);
        old->OnTankOverflow.Remove(this, &TankResourcesUI::OnTankOverflow);
    }
    tank.Reset();
    if (!listen) return;
    ResourceAssemblyVisualizer* current = ResourceAssemblyVisualizer::Instance;
    if (!current) return;
    tank = current;
    current->UpdateResources.Add(this, &TankResourcesUI::UpdateResources);
    current->OnTankOverflow.Add(this, &TankResourcesUI::OnTankOverflow);
}

Resurs_UI* TankResourcesUI::Counter(int type) {
    switch (type) {
        case 0: return resurs_UI_Gold.Get();
        case 1: return resurs_UI_Rubies.Get();
        default: return resurs_UI_Diamonds.Get();
    }
}

void TankResourcesUI::UpdateResources(const CurrencyCost& content, int32_t load) {
    if (Resurs_UI* gold = Counter(0)) gold->UpdateValue(content.gold);
    if (Resurs_UI* rubies = Counter(1)) rubies->UpdateValue(content.rubies);
    if (Resurs_UI* diamonds = Counter(2)) diamonds->UpdateValue(content.diamonds);
    tankCapacity = load;
    Refresh();
}

// A new size changes the ratio with the load unchanged: 100 of 100 is full, but 100 of 150 is not.
void TankResourcesUI::OnBasicUpgradeChanged(const std::shared_ptr<UpgradeData_Basic>&) { Refresh(); }

void TankResourcesUI::Refresh() {
    // Stops the running tween first, or two tweens would write different values to the slider.
    moveLine.Kill();
    UpgradeManagerSO* upgrades = UpgradeManagerSO::Instance();
    const float size = upgrades ? upgrades->GetTank() : 0.0f;
    const float load = static_cast<float>(tankCapacity);
    // A tank without room is full from the start: no division by its size of 0.
    const bool full = load >= size;
    // 30 of 120 gives 0.25; 150 of 120 is clamped to 1.
    const float target = size > 0.0f ? engine::Mathf::Clamp01(load / size) : 1.0f;
    if (engine::Slider* bar = slider.Get()) {
        // The callbacks hold a Ref and test it at each step, since the slider may go away while
        // the tween runs.
        engine::Ref<engine::Slider> held(bar);
        moveLine = engine::Tween::To([held] { return held ? held->value() : 0.0f; },
                                     [held](float value) {
                                         if (held) held->SetValue(value);
                                     },
                                     target, kBarTime)
                       .SetLink(this);
    }
    if (engine::Text* label = _text_slider.Get())
        label->text = full ? std::string(kFullLoad) : engine::Format("{0}/{1}", tankCapacity, size);
    if (fullImage) fullImage->SetEnabled(full);
    // Raised on every refresh with a full tank, not just on the change to full, so listeners must
    // accept repeats.
    if (full) TankOverflow.Invoke();
}

void TankResourcesUI::OnTankOverflow() { TankOverflow.Invoke(); }

}  // namespace game
