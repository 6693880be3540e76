#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Location.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BasicEntity;
class CastleBase;
class ChassisBase;
class ConfigurateCastle;

// The visible castle on the chassis: mount points for captain, crew and modules, designer-wired
// visual reactions, and the relay of absorptions to the castle.
class CastleBodyBase : public engine::Behaviour {
public:
    // Top mount.
    engine::Ref<engine::GameObject> slot_Top;
    // Captain mount.
    engine::Ref<engine::GameObject> slot_Captain;
    // Crew mount.
    engine::Ref<engine::GameObject> slot_Crew;
    // Front mount.
    engine::Ref<engine::GameObject> slot_Front;
    // Back mount.
    engine::Ref<engine::GameObject> slot_Rear;
    // Left side mount.
    engine::Ref<engine::GameObject> slot_Side_Left;
    // Right side mount.
    engine::Ref<engine::GameObject> slot_Side_Right;
    // Mount of side modules.
    engine::Ref<engine::GameObject> slot_Centre;
    // Where the overlay shows the stamina widget.
    engine::Ref<engine::GameObject> stamina_Point;
    // Armour visuals, shown when the configuration carries extra armour.
    engine::EventList<> Showing_Armor;
    // Speed visuals, shown when the configuration carries extra speed.
    engine::EventList<> Showing_Speed;
    // Played when the castle dies.
    engine::EventList<> Death_Anim;
    // Played when the chassis starts boosting.
    engine::EventList<> Showing_Boost;
    // Played when the chassis stops boosting.
    engine::EventList<> Showing_StopBoost;
    // Relays an absorption to the castle.
    engine::Event<BasicEntity*> OnAbsorptionEnemy;
    // The owning castle, set by Initialize.
    engine::Ref<CastleBase> castleBase;

    ~CastleBodyBase() override = 0;

    engine::GameObject* Stamina_Point() const { return stamina_Point.Get(); }
    // The mount of a location; null for None, Chassis and anything else.
    engine::GameObject* GetLocation(Location location) const;

    // Lets go of the castle and the chassis it listened to.
    virtual void Disassembly();
    // Joins the castle: death visuals, armour and speed visuals, boost visuals of the current chassis.
    virtual void Initialize(CastleBase* castle, const std::shared_ptr<ConfigurateCastle>& configuration);
    // Raises OnAbsorptionEnemy.
    virtual void AbsorptionEnemy(BasicEntity* entity);
    // Plays the death visuals.
    virtual void Death(CastleBase* castle);
    // Follows the boost of this chassis from now on (the castle calls it again after a chassis swap).
    virtual void BindChassis(ChassisBase* chassis);

    // Boost visuals on or off.
    void OnBoost(bool state);

protected:
    void OnDestroy() override;

private:
    void UnbindChassis();

    // The chassis whose Boost event this body listens to.
    engine::Ref<ChassisBase> boostChassis;
};

inline CastleBodyBase::~CastleBodyBase() = default;

}  // namespace game
