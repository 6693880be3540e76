/*
 * Keeps the upgrade records of modules and the castle's lives, speed and tank in memory and
 * mirrors them to PlayerPrefs. Lookups, stat changes and resets begin with EnsureInitialized,
 * which needs a castle body and loads what is still absent. Module records sit in moduleUpgrades
 * under a location-and-index key that also prefixes their stored fields. A change is written to
 * the preferences first and announced by an event afterwards; the explicit flush happens in
 * SaveAllUpgrades. Loading rejects malformed keys and pulls stored stats back into the limits of
 * the body or catalogue item.
 */
#include "game/core/progression/UpgradeManagerSO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/PlayerConfigurationSO.h"

namespace game {

ENGINE_STATIC_RESET(UpgradeManagerSO::instance);

namespace {

using engine::Debug;
using engine::Format;
using engine::PlayerPrefs;

// The comma expression turns the registration call into an initialiser, so it runs during static
// initialisation; nothing reads the constant.
[[maybe_unused]] const bool kLoaderRegistered =
    (engine::Resources::RegisterType<UpgradeManagerSO>("UpgradeManagerSO"), true);

// These names and the suffixes below are the save format: after a rename, existing saves would no
// longer be found.
constexpr const char* kLivesKey = "BasicUpgrade_Lives";
constexpr const char* kSpeedKey = "BasicUpgrade_Speed";
constexpr const char* kTankKey = "BasicUpgrade_Tank";
constexpr const char* kModuleKeysKey = "ModuleUpgradeKeys";

// The saved float fields of a module record, in the order they are written, with the limits that bound
// each and whether it counts whole things.
struct FloatField {
    const char* suffix;
    // Member pointers let one loop handle all fields: field is applied to the record, limits to
    // the catalogue item it came from.
    float UpgradeData_Module::*field;
    Limits ModuleData::*limits;
    bool whole;
};
// Saving and loading walk this same table, so a row added here is both written and read back;
// saves that lack the new field load it as 0.
const FloatField kFloatFields[] = {
    {"_damage_Auto", &UpgradeData_Module::damage_Auto, &ModuleData::damage_Auto, false},
    {"_charges_Auto", &UpgradeData_Module::charges_Auto, &ModuleData::charges_Auto, true},
    {"_cooldown_Auto", &UpgradeData_Module::cooldown_Auto, &ModuleData::cooldown_Auto, false},
    {"_damage_Ability", &UpgradeData_Module::damage_Ability, &ModuleData::damage_Ability, false},
    {"_charges_Ability", &UpgradeData_Module::charges_Ability, &ModuleData::charges_Ability, true},
    {"_cooldown_Ability", &UpgradeData_Module::cooldown_Ability, &ModuleData::cooldown_Ability, false},
};

// The saved int fields of a module record, written after the floats.
struct IntField {
    const char* suffix;
    int32_t UpgradeData_Module::*field;
};
const IntField kIntFields[] = {
    {"_level_Ability", &UpgradeData_Module::level_Ability},
    {"_level_Automatic", &UpgradeData_Module::level_Automatic},
    {"_level_Cooldown", &UpgradeData_Module::level_Cooldown},
};

// The saved flags of a module record, written last, as 1 or 0.
struct FlagField {
    const char* suffix;
    bool UpgradeData_Module::*field;
};
const FlagField kFlagFields[] = {
    {"_legendary_0", &UpgradeData_Module::legendary_0},
    {"_legendary_1", &UpgradeData_Module::legendary_1},
};

// The result is both the key in moduleUpgrades and the prefix of the stored fields, as in
// Side_Left_0 and Side_Left_0_damage_Auto.
std::string KeyOf(Location location, int moduleIndex) { return Format("{0}_{1}", location, moduleIndex); }

// A stored float that is not a number would poison every stat computed from it.
float ReadFloat(const std::string& key, float defaultValue) {
    const float value = PlayerPrefs::GetFloat(key, defaultValue);
    // This has to run before ClampStored: comparisons with NaN are false, so a range check would
    // let it through.
    if (std::isfinite(value)) return value;
    Debug::LogWarning(Format("UpgradeManagerSO: stored \"{0}\" is not a finite number; using {1}", key, defaultValue));
    return defaultValue;
}

// A stored stat outside what its limits allow (negative lives, a speed of 1e30) came from a damaged or edited
// file; it is brought into the range. Whole-number stats may pass the top by less than one step, as the
// whole-number upgrade step does. Cooldowns fall, so their limits may run either way.
float ClampStored(const std::string& key, float value, const Limits& limits, bool whole) {
    // std::clamp requires the lower bound first. A cooldown with min 10 and max 2 gives the range
    // 2..10.
    const float lowest = std::min(limits.min, limits.max);
    // A whole-number stat with a top of 5 may therefore be stored as anything up to 6.
    const float highest = std::max(limits.min, limits.max) + (whole ? 1.0f : 0.0f);
    const float clamped = std::clamp(value, lowest, highest);
    if (clamped != value)
        Debug::LogWarning(Format("UpgradeManagerSO: stored \"{0}\" = {1} is outside {2}..{3}; using {4}", key, value,
                                 lowest, highest, clamped));
    return clamped;
}

// Only the lower end is checked; levels have no upper limit here.
int32_t ClampStoredLevel(const std::string& key, int32_t value) {
    if (value >= 0) return value;
    Debug::LogWarning(Format("UpgradeManagerSO: stored \"{0}\" = {1} is below 0; using 0", key, value));
    return 0;
}

// Splits at the last "_", since location names hold "_" themselves (Side_Left_0). Only the exact
// text a record would save under is accepted, so a damaged key never loads as some other record.
bool TryParseKey(std::string_view key, Location& location, int& moduleIndex) {
    // Side_Left_0 splits into Side_Left and 0; splitting at the first underscore would give the
    // wrong location.
    const size_t split = key.rfind('_');
    if (split == std::string_view::npos) return false;
    Location parsedLocation{};
    if (!TryParse(key.substr(0, split), parsedLocation)) return false;
    const std::string_view number = key.substr(split + 1);
    int parsedIndex = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsedIndex);
    // from_chars stops at the first character that is no digit, so "3x" parses as 3; comparing the
    // end pointer catches such leftovers.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return false;
    // Building the key again rejects other spellings of the same number: Top_03 parses as 3, but
    // its record would be saved under Top_3.
    if (KeyOf(parsedLocation, parsedIndex) != key) return false;
    // The outputs are assigned only after all checks have passed, so a refused key leaves the
    // caller's variables untouched.
    location = parsedLocation;
    moduleIndex = parsedIndex;
    return true;
}

// The three side locations share one catalogue list, yet their records stay apart because keys use
// the exact location. Locations without a list give null, which callers must check.
const std::vector<std::shared_ptr<ModuleData>>* CatalogueListFor(const AllCastleFeatures& features, Location location) {
    switch (location) {
        case Location::Crew: return &features.crew_AllData;
        case Location::Top: return &features.module_All_Top;
        case Location::Front: return &features.module_All_Front;
        case Location::Back: return &features.module_All_Back;
        case Location::Side:
        case Location::Side_Left:
        case Location::Side_Right: return &features.module_All_Side;
        default: return nullptr;
    }
}

}  // namespace

