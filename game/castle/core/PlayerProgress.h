#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaptainDataBase;
class CastleBase;
class ChassisData;

// The register of unlocked captains and chassis a designer may place in a scene; one per scene.
class PlayerProgress : public engine::Behaviour {
public:
    // The registered register; cleared when it goes.
    inline static PlayerProgress* Instance = nullptr;
    // Unlocked captains, designer-set.
    std::vector<std::shared_ptr<CaptainDataBase>> Captains_Unlocked;
    // Unlocked chassis, designer-set.
    std::vector<std::shared_ptr<ChassisData>> Chassis_Unlocked;

    // A new list of the unlocked captains.
    std::vector<std::shared_ptr<CaptainDataBase>> GetUnlockedCaptains() const { return Captains_Unlocked; }
    // A new list of the unlocked chassis.
    std::vector<std::shared_ptr<ChassisData>> GetUnlockedChassis() const { return Chassis_Unlocked; }
    // Not written yet: logs the error and answers 0.
    int GetSelectedLevel() const;

protected:
    // A second register removes its own object.
    void Awake() override;
    void OnDestroy() override;
};

// Lets a castle built by hand in a scene adopt its parts on its first frame.
class AssemblyCastleReady : public engine::Behaviour {
public:
    // The castle to assemble, designer-set.
    engine::Ref<CastleBase> castle;

protected:
    void Start() override;
};

// Kept for the designers; no behaviour.
class CastleVisualController {};
// Kept for the designers; no behaviour.
class CastleAudioController {};

}  // namespace game
