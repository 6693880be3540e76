#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class ResourceAssemblyVisualizer;
class Resurs_UI;
class UpgradeData_Basic;
class UpgradeManagerSO;

// The tank panel of a run: the load bar against the tank's size, the three carried-currency
// counters and the full-load warning. Shown only between the start and the stop of a run.
class TankResourcesUI : public engine::Behaviour {
public:
    // The label shown while the tank is full.
    static constexpr const char* kFullLoad = "Full load";

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> _text_slider;
    // Template of the currency counters, cloned three times under resurs_UIParent.
    engine::Prefab resurs_UI;
    engine::Ref<engine::Transform> resurs_UIParent;
    engine::Ref<engine::Image> fullImage;
    engine::Ref<engine::GameObject> _uiTank;
    // Raised when the tank is full (from the bar refresh and from the tank's own overflow).
    engine::EventList<> TankOverflow;
    engine::Ref<Resurs_UI> resurs_UI_Gold;
    engine::Ref<Resurs_UI> resurs_UI_Rubies;
    engine::Ref<Resurs_UI> resurs_UI_Diamonds;
    // The running bar tween.
    engine::TweenHandle moveLine;
    // The tank's current load (not its size).
    int32_t tankCapacity = 0;

    void OnStartGame();
    void OnStopGame();
    void OnBasicUpgradeChanged(const std::shared_ptr<UpgradeData_Basic>& data);
    void UpdateResources(const CurrencyCost& content, int32_t load);
    void OnTankOverflow();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ListenToTank(bool listen);
    Resurs_UI* Counter(int type);

    engine::Ref<GameManager> manager;
    engine::Ref<ResourceAssemblyVisualizer> tank;
    std::weak_ptr<UpgradeManagerSO> store;
};

}  // namespace game