UpgradeManagerSO* UpgradeManagerSO::Instance() {
    // As long as instance is empty, each call tries the load again. The returned pointer is
    // borrowed from instance and must not be deleted.
    if (!instance) instance = engine::Resources::Load<UpgradeManagerSO>("UpgradeManagerSO");
    return instance.get();
}

bool UpgradeManagerSO::EnsureInitialized() {
    Debug::Log("EnsureInitialized");
    if (!castleBodyDataReference) {
        Debug::LogError("CastleBodyData не установлен! Установите ссылку в инспекторе.");
        return false;
    }
    // The first successful call raises OnBasicUpgradeChanged from within, so even a plain getter
    // can trigger listeners. The record is set before the event, so a listener calling back in
    // does not start this step again.
    if (!upgradeData_Basic) InitializeBasicUpgrades();
    // An empty list counts as not loaded, so without records the stored key list is read again on
    // each call. Once a record is present, the list is left alone and changes in memory survive.
    if (moduleUpgrades.empty()) LoadModuleUpgrades();
    return true;
}

// Checks without loading anything, so it is false until the basic record has been created, even
// with a castle body set.
bool UpgradeManagerSO::IsValid() const { return castleBodyDataReference && upgradeData_Basic; }

void UpgradeManagerSO::SetCastleBodyData(std::shared_ptr<CastleBodyDate> data) {
    if (!data) {
        Debug::LogError("Нельзя установить null CastleBodyData");
        return;
    }
    castleBodyDataReference = std::move(data);
    Debug::Log("CastleBodyData установлен: " + castleBodyDataReference->name);
    // Both paths rebuild the record from the new body and the stored values; stat changes made
    // through the setters are already in PlayerPrefs and carry over. The first-time path also
    // raises OnBasicUpgradeChanged.
    if (upgradeData_Basic)
        LoadBasicUpgrades();
    else
        InitializeBasicUpgrades();
}

