#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ChassisBase;

// The boost-stamina ring over the castle: the fill follows the chassis's stamina, turns red when
// nearly empty, and a drain marker pulses while the boost runs.
class Ui_Stamina : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _green_Stamina;
    // The rectangle turned so the drain marker sits at the fill's end.
    engine::Ref<engine::RectTransform> _green_Stamina_Rect;
    engine::Ref<engine::Image> _red_Stamina;
    engine::Ease _ease = engine::Ease::InOutSine;
    // Taken from the ring and the marker when created.
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color redColor{1, 0, 0, 1};
    float lastValue = 0.0f;
    engine::TweenHandle _tween;

    // After every castle assembly and part change: follows the current chassis, once per chassis.
    void ModuleUpdate();
    void OnProgressBoost(float value);
    void UseBoost(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unbind();
    engine::Ref<ChassisBase> boundChassis;
};

}  // namespace game
