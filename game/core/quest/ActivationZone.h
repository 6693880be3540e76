#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

// A level gate: its scene object stays active while the player's level is below neededLevel and
// switches itself off once the level reaches it. Its trigger volume tells the designer hooks when
// something enters or leaves; something switched off or destroyed inside (a castle taken away for a
// restart) has left too, though the physics says nothing of it.
class ActivationZone : public engine::Behaviour {
public:
    // The level that opens the gate.
    int32_t neededLevel = 0;
    // Something entered the volume.
    engine::EventList<> Activation;
    // Something left the volume, or the gate was switched off.
    engine::EventList<> DeActivation;
    // The gate was switched off (opened).
    engine::EventList<> OpenZone;
    // The gate was switched on (closed).
    engine::EventList<> CloseZone;

    // Opens the gate from this level on and closes it below.
    void OnLevelChanged(int level);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // Listens to the level once the experience manager exists; true once it does.
    bool TryListen();
    // Tells the leave of whatever inside is gone from the physics without an exit.
    void DropVanished();

    bool listening = false;
    // What has entered and not left.
    std::vector<engine::Ref<engine::Collider>> inside;
};

}  // namespace game