void UpgradeManagerSO::SetCastleFeatures(std::shared_ptr<AllCastleFeatures> features) {
    // Records already in memory are not checked against the new catalogue; its limits apply at the
    // next load.
    castleFeaturesReference = std::move(features);
}

// Returns the slot itself, so that callers can replace the record in place. The pointer aims into
// moduleUpgrades and must not be kept across an insertion or a clear.
std::shared_ptr<UpgradeData_Module>* UpgradeManagerSO::FindRecord(std::string_view key) {
    for (auto& [k, record] : moduleUpgrades)
        if (k == key) return &record;
    return nullptr;
}

void UpgradeManagerSO::PutRecord(const std::string& key, std::shared_ptr<UpgradeData_Module> record) {
    // Replacing an existing slot before appending keeps each key unique, which the first-match
    // search in FindRecord relies on.
    if (auto* slot = FindRecord(key))
        *slot = std::move(record);
    else
        moduleUpgrades.emplace_back(key, std::move(record));
}

std::shared_ptr<UpgradeData_Module> UpgradeManagerSO::GetModuleUpgradeData(Location location, int moduleIndex,
                                                                           const std::shared_ptr<ModuleData>& data) {
    if (!EnsureInitialized()) return nullptr;
    const std::string key = KeyOf(location, moduleIndex);
    // A stored record wins and data is then ignored. The caller gets the live record: edits to it
    // show up in later lookups, but reach PlayerPrefs only with a save.
    if (auto* stored = FindRecord(key)) return *stored;
    if (!data) {
        Debug::LogWarning("ModuleData не предоставлено для создания новых данных прокачки");
        // This record is not put into the list, so each such call returns a new one, and edits are
        // lost unless it is passed to SaveModuleUpgradeData.
        return CreateNewUpgradeData(location, moduleIndex);
    }
    auto record = std::make_shared<UpgradeData_Module>(*data, moduleIndex);
    if (moduleIndex < 0) {
        // "Nothing selected" is no catalogue item; storing it would save a record nobody owns.
        Debug::LogWarning(Format("UpgradeManagerSO: no record is kept for {0}", key));
        record->location = location;
        return record;
    }
    // The record answers to the key it is stored under, so it saves and loads back as the same record.
    record->location = location;
    // Only the list in memory changes here; the preferences are written by a later save, which
    // skips the record while it has no upgrades.
    PutRecord(key, record);
    return record;
}

std::shared_ptr<UpgradeData_Module> UpgradeManagerSO::GetCurrentModuleUpgradeData(
    const std::shared_ptr<ModuleData>& data) {
    if (!EnsureInitialized()) return nullptr;
    if (!data) {
        Debug::LogError("ModuleData data = null");
        return nullptr;
    }
    const Location location = data->location;
    int index = -1;
    if (castleFeaturesReference) {
        const auto* list = CatalogueListFor(*castleFeaturesReference, location);
        if (list) {
            // Compares shared pointers, not contents, so a copy of a catalogue item is not found
            // and ends up without an index.
            const auto found = std::find(list->begin(), list->end(), data);
            if (found != list->end()) index = static_cast<int>(found - list->begin());
        }
    } else {
        // Without a catalogue the player's selection supplies the index. That index fits only if
        // data is the item selected at its location, so callers should pass the equipped one.
        const PlayerConfigurationSO* loadout = PlayerConfigurationSO::Instance();
        index = location == Location::Crew ? loadout->GetSelectedItem(TypeModule::Crew, Location::Crew)
                                           : loadout->GetSelectedItem(TypeModule::Module, location);
    }
    if (index < 0) {
        // Keying it under some other index would hand this module another module's upgrades.
        Debug::LogWarning(Format("UpgradeManagerSO: \"{0}\" has no catalogue index at {1}; its upgrades are not kept",
                                 data->nameData, location));
        auto record = std::make_shared<UpgradeData_Module>(*data, -1);
        record->location = location;
        return record;
    }
    return GetModuleUpgradeData(location, index, data);
}

