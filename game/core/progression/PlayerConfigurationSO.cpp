/*
 * Holds the player's selected and owned items in memory and mirrors them to PlayerPrefs. Instance
 * creates the shared object on first use and overwrites its values with the stored ones; from then
 * on a setter checks an index, changes one field, raises the event and writes everything back. The
 * tables kIndexSlots and kListSlots pair each saved key with its field, so saving, loading and
 * both JSON conversions walk the same entries. Lists are loaded before indices are judged, because
 * an index is checked against what is owned. Adding an item changes ownership alone; selecting it
 * takes a separate call.
 */
#include "game/core/progression/PlayerConfigurationSO.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/services/JsonUtility.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Resources.h"

namespace game {

ENGINE_STATIC_RESET(PlayerConfigurationSO::instance);

namespace {

using engine::Debug;
using engine::Format;
using engine::PlayerPrefs;

// The comma expression runs RegisterType for its effect during static initialisation and stores
// true. The name must match the one Instance passes to Load.
[[maybe_unused]] const bool kLoaderRegistered =
    (engine::Resources::RegisterType<PlayerConfigurationSO>("PlayerConfigurationSO"), true);

bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Inclusive at both ends. The lower bound differs by kind: -1 where "nothing" is a possible value,
// 0 where an item is required.
bool InRange(int index, int32_t lowest) { return index >= lowest && index <= PlayerConfigurationSO::kMaxIndex; }

// Inverse of ParseIntList: {0, 2, 5} becomes "0,2,5", and an empty list becomes empty text, which
// parses back to an empty list.
std::string JoinList(const std::vector<int32_t>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(list[i]);
    }
    return text;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Returns a view into the caller's text, so it must not outlive that text. Text made only of
// spaces comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Accepts the whole text or nothing: "12x", an empty piece and a number too large for int32_t all
// give false.
bool ParseInt(std::string_view text, int32_t& out) {
    // from_chars does not accept a leading plus, so one is removed by hand; a second one is
    // refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// One saved index: its key, the default a fresh install starts with, and what may be selected.
struct IndexSlot {
    // Also names the JSON member, once its first letter is in lower case.
    const char* key;
    int32_t PlayerConfigurationSO::*field;
    int32_t storedDefault;
    // Must agree with the bound used by the setter and by OwnedList; otherwise an index accepted
    // on selection could be replaced at the next load.
    int32_t lowest;
    std::vector<int32_t> PlayerConfigurationSO::*owned;
    // When true, -1 may be selected without being in the owned list. Crew has false here, so its
    // -1 has to be owned like an item.
    bool noneAlwaysAllowed;
};

// A fresh install has top module 0 fitted and the other module places empty. Each storedDefault is
// also covered by the default list of the same kind below, so a first load passes Selectable
// without a fallback.
const IndexSlot kIndexSlots[] = {
    {"ChassisIndex", &PlayerConfigurationSO::chassisIndex, 0, 0, &PlayerConfigurationSO::available_Chassis, false},
    {"CaptainIndex", &PlayerConfigurationSO::captainIndex, 0, 0, &PlayerConfigurationSO::available_Captain, false},
    {"CrewIndex", &PlayerConfigurationSO::crewIndex, -1, -1, &PlayerConfigurationSO::available_Crew, false},
    {"ModuleSideIndex", &PlayerConfigurationSO::moduleSideIndex, -1, -1, &PlayerConfigurationSO::available_Module_Side,
     true},
    {"ModuleTopIndex", &PlayerConfigurationSO::moduleTopIndex, 0, -1, &PlayerConfigurationSO::available_Module_Top,
     true},
    {"ModuleFrontIndex", &PlayerConfigurationSO::moduleFrontIndex, -1, -1,
     &PlayerConfigurationSO::available_Module_Front, true},
    {"ModuleBackIndex", &PlayerConfigurationSO::moduleBackIndex, -1, -1, &PlayerConfigurationSO::available_Module_Back,
     true},
};

// One saved owned list: its key and the text a fresh install starts with.
struct ListSlot {
    const char* key;
    std::vector<int32_t> PlayerConfigurationSO::*list;
    // Comma-separated, in the format ParseIntList reads. Crew needs "-1" here because its default
    // index is -1 and must be owned.
    const char* storedDefault;
};

// Keys start with a capital A, which the JSON functions rely on when they overwrite the first
// letter with 'a'.
const ListSlot kListSlots[] = {
    {"Available_Chassis", &PlayerConfigurationSO::available_Chassis, "0"},
    {"Available_Captain", &PlayerConfigurationSO::available_Captain, "0"},
    {"Available_Crew", &PlayerConfigurationSO::available_Crew, "-1"},
    {"Available_Module_Side", &PlayerConfigurationSO::available_Module_Side, "-1"},
    {"Available_Module_Top", &PlayerConfigurationSO::available_Module_Top, "0"},
    {"Available_Module_Front", &PlayerConfigurationSO::available_Module_Front, "-1"},
    {"Available_Module_Back", &PlayerConfigurationSO::available_Module_Back, "-1"},
};

// The range is tested first, so a captain index of -1 fails even if -1 is in the owned list. For
// the top module, -1 passes although its default list holds just 0.
bool Selectable(const PlayerConfigurationSO& store, const IndexSlot& slot, int32_t value) {
    if (!InRange(value, slot.lowest)) return false;
    return (slot.noneAlwaysAllowed && value == -1) || Contains(store.*slot.owned, value);
}

// What a stored index that cannot be selected falls back to: the fresh-install choice when it is
// allowed, else nothing (where nothing may be chosen), else the lowest owned item that may be selected.
int32_t FallbackIndex(const PlayerConfigurationSO& store, const IndexSlot& slot) {
    // Example for chassis: with {3, 1} owned, default 0 is not selectable and the loop picks 1.
    // For the top module with {2} owned, 0 fails as well and the result is -1, leaving the place
    // empty.
    if (Selectable(store, slot, slot.storedDefault)) return slot.storedDefault;
    if (slot.noneAlwaysAllowed) return -1;
    std::optional<int32_t> best;
    for (int32_t owned : store.*slot.owned)
        if (Selectable(store, slot, owned) && (!best || owned < *best)) best = owned;
    // With nothing selectable owned, the default is returned even though it is not owned, so the
    // field still gets a defined value.
    return best.value_or(slot.storedDefault);
}

}  // namespace

// Loads on first call and returns the same object afterwards. The shared pointer keeps ownership;
// callers get a plain pointer and must not delete it.
PlayerConfigurationSO* PlayerConfigurationSO::Instance() {
    if (!instance) {
        instance = engine::Resources::Load<PlayerConfigurationSO>("PlayerConfigurationSO");
        if (!instance) {
            // The asset's values are replaced by the stored loadout anyway, so a default one serves.
            Debug::LogWarning("PlayerConfigurationSO: no data object found; using a default one");
            instance = std::make_shared<PlayerConfigurationSO>();
        }
        // Runs after instance is set, so a handler of the event raised during loading can call
        // Instance again without starting a second load.
        instance->LoadFromPlayerPrefs();
    }
    return instance.get();
}

// Location matters only for modules; the other kinds ignore it. The result is false when the
// selection was refused and nothing changed.
bool PlayerConfigurationSO::SetSelectedItem(TypeModule typeModule, Location location, int index) {
    switch (typeModule) {
        case TypeModule::Chassis: return SetSelectedChassis(index);
        case TypeModule::Captain: return SetSelectedCaptain(index);
        case TypeModule::Crew: return SetSelectedCrew(index);
        case TypeModule::Module: return SetSelectedModule(location, index);
        default: Debug::LogWarning(Format("Неподдерживаемый TypeModule: {0}", typeModule)); return false;
    }
}

// Shared path of the chassis, captain and crew setters. The refusal text must contain {0} for the
// index. Selecting the current index again still raises the event and saves.
bool PlayerConfigurationSO::SelectOwned(std::vector<int32_t>& ownedList, int32_t& field, int index, int32_t lowest,
                                        std::string_view refusal) {
    // An index outside the range could only be stored changed, so it is refused rather than clamped.
    if (!InRange(index, lowest) || !Contains(ownedList, index)) {
        Debug::LogWarning(Format(refusal, index));
        return false;
    }
    field = index;
    // The field is already set, so handlers read the new value; saving afterwards also stores
    // whatever they changed in this object.
    OnConfigurationChanged.Invoke();
    SaveToPlayerPrefs();
    return true;
}

bool PlayerConfigurationSO::SetSelectedChassis(int index) {
    return SelectOwned(available_Chassis, chassisIndex, index, 0, "Шасси с индексом {0} не доступно для выбора!");
}

bool PlayerConfigurationSO::SetSelectedCaptain(int index) {
    return SelectOwned(available_Captain, captainIndex, index, 0, "Капитан с индексом {0} не доступен для выбора!");
}

bool PlayerConfigurationSO::SetSelectedCrew(int index) {
    return SelectOwned(available_Crew, crewIndex, index, -1, "Экипаж с индексом {0} не доступен для выбора!");
}

// Unlike the other setters, it accepts -1 without an ownership check, which empties the place. The
// three Side locations share one field, so choosing for Side_Left changes Side_Right too.
bool PlayerConfigurationSO::SetSelectedModule(Location location, int index) {
    switch (location) {
        case Location::None:
        case Location::Captain:
        case Location::Crew:
        case Location::Chassis: Debug::LogWarning(Format("Неверный Location для модуля: {0}", location)); return false;
        default: break;
    }
    // An unknown location has no list and is refused here for an index other than -1; with -1 it
    // gets as far as the default branch below, which returns before any event or save.
    if (index != -1 && (!InRange(index, -1) || !IsModuleAvailable(location, index))) {
        Debug::LogWarning(Format("Модуль с индексом {0} не доступен для Location: {1}", index, location));
        return false;
    }
    switch (location) {
        case Location::Top: moduleTopIndex = index; break;
        case Location::Front: moduleFrontIndex = index; break;
        case Location::Back: moduleBackIndex = index; break;
        case Location::Side:
        case Location::Side_Left:
        case Location::Side_Right: moduleSideIndex = index; break;
        default: return false;
    }
    OnConfigurationChanged.Invoke();
    SaveToPlayerPrefs();
    return true;
}

// The result -1 can mean nothing selected as well as an unsupported kind or location; just the
// unsupported kind is logged here.
int PlayerConfigurationSO::GetSelectedItem(TypeModule typeModule, Location location) const {
    switch (typeModule) {
        case TypeModule::Chassis: return chassisIndex;
        case TypeModule::Captain: return captainIndex;
        case TypeModule::Crew: return crewIndex;
        case TypeModule::Module: return GetSelectedModule(location);
        default: Debug::LogWarning(Format("Неподдерживаемый TypeModule: {0}", typeModule)); return -1;
    }
}

int PlayerConfigurationSO::GetSelectedModule(Location location) const {
    switch (location) {
        case Location::Top: return moduleTopIndex;
        case Location::Front: return moduleFrontIndex;
        case Location::Back: return moduleBackIndex;
        case Location::Side:
        case Location::Side_Left:
        case Location::Side_Right: return moduleSideIndex;
        default: return -1;
    }
}

// Tests ownership alone, not the range. An out-of-range entry kept from storage therefore reads as
// available here while the setters refuse it.
bool PlayerConfigurationSO::IsItemAvailable(TypeModule typeModule, Location location, int index) const {
    switch (typeModule) {
        case TypeModule::Chassis: return Contains(available_Chassis, index);
        case TypeModule::Captain: return Contains(available_Captain, index);
        case TypeModule::Crew: return Contains(available_Crew, index);
        case TypeModule::Module: return IsModuleAvailable(location, index);
        default: return false;
    }
}

bool PlayerConfigurationSO::IsModuleAvailable(Location location, int index) const {
    const auto* list = GetModuleListByLocation(location);
    return list && Contains(*list, index);
}

// Sets lowest in every case, even when it returns null for an unknown kind or a location without
// modules. The pointer refers to this object's own list.
const std::vector<int32_t>* PlayerConfigurationSO::OwnedList(TypeModule typeModule, Location location,
                                                             int32_t& lowest) const {
    lowest = typeModule == TypeModule::Chassis || typeModule == TypeModule::Captain ? 0 : -1;
    switch (typeModule) {
        case TypeModule::Chassis: return &available_Chassis;
        case TypeModule::Captain: return &available_Captain;
        case TypeModule::Crew: return &available_Crew;
        case TypeModule::Module: return GetModuleListByLocation(location);
        default: return nullptr;
    }
}

// Applies the same three tests as AddAvailableItem, but without logging or changing anything.
bool PlayerConfigurationSO::CanAddAvailableItem(TypeModule typeModule, Location location, int index) const {
    int32_t lowest = -1;
    const std::vector<int32_t>* list = OwnedList(typeModule, location, lowest);
    return list && InRange(index, lowest) && !Contains(*list, index);
}

bool PlayerConfigurationSO::AddAvailableItem(TypeModule typeModule, Location location, int index) {
    int32_t lowest = -1;
    // Casting away const is valid because this method is itself non-const. The pointer addresses
    // the vector member, not its elements, so it survives the push_back and sort below.
    auto* list = const_cast<std::vector<int32_t>*>(OwnedList(typeModule, location, lowest));
    if (!list) {
        if (typeModule != TypeModule::Module) Debug::LogWarning(Format("Неподдерживаемый TypeModule: {0}", typeModule));
        return false;
    }
    // An owned index that no selection can ever hold would be a purchase the player can never use.
    if (!InRange(index, lowest)) {
        Debug::LogWarning(Format("PlayerConfigurationSO: {0} index {1} is outside {2}..{3} and cannot be owned",
                                 typeModule, index, lowest, kMaxIndex));
        return false;
    }
    const bool added =
        typeModule == TypeModule::Module ? AddModuleItem(location, index) : AddToUniqueList(*list, index);
    // An item already owned ends here, with no write and no event.
    if (!added) return false;
    // Storage values are set before the event, so handlers find the new list there too.
    SaveAvailableItems();
    OnAvailableItemsChanged.Invoke(typeModule, *list);
    Debug::Log(Format("{0} с индексом {1} добавлен в доступные! Location: {2}", typeModule, index, location));
    return true;
}

bool PlayerConfigurationSO::AddModuleItem(Location location, int index) {
    auto* list = GetModuleListByLocation(location);
    return list && AddToUniqueList(*list, index);
}

// Keeps an already sorted list ascending: adding 2 to {0, 5} gives {0, 2, 5}. A duplicate leaves
// the list untouched and gives false.
bool PlayerConfigurationSO::AddToUniqueList(std::vector<int32_t>& list, int value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    std::sort(list.begin(), list.end());
    return true;
}

// Returns a copy, so editing the result does not change what is owned. An unknown kind or location
// gives an empty list, the same as owning nothing.
std::vector<int32_t> PlayerConfigurationSO::GetAvailableItems(TypeModule typeModule, Location location) const {
    switch (typeModule) {
        case TypeModule::Chassis: return available_Chassis;
        case TypeModule::Captain: return available_Captain;
        case TypeModule::Crew: return available_Crew;
        case TypeModule::Module: return GetAvailableModules(location);
        default: return {};
    }
}

std::vector<int32_t> PlayerConfigurationSO::GetAvailableModules(Location location) const {
    const auto* list = GetModuleListByLocation(location);
    return list ? *list : std::vector<int32_t>{};
}

std::vector<int32_t>* PlayerConfigurationSO::GetModuleListByLocation(Location location) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    return const_cast<std::vector<int32_t>*>(std::as_const(*this).GetModuleListByLocation(location));
}

const std::vector<int32_t>* PlayerConfigurationSO::GetModuleListByLocation(Location location) const {
    switch (location) {
        case Location::Top: return &available_Module_Top;
        case Location::Front: return &available_Module_Front;
        case Location::Back: return &available_Module_Back;
        case Location::Side:
        case Location::Side_Left:
        case Location::Side_Right: return &available_Module_Side;
        default: return nullptr;
    }
}

// Both sides are reported under Location::Side; there are no entries for Side_Left or Side_Right.
PlayerConfigurationSO::ModuleLists PlayerConfigurationSO::GetAllAvailableModules() const {
    return {{Location::Side, available_Module_Side},
            {Location::Top, available_Module_Top},
            {Location::Front, available_Module_Front},
            {Location::Back, available_Module_Back}};
}

PlayerConfigurationSO::Configuration PlayerConfigurationSO::GetCurrentConfiguration() const {
    return {{TypeModule::Chassis, {{Location::Chassis, chassisIndex}}},
            {TypeModule::Captain, {{Location::Captain, captainIndex}}},
            {TypeModule::Crew, {{Location::Crew, crewIndex}}},
            {TypeModule::Module,
             {{Location::Side, moduleSideIndex},
              {Location::Top, moduleTopIndex},
              {Location::Front, moduleFrontIndex},
              {Location::Back, moduleBackIndex}}}};
}

// Crew may be -1, so a player without crew still counts as complete, while chassis and captain
// need a real item.
bool PlayerConfigurationSO::IsBasicConfigurationComplete() const {
    return chassisIndex >= 0 && captainIndex >= 0 && crewIndex >= -1;
}

// Index 0 is a real module; a single -1 makes the result false.
bool PlayerConfigurationSO::AreAllModulesEquipped() const {
    return moduleSideIndex >= 0 && moduleTopIndex >= 0 && moduleFrontIndex >= 0 && moduleBackIndex >= 0;
}

// Writes the full loadout, not just the changed field, and calls Save once after all values are
// set.
void PlayerConfigurationSO::SaveToPlayerPrefs() {
    for (const IndexSlot& slot : kIndexSlots) PlayerPrefs::SetInt(slot.key, this->*slot.field);
    SaveAvailableItems();
    PlayerPrefs::Save();
}

void PlayerConfigurationSO::SaveAvailableItems() const {
    for (const ListSlot& slot : kListSlots) PlayerPrefs::SetString(slot.key, JoinList(this->*slot.list));
}

// Replaces every index and list with stored values, using the fresh-install defaults for missing
// keys. Corrected indices stay in memory until the next SaveToPlayerPrefs.
void PlayerConfigurationSO::LoadFromPlayerPrefs() {
    for (const IndexSlot& slot : kIndexSlots) this->*slot.field = PlayerPrefs::GetInt(slot.key, slot.storedDefault);
    // Must come before the check below, which compares each index with the owned lists.
    LoadAvailableItems();
    // A stored index the setters would refuse (damaged, or from an older save) must not be built from.
    for (const IndexSlot& slot : kIndexSlots) {
        const int32_t stored = this->*slot.field;
        if (Selectable(*this, slot, stored)) continue;
        const int32_t fallback = FallbackIndex(*this, slot);
        Debug::LogWarning(Format("PlayerConfigurationSO: stored \"{0}\" = {1} cannot be selected; using {2}", slot.key,
                                 stored, fallback));
        this->*slot.field = fallback;
    }
    // Raised once, after all corrections, so handlers do not see an index that is about to be
    // replaced.
    OnConfigurationChanged.Invoke();
}

void PlayerConfigurationSO::LoadAvailableItems() {
    // Every stored entry stays owned, even one no selection may hold: dropping it here would erase it
    // from the file at the next save.
    for (const ListSlot& slot : kListSlots)
        this->*slot.list = ParseIntList(PlayerPrefs::GetString(slot.key, slot.storedDefault), slot.key);
}

// Keeps order and duplicates. For "0, 2,x," it yields {0, 2}: the space is trimmed, "x" is dropped
// with a warning, and the empty piece after the last comma is skipped silently.
std::vector<int32_t> PlayerConfigurationSO::ParseIntList(std::string_view text, std::string_view key) {
    std::vector<int32_t> out;
    if (text.empty()) return out;
    size_t start = 0;
    // The comparison includes the end, so a trailing comma gives one last empty piece. Without a
    // comma left, end becomes the size and start moves past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = Trim(text.substr(start, end - start));
        int32_t value = 0;
        if (ParseInt(piece, value))
            out.push_back(value);
        else if (!piece.empty())
            Debug::LogWarning(
                Format("PlayerConfigurationSO: dropped \"{0}\" from \"{1}\": not an integer", piece, key));
        start = end + 1;
    }
    return out;
}

