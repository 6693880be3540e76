#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/core/Location.h"
#include "game/core/PendingSteps.h"

namespace game {

class ScriptableData;

// Debug shortcuts a level designer wires to buttons and keys: castle levels, prepared parts,
// experience, chassis speed and prepared upgrade steps of the crew, mortar and ram records.
class LevelUp : public engine::Behaviour {
public:
    float Delay_LevelUp = 0.0f;
    float Delay_Archers = 0.0f;
    std::shared_ptr<ScriptableData> ArchersData;
    float Delay_Martire = 0.0f;
    std::shared_ptr<ScriptableData> MartireData;
    float Delay_SpiderLegs = 0.0f;
    std::shared_ptr<ScriptableData> SpiderLegsData;
    float Delay_Ram = 0.0f;
    std::shared_ptr<ScriptableData> RamData;
    float Delay_Side = 0.0f;
    std::shared_ptr<ScriptableData> SideData;
    float Delay_Back = 0.0f;
    std::shared_ptr<ScriptableData> BackData;
    float Archer_Damage = 0.0f;
    int32_t Archer_Charges = 0;
    float Archer_Cooldown = 0.0f;
    float Martire_Damage = 0.0f;
    int32_t Martire_Charges = 0;
    float Martire_Cooldown = 0.0f;
    float Ram_Damage = 0.0f;
    int32_t Ram_Charges = 0;
    float Ram_Cooldown = 0.0f;
    float Speed = 0.0f;
    int32_t GamePoints = 0;

    // One castle level up or down after Delay_LevelUp.
    void UpLevel();
    void LevelDown();
    // One castle level up at once.
    void UpLevelNotDelay();
    // Fit the prepared parts.
    void AddArchers();
    void AddMartire();
    void AddSpiderLegs();
    void AddRam();
    void AddSide();
    void AddBack();
    // GamePoints of experience.
    void AddGamePoints();
    // The chassis's base speed becomes Speed, at once or after 0.3 s.
    void UpgradeSpeed();
    void UpgradeSpeedDelay();
    // The prepared steps into the crew's record, the top modules' and the front modules'. The
    // ability cooldown drops one second a press, held at the shortest debug cooldown.
    void UpgradeArchers();
    void UpgradeMartire();
    void UpgradeRam();

protected:
    void OnDestroy() override;

private:
    static void AddPart(float delay, const std::shared_ptr<ScriptableData>& data);
    void StepRecords(game::Location location, float damage, int32_t charges, float cooldown) const;
    PendingSteps pending;
};

}  // namespace game