void UpgradeManagerSO::SaveModuleUpgradeData(Location location, int moduleIndex,
                                             std::shared_ptr<UpgradeData_Module> data) {
    if (!EnsureInitialized()) return;
    // A negative index means nothing is selected, so no record may be stored under it.
    if (!data || moduleIndex < 0) {
        Debug::LogError(Format("UpgradeManagerSO: cannot save a record for {0}", KeyOf(location, moduleIndex)));
        return;
    }
    const std::string key = KeyOf(location, moduleIndex);
    // The caller's record is stamped with the location and index of the key, so a record taken
    // from another slot is changed to match its new one.
    data->location = location;
    data->moduleIndex = moduleIndex;
    PutRecord(key, std::move(data));
    // All records are written again, not just this one, and before the event, so a listener that
    // reads the preferences finds the new values.
    SaveModuleUpgrades();
    OnModuleUpgradeChanged.Invoke(key);
    Debug::Log("Сохранены данные прокачки для модуля: " + key);
}

void UpgradeManagerSO::UpdateModuleUpgradeParameter(const std::shared_ptr<ModuleData>& moduleData, int moduleIndex,
                                                    const std::function<void(UpgradeData_Module&)>& updateAction) {
    if (!updateAction || !EnsureInitialized()) return;
    if (!moduleData) {
        Debug::LogError(Format("UpgradeManagerSO: no module data for the upgrade of index {0}", moduleIndex));
        return;
    }
    const Location location = moduleData->location;
    // For a negative index this is a temporary record: the action still runs on it, but
    // SaveModuleUpgradeData then refuses it with an error and raises no event.
    auto record = GetModuleUpgradeData(location, moduleIndex, moduleData);
    updateAction(*record);
    // Runs after the action, so it works on the changed values, and before the save, so its
    // outcome is what gets written and announced.
    record->Initialize();
    SaveModuleUpgradeData(location, moduleIndex, record);
}

UpgradeManagerSO::ModulesByLocation UpgradeManagerSO::GetModuleUpgradesForIndex(int moduleIndex) {
    ModulesByLocation out;
    if (!EnsureInitialized()) return out;
    // Looks under these four locations only, so records keyed Side_Left, Side_Right or Crew are
    // not returned. Mounts without a record are left out instead of getting a new one.
    for (Location location : {Location::Side, Location::Top, Location::Front, Location::Back})
        if (auto* stored = FindRecord(KeyOf(location, moduleIndex))) out.emplace_back(location, *stored);
    return out;
}

void UpgradeManagerSO::ResetModuleUpgrades(Location location, int moduleIndex) {
    if (!EnsureInitialized()) return;
    const std::string key = KeyOf(location, moduleIndex);
    auto* stored = FindRecord(key);
    // With no record there is nothing to reset, so neither a write nor an event follows.
    if (!stored) return;
    *stored = CreateNewUpgradeData(location, moduleIndex);
    // The slot now holds a new object, so anyone still holding the earlier shared_ptr edits a
    // record that is no longer saved.
    SaveModuleUpgrades();
    OnModuleUpgradeChanged.Invoke(key);
    Debug::Log("Сброшена прокачка для модуля: " + key);
}

void UpgradeManagerSO::ResetAllModuleUpgrades() {
    if (!EnsureInitialized()) return;
    moduleUpgrades.clear();
    // Writing the now empty key list is what makes the reset last: the next EnsureInitialized
    // finds an empty list in memory and reads the stored keys again.
    SaveModuleUpgrades();
    // Listeners receive the word ALL instead of a module key and must treat it as a change to all
    // records.
    OnModuleUpgradeChanged.Invoke("ALL");
    Debug::Log("Вся прокачка модулей сброшена");
}

std::shared_ptr<UpgradeData_Basic> UpgradeManagerSO::GetBasicUpgradeData() {
    if (!EnsureInitialized()) return nullptr;
    return upgradeData_Basic;
}

