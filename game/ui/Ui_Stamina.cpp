/*
 * Binds the stamina ring to the castle's current chassis and turns its two events into visuals:
 * progress sets the fill, the colour and the marker's angle, and boost starts or stops the
 * marker's pulse. The static ModuleUpdate event triggers the binding; it is joined in Awake and
 * left in OnDestroy.
 */
#include "game/ui/Ui_Stamina.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kLow = 0.1f;
constexpr float kPulseTime = 0.45f;
}  // namespace

void Ui_Stamina::Awake() {
    PlayerCastle::ModuleUpdate.Add(this, &Ui_Stamina::ModuleUpdate);
    if (_green_Stamina) greenColor = _green_Stamina->color;
    if (_red_Stamina) {
        // The marker's own colour must be saved before green overwrites it, or the warning colour
        // would be lost.
        redColor = _red_Stamina->color;
        _red_Stamina->color = greenColor;
    }
    // The overlay shows the ring for the run.
    gameObject()->SetActive(false);
}

void Ui_Stamina::OnDestroy() {
    _tween.Kill();
    Unbind();
    PlayerCastle::ModuleUpdate.Remove(this, &Ui_Stamina::ModuleUpdate);
}

void Ui_Stamina::Unbind() {
    if (ChassisBase* chassis = boundChassis.Get()) {
        chassis->Boost.Remove(this, &Ui_Stamina::UseBoost);
        chassis->OnProgressBoost.Remove(this, &Ui_Stamina::OnProgressBoost);
    }
    boundChassis.Reset();
}

void Ui_Stamina::ModuleUpdate() {
    PlayerCastle* castle = PlayerCastle::Instance;
    ChassisBase* chassis = castle ? castle->CurrentChassis() : nullptr;
    // The same chassis returns early, so its events aren't joined twice; with no chassis the old
    // binding stays.
    if (!chassis || chassis == boundChassis.Get()) return;
    Unbind();
    boundChassis = chassis;
    chassis->Boost.Add(this, &Ui_Stamina::UseBoost);
    chassis->OnProgressBoost.Add(this, &Ui_Stamina::OnProgressBoost);
}

void Ui_Stamina::OnProgressBoost(float value) {
    if (_green_Stamina) _green_Stamina->color = value <= kLow ? redColor : greenColor;
    // From 0.5 to 0.4 counts as a drain; a rise, an equal value or one at or below 0.1 hides the
    // marker.
    const bool draining = value < lastValue && value > kLow;
    if (_red_Stamina) _red_Stamina->SetEnabled(draining);
    // The 36 degrees taken off are a tenth of a turn: 0.5 gives 144 and 0.6 gives 180.
    if (draining && _green_Stamina_Rect)
        _green_Stamina_Rect->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, value * 360.0f - 36.0f));
    if (_green_Stamina) _green_Stamina->SetFillAmount(value);
    lastValue = value;
}

void Ui_Stamina::UseBoost(bool value) {
    engine::Image* marker = _red_Stamina.Get();
    if (!marker) return;
    // The endless loop would keep repainting the marker, so it is stopped before the colour is
    // reset or a new pulse begins.
    _tween.Kill();
    if (!value) {
        marker->color = greenColor;
        return;
    }
    engine::Ref<engine::Image> held(marker);
    _tween = engine::Tween::To([held] { return held ? held->color : engine::Color(1.0f); },
                               [held](engine::Color c) {
                                   if (held) held->color = c;
                               },
                               redColor, kPulseTime)
                 .SetLoops(-1, engine::LoopType::Restart)
                 .SetEase(_ease)
                 .SetLink(this);
}

}  // namespace game
