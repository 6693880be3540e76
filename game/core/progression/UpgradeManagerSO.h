#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "game/core/Location.h"
#include "game/core/castledate/UpgradeData_Basic.h"
#include "game/core/castledate/UpgradeData_Module.h"

namespace game {

class AllCastleFeatures;
class CastleBodyDate;
class ModuleData;

// The one store of everything upgraded: the castle's basic record and one module record per
// module kind and mount. Fills itself lazily from the preference store, hands out the live
// records, applies and announces changes, and writes them; only SaveAllUpgrades flushes.
class UpgradeManagerSO {
public:
    // Module records in the order their keys were first added.
    using ModuleTable = std::vector<std::pair<std::string, std::shared_ptr<UpgradeData_Module>>>;
    // Records of one module index by mount, in the order Side, Top, Front, Back.
    using ModulesByLocation = std::vector<std::pair<Location, std::shared_ptr<UpgradeData_Module>>>;

    // The shared instance behind Instance().
    inline static std::shared_ptr<UpgradeManagerSO> instance;

    // Module records by key ("Top_0"); never taken from the asset.
    ModuleTable moduleUpgrades;
    // The body line whose limits give the basic starting values; designer-set on the asset.
    std::shared_ptr<CastleBodyDate> castleBodyDataReference;
    // The player's catalogue, so a module's record is keyed by that module's own catalogue index;
    // designer-set on the asset or given by the run cycle. Without it the loadout's selection is used.
    std::shared_ptr<AllCastleFeatures> castleFeaturesReference;
    // Raised with a record key after a module record is saved or reset, or "ALL" after all are reset.
    engine::Event<const std::string&> OnModuleUpgradeChanged;
    // Raised after the basic record changes or is created.
    engine::Event<const std::shared_ptr<UpgradeData_Basic>&> OnBasicUpgradeChanged;
    // The basic record; null until first initialised.
    std::shared_ptr<UpgradeData_Basic> upgradeData_Basic;

    // The shared store: on first use the data object "UpgradeManagerSO"; null (looked up again on
    // the next call) while it is missing.
    static UpgradeManagerSO* Instance();

    // Loads what is not loaded yet; false (with an error) without body data.
    bool EnsureInitialized();
    // True when the body data is set and the basic record exists.
    bool IsValid() const;
    // Sets the body data and reloads the basic record from it.
    void SetCastleBodyData(std::shared_ptr<CastleBodyDate> data);
    // Sets the catalogue used to find a module's own index.
    void SetCastleFeatures(std::shared_ptr<AllCastleFeatures> features);

    // The record of (location, index): the stored one, else a new stored one from the data's
    // minimums, else (no data) an unstored zero record. A negative index is never stored. Null
    // when not ready.
    std::shared_ptr<UpgradeData_Module> GetModuleUpgradeData(Location location, int moduleIndex,
                                                             const std::shared_ptr<ModuleData>& data);
    // The record of a fitted module: keyed by the module's own catalogue index (or, without a
    // catalogue, by the loadout's selection at its mount). Null when not ready or without data.
    std::shared_ptr<UpgradeData_Module> GetCurrentModuleUpgradeData(const std::shared_ptr<ModuleData>& data);
    // Stores the record under (location, index), writes the module records and announces the key;
    // a missing record or a negative index is refused with an error.
    void SaveModuleUpgradeData(Location location, int moduleIndex, std::shared_ptr<UpgradeData_Module> data);
    // The purchase path: the action edits the record, the record re-announces itself, then it is saved.
    void UpdateModuleUpgradeParameter(const std::shared_ptr<ModuleData>& moduleData, int moduleIndex,
                                      const std::function<void(UpgradeData_Module&)>& updateAction);
    // The stored records of one index at Side, Top, Front and Back.
    ModulesByLocation GetModuleUpgradesForIndex(int moduleIndex);
    // Replaces a stored record by a zero one and announces its key.
    void ResetModuleUpgrades(Location location, int moduleIndex);
    // Empties the table and announces "ALL".
    void ResetAllModuleUpgrades();

    // The basic record; null when not ready.
    std::shared_ptr<UpgradeData_Basic> GetBasicUpgradeData();
    // The basic record's lives; 0 when not ready.
    float GetLives();
    // The basic record's speed; 0 when not ready.
    float GetSpeed();
    // The basic record's tank capacity; 0 when not ready.
    float GetTank();
    // The purchase path of lives: sets (whole number), writes and announces.
    void SetLives(float value);
    // The purchase path of speed: sets, writes and announces.
    void SetSpeed(float value);
    // The purchase path of tank capacity: sets, writes and announces.
    void SetTank(float value);
    // Adds to the lives (a zero amount changes nothing).
    void IncreaseLives(float amount);
    // Adds to the speed (a zero amount changes nothing).
    void IncreaseSpeed(float amount);
    // Multiplies the lives (a multiplier of 0 or less changes nothing).
    void MultiplyLives(float multiplier);
    // Multiplies the speed (a multiplier of 0 or less changes nothing).
    void MultiplySpeed(float multiplier);
    // A fresh basic record from the body data replaces the current one.
    void ResetBasicUpgrades();

    // Writes module and basic records and flushes the preference store.
    void SaveAllUpgrades();
    // Reads module and basic records back from the preference store.
    void LoadAllUpgrades();
    // Writes every record that holds upgrades and the key list (no flush).
    void SaveModuleUpgrades();
    // Writes the three basic values (no flush).
    void SaveBasicUpgrades();
    // Replaces the table by the records listed in the preference store.
    void LoadModuleUpgrades();
    // Replaces the basic record by one from the body data with the stored values applied.
    void LoadBasicUpgrades();
    // Loads the basic record and announces it.
    void InitializeBasicUpgrades();
    // A zero record at a mount.
    std::shared_ptr<UpgradeData_Module> CreateNewUpgradeData(Location location, int moduleIndex);
    // Writes a summary of the store to the log.
    void DebugUpgrades();

private:
    std::shared_ptr<UpgradeData_Module>* FindRecord(std::string_view key);
    void PutRecord(const std::string& key, std::shared_ptr<UpgradeData_Module> record);
    void BasicChanged();
};

// Reads the asset: "castleBodyDataReference" and "castleFeaturesReference" as resource paths.
void from_json(const nlohmann::json& json, UpgradeManagerSO& store);

}  // namespace game