float UpgradeManagerSO::GetLives() {
    // A result of 0 can also mean that no castle body is set yet.
    return EnsureInitialized() && upgradeData_Basic ? upgradeData_Basic->lives : 0.0f;
}

float UpgradeManagerSO::GetSpeed() {
    return EnsureInitialized() && upgradeData_Basic ? upgradeData_Basic->speed : 0.0f;
}

float UpgradeManagerSO::GetTank() { return EnsureInitialized() && upgradeData_Basic ? upgradeData_Basic->tank : 0.0f; }

void UpgradeManagerSO::BasicChanged() {
    // The write comes before the event, so listeners find the preferences and the record in
    // agreement.
    SaveBasicUpgrades();
    OnBasicUpgradeChanged.Invoke(upgradeData_Basic);
}

void UpgradeManagerSO::SetLives(float value) {
    if (!EnsureInitialized() || !upgradeData_Basic) return;
    upgradeData_Basic->SetLives(value);
    BasicChanged();
    // Logs the requested value; the setter keeps lives whole, so the record may hold a different
    // one.
    Debug::Log(Format("Жизни установлены: {0}", value));
}

void UpgradeManagerSO::SetSpeed(float value) {
    if (!EnsureInitialized() || !upgradeData_Basic) return;
    upgradeData_Basic->SetSpeed(value);
    BasicChanged();
    Debug::Log(Format("Скорость установлена: {0}", value));
}

void UpgradeManagerSO::SetTank(float value) {
    if (!EnsureInitialized() || !upgradeData_Basic) return;
    upgradeData_Basic->SetTank(value);
    BasicChanged();
}

// These go through the record's setters, so lives stay whole and the castle hears the change.
void UpgradeManagerSO::IncreaseLives(float amount) {
    // A zero amount causes no write and no event. Negative amounts are accepted and lower the
    // stat.
    if (!EnsureInitialized() || !upgradeData_Basic || amount == 0.0f) return;
    upgradeData_Basic->SetLives(upgradeData_Basic->lives + amount);
    BasicChanged();
    Debug::Log(Format("Жизни увеличены на {0}. Новое значение: {1}", amount, upgradeData_Basic->lives));
}

void UpgradeManagerSO::IncreaseSpeed(float amount) {
    if (!EnsureInitialized() || !upgradeData_Basic || amount == 0.0f) return;
    upgradeData_Basic->SetSpeed(upgradeData_Basic->speed + amount);
    BasicChanged();
    Debug::Log(Format("Скорость увеличена на {0}. Новое значение: {1}", amount, upgradeData_Basic->speed));
}

void UpgradeManagerSO::MultiplyLives(float multiplier) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // multipliers.
    if (!EnsureInitialized() || !upgradeData_Basic || !(multiplier > 0.0f)) return;
    upgradeData_Basic->SetLives(upgradeData_Basic->lives * multiplier);
    BasicChanged();
    Debug::Log(Format("Жизни умножены на {0}. Новое значение: {1}", multiplier, upgradeData_Basic->lives));
}

void UpgradeManagerSO::MultiplySpeed(float multiplier) {
    if (!EnsureInitialized() || !upgradeData_Basic || !(multiplier > 0.0f)) return;
    upgradeData_Basic->SetSpeed(upgradeData_Basic->speed * multiplier);
    BasicChanged();
    Debug::Log(Format("Скорость умножена на {0}. Новое значение: {1}", multiplier, upgradeData_Basic->speed));
}

void UpgradeManagerSO::ResetBasicUpgrades() {
    if (!EnsureInitialized()) return;
    // A new object replaces the old one, so holders of the earlier pointer must take the new one
    // from the event. BasicChanged then overwrites the stored stats, or the next load would bring
    // the old ones back.
    upgradeData_Basic = std::make_shared<UpgradeData_Basic>(*castleBodyDataReference);
    BasicChanged();
    Debug::Log("Основные данные прокачки сброшены к базовым значениям");
}

void UpgradeManagerSO::SaveAllUpgrades() {
    if (!EnsureInitialized()) return;
    SaveModuleUpgrades();
    SaveBasicUpgrades();
    // The two saves above only set values; this call flushes them together.
    PlayerPrefs::Save();
    Debug::Log("Все данные прокачки сохранены");
}