// Reads the selection and the lists as they stand, without the checks that LoadFromPlayerPrefs
// applies. Anything but a JSON object throws before a field is touched.
void from_json(const nlohmann::json& json, PlayerConfigurationSO& configuration) {
    if (!json.is_object()) throw std::invalid_argument("PlayerConfigurationSO is not a JSON object");
    for (const IndexSlot& slot : kIndexSlots) {
        std::string member = slot.key;
        // "ChassisIndex" becomes "chassisIndex". The cast to unsigned char is needed because
        // tolower is undefined for negative values other than EOF.
        member[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(member[0])));
        engine::JsonUtility::Read(json, member, configuration.*slot.field);
    }
    for (const ListSlot& slot : kListSlots) {
        std::string member = slot.key;
        member[0] = 'a';
        engine::JsonUtility::Read(json, member, configuration.*slot.list);
    }
}

// Mirrors from_json and must build member names the same way, or written data would not be found
// on reading.
void to_json(nlohmann::json& json, const PlayerConfigurationSO& configuration) {
    json = nlohmann::json::object();
    for (const IndexSlot& slot : kIndexSlots) {
        std::string member = slot.key;
        member[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(member[0])));
        json[member] = configuration.*slot.field;
    }
    for (const ListSlot& slot : kListSlots) {
        std::string member = slot.key;
        // "Available_Crew" becomes "available_Crew"; the rest of the key keeps its capitals.
        member[0] = 'a';
        json[member] = configuration.*slot.list;
    }
}

}  // namespace game
