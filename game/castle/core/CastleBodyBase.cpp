#include "game/castle/core/CastleBodyBase.h"

#include "engine/core/GameObject.h"

namespace game {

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

void CastleBodyBase::Disassembly() {}
void CastleBodyBase::Initialize(CastleBase*, const std::shared_ptr<ConfigurateCastle>&) {}
void CastleBodyBase::AbsorptionEnemy(BasicEntity* entity) { OnAbsorptionEnemy.Invoke(entity); }
void CastleBodyBase::Death(CastleBase*) { Death_Anim.Invoke(); }
void CastleBodyBase::BindChassis(ChassisBase*) {}
void CastleBodyBase::OnBoost(bool state) {
    if (state)
        Showing_Boost.Invoke();
    else
        Showing_StopBoost.Invoke();
}
void CastleBodyBase::OnDestroy() {}
void CastleBodyBase::UnbindChassis() {}

}  // namespace game