void UpgradeManagerSO::LoadAllUpgrades() {
    if (!EnsureInitialized()) return;
    // Replaces the list in memory, so edits to module records that were not saved are dropped.
    LoadModuleUpgrades();
    LoadBasicUpgrades();
    Debug::Log("Все данные прокачки загружены");
}

void UpgradeManagerSO::SaveModuleUpgrades() {
    std::string keys;
    for (const auto& [key, record] : moduleUpgrades) {
        // A record without upgrades is left out of the key list. Fields it stored earlier may
        // remain in the preferences, but loading follows the list and no longer reads them.
        if (!record || !record->HasUpgrades()) continue;
        for (const FloatField& f : kFloatFields) PlayerPrefs::SetFloat(key + f.suffix, (*record).*f.field);
        for (const IntField& f : kIntFields) PlayerPrefs::SetInt(key + f.suffix, (*record).*f.field);
        for (const FlagField& f : kFlagFields) PlayerPrefs::SetInt(key + f.suffix, (*record).*f.field ? 1 : 0);
        // The separator goes before each key but the first, giving text such as Top_0,Back_2. Keys
        // consist of a location name and a number, so they hold no comma themselves.
        if (!keys.empty()) keys += ',';
        keys += key;
    }
    // Written even when empty, so that keys from an earlier save do not linger.
    PlayerPrefs::SetString(kModuleKeysKey, keys);
}

void UpgradeManagerSO::SaveBasicUpgrades() {
    if (!upgradeData_Basic) return;
    PlayerPrefs::SetFloat(kLivesKey, upgradeData_Basic->lives);
    PlayerPrefs::SetFloat(kSpeedKey, upgradeData_Basic->speed);
    PlayerPrefs::SetFloat(kTankKey, upgradeData_Basic->tank);
}

void UpgradeManagerSO::LoadModuleUpgrades() {
    moduleUpgrades.clear();
    const std::string keys = PlayerPrefs::GetString(kModuleKeysKey, "");
    if (keys.empty()) return;
    size_t start = 0;
    // The comparison includes the end: for "Top_0," the second pass starts at 6, the length of the
    // text, yields an empty key and is skipped; start then becomes 7 and the loop ends.
    while (start <= keys.size()) {
        size_t end = keys.find(',', start);
        if (end == std::string::npos) end = keys.size();
        const std::string key = keys.substr(start, end - start);
        // Advanced before the checks below, because their continue statements would otherwise
        // repeat the same key forever.
        start = end + 1;
        if (key.empty()) continue;
        Location location{};
        int moduleIndex = 0;
        if (!TryParseKey(key, location, moduleIndex)) {
            Debug::LogWarning(Format("UpgradeManagerSO: skipped the stored module key \"{0}\"", key));
            continue;
        }
        // If a key is listed twice, the first entry is kept.
        if (FindRecord(key)) continue;
        auto record = CreateNewUpgradeData(location, moduleIndex);
        // Stays null without a catalogue, without a list for the location or with an index outside
        // the list; the floats are then loaded without a range check.
        const ModuleData* data = nullptr;
        if (castleFeaturesReference)
            if (const auto* list = CatalogueListFor(*castleFeaturesReference, location);
                list && moduleIndex >= 0 && size_t(moduleIndex) < list->size())
                data = (*list)[size_t(moduleIndex)].get();
        for (const FloatField& f : kFloatFields) {
            const std::string valueKey = key + f.suffix;
            float value = ReadFloat(valueKey, 0.0f);
            // Only a value that is really stored is clamped. With limits 5..50 a stored 70 becomes
            // 50, while a missing field stays 0 instead of being raised to 5.
            if (data && PlayerPrefs::HasKey(valueKey)) value = ClampStored(valueKey, value, (*data).*f.limits, f.whole);
            (*record).*f.field = value;
        }
        for (const IntField& f : kIntFields)
            (*record).*f.field = ClampStoredLevel(key + f.suffix, PlayerPrefs::GetInt(key + f.suffix, 0));
        // Any stored number other than 1 reads as false.
        for (const FlagField& f : kFlagFields) (*record).*f.field = PlayerPrefs::GetInt(key + f.suffix, 0) == 1;
        moduleUpgrades.emplace_back(key, std::move(record));
    }
}

