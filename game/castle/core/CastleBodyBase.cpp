/*
 * Connects a castle's visible body to the castle and chassis events that drive its visuals.
 * Initialize subscribes Death to the castle's death event and BindChassis subscribes OnBoost to
 * the chassis's Boost event; the handlers only fire the wired visual events. castleBase and
 * boostChassis remember the publishers, so that Disassembly and OnDestroy can take the same
 * subscriptions back.
 */
#include "game/castle/core/CastleBodyBase.h"

#include "engine/core/GameObject.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/CastleBase.h"
#include "game/core/ConfigurateCastle.h"

namespace game {

// Back is served by slot_Rear and Side by slot_Centre, while Side_Left and Side_Right have slots
// of their own.
engine::GameObject* CastleBodyBase::GetLocation(Location location) const {
    switch (location) {
        case Location::Captain: return slot_Captain.Get();
        case Location::Crew: return slot_Crew.Get();
        case Location::Top: return slot_Top.Get();
        case Location::Front: return slot_Front.Get();
        case Location::Back: return slot_Rear.Get();
        case Location::Side: return slot_Centre.Get();
        case Location::Side_Left: return slot_Side_Left.Get();
        case Location::Side_Right: return slot_Side_Right.Get();
        default: return nullptr;
    }
}

void CastleBodyBase::Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration) {
    // Dropping the previous castle's subscription first means that a second Initialize, even with
    // the same castle, leaves one Death handler instead of two.
    if (CastleBase* previous = castleBase.Get()) previous->OnCastleDeath.Remove(this, &CastleBodyBase::Death);
    castleBase = castle;
    if (castle) castle->OnCastleDeath.Add(this, &CastleBodyBase::Death);
    if (configuration && configuration->Dop_Armor > 0.0f) Showing_Armor.Invoke();
    if (configuration && configuration->Dop_Speed > 0.0f) Showing_Speed.Invoke();
    BindChassis(castle ? castle->CurrentChassis() : nullptr);
}

void CastleBodyBase::Disassembly() {
    if (CastleBase* castle = castleBase.Get()) castle->OnCastleDeath.Remove(this, &CastleBodyBase::Death);
    UnbindChassis();
}

void CastleBodyBase::BindChassis(ChassisBase* chassis) {
    // Unbinding comes before the null check, so a null chassis works as a plain unbind and binding
    // the same chassis again does not make OnBoost run twice.
    UnbindChassis();
    if (!chassis) return;
    chassis->Boost.Add(this, &CastleBodyBase::OnBoost);
    boostChassis = chassis;
}

void CastleBodyBase::UnbindChassis() {
    if (ChassisBase* chassis = boostChassis.Get()) chassis->Boost.Remove(this, &CastleBodyBase::OnBoost);
    boostChassis.Reset();
}

void CastleBodyBase::AbsorptionEnemy(BasicEntity* entity) { OnAbsorptionEnemy.Invoke(entity); }

void CastleBodyBase::Death(CastleBase*) { Death_Anim.Invoke(); }

void CastleBodyBase::OnBoost(bool state) {
    if (state)
        Showing_Boost.Invoke();
    else
        Showing_StopBoost.Invoke();
}

void CastleBodyBase::OnDestroy() {
    if (CastleBase* castle = castleBase.Get()) castle->OnCastleDeath.Remove(this, &CastleBodyBase::Death);
    UnbindChassis();
}

}  // namespace game