void UpgradeManagerSO::LoadBasicUpgrades() {
    if (!castleBodyDataReference) {
        Debug::LogError("Нельзя загрузить данные без CastleBodyDate");
        return;
    }
    const CastleBodyDate& body = *castleBodyDataReference;
    // Starting from the body gives each stat its fallback value, used when its key is missing or
    // its stored number is not finite.
    upgradeData_Basic = std::make_shared<UpgradeData_Basic>(body);
    // A missing key returns the fresh value without clamping, so the body's own starting value is
    // neither altered nor reported as damaged.
    const auto stored = [](const char* key, float fresh, const Limits& limits, bool whole) {
        const float value = ReadFloat(key, fresh);
        return PlayerPrefs::HasKey(key) ? ClampStored(key, value, limits, whole) : value;
    };
    // Lives and tank are passed as whole-number stats, so they may exceed their top by up to 1;
    // speed may not.
    upgradeData_Basic->SetLives(stored(kLivesKey, upgradeData_Basic->lives, body.lives, true));
    upgradeData_Basic->SetSpeed(stored(kSpeedKey, upgradeData_Basic->speed, body.speed, false));
    upgradeData_Basic->SetTank(stored(kTankKey, upgradeData_Basic->tank, body.tank, true));
}

void UpgradeManagerSO::InitializeBasicUpgrades() {
    if (!castleBodyDataReference) {
        Debug::LogError("Нельзя инициализировать UpgradeData_Basic без CastleBodyDate");
        return;
    }
    LoadBasicUpgrades();
    if (!upgradeData_Basic) {
        upgradeData_Basic = std::make_shared<UpgradeData_Basic>(*castleBodyDataReference);
        Debug::Log("Основные данные прокачки созданы с базовыми значениями");
    }
    // Raised once the record is in place, since listeners may ask this object for the stats while
    // handling it.
    OnBasicUpgradeChanged.Invoke(upgradeData_Basic);
}

std::shared_ptr<UpgradeData_Module> UpgradeManagerSO::CreateNewUpgradeData(Location location, int moduleIndex) {
    // Builds the record from its key alone, with no catalogue stats, and does not store it; that
    // is left to the caller.
    return std::make_shared<UpgradeData_Module>(location, moduleIndex);
}

void UpgradeManagerSO::DebugUpgrades() {
    // Even this printout can load data and raise the basic-upgrade event if it is the first call.
    if (!EnsureInitialized()) {
        Debug::LogError("Система прокачки не инициализирована");
        return;
    }
    Debug::Log("=== СИСТЕМА ПРОКАЧКИ ===");
    Debug::Log(std::string("CastleBodyData: ") + (castleBodyDataReference ? "Установлен" : "ОТСУТСТВУЕТ"));
    Debug::Log(std::string("UpgradeData_Basic: ") + (upgradeData_Basic ? "Создан" : "Не создан"));
    if (upgradeData_Basic) {
        const CastleBodyDate& body = *castleBodyDataReference;
        const UpgradeData_Basic& basic = *upgradeData_Basic;
        // The base is the lower limit of the body's range, so the last number shows what upgrades
        // have added: 7 lives over a base of 5 prints +2.
        Debug::Log(Format("Жизни: {0} (база: {1}, +{2})", basic.lives, body.lives.min, basic.lives - body.lives.min));
        Debug::Log(
            Format("Скорость: {0} (база: {1}, +{2})", basic.speed, body.speed.min, basic.speed - body.speed.min));
        Debug::Log(Format("Вместимость: {0} (база: {1}, +{2})", basic.tank, body.tank.min, basic.tank - body.tank.min));
    }
    Debug::Log(Format("Прокачанных модулей: {0}", moduleUpgrades.size()));
    Debug::Log("======================");
}

void from_json(const nlohmann::json& json, UpgradeManagerSO& store) {
    if (!json.is_object()) throw std::invalid_argument("UpgradeManagerSO is not a JSON object");
    // Only the two references come from the asset; upgrade values are read from PlayerPrefs once
    // EnsureInitialized runs.
    store.castleBodyDataReference = engine::Resources::LoadReference<CastleBodyDate>(json, "castleBodyDataReference");
    store.castleFeaturesReference =
        engine::Resources::LoadReference<AllCastleFeatures>(json, "castleFeaturesReference");
}

}  // namespace game
