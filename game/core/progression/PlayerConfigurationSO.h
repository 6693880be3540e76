#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "game/core/Location.h"
#include "game/core/TypeModule.h"

namespace game {

// The player's loadout: the selected chassis, captain, crew and module per mount, and the owned
// items of each kind, as indices into the catalogue lists. Kept in the preference store; a
// selection is written and flushed at once, an unlock is written without a flush.
class PlayerConfigurationSO {
public:
    // Highest index a selection may hold.
    static constexpr int32_t kMaxIndex = 40;

    // Owned module lists by mount, in the order Side, Top, Front, Back.
    using ModuleLists = std::vector<std::pair<Location, std::vector<int32_t>>>;
    // Selected indices by kind, each by location, in the order Chassis, Captain, Crew, Module.
    using Configuration = std::vector<std::pair<TypeModule, std::vector<std::pair<Location, int32_t>>>>;

    // The shared instance behind Instance().
    inline static std::shared_ptr<PlayerConfigurationSO> instance;

    // Selected chassis.
    int32_t chassisIndex = 0;
    // Selected captain.
    int32_t captainIndex = 0;
    // Selected crew; -1 for none.
    int32_t crewIndex = -1;
    // Selected side module (shared by Side, Side_Left and Side_Right); -1 for none.
    int32_t moduleSideIndex = -1;
    // Selected top module; -1 for none.
    int32_t moduleTopIndex = -1;
    // Selected front module; -1 for none.
    int32_t moduleFrontIndex = -1;
    // Selected back module; -1 for none.
    int32_t moduleBackIndex = -1;
    // Owned chassis.
    std::vector<int32_t> available_Chassis{0};
    // Owned captains.
    std::vector<int32_t> available_Captain{0};
    // Owned crews; -1 makes "no crew" selectable.
    std::vector<int32_t> available_Crew{-1};
    // Owned side modules.
    std::vector<int32_t> available_Module_Side{-1};
    // Owned top modules.
    std::vector<int32_t> available_Module_Top{-1};
    // Owned front modules.
    std::vector<int32_t> available_Module_Front{-1};
    // Owned back modules.
    std::vector<int32_t> available_Module_Back{-1};

    // Raised when a selection changes or the store is loaded.
    engine::Event<> OnConfigurationChanged;
    // Raised after an unlock with the item's kind and the sorted list it went into.
    engine::Event<TypeModule, const std::vector<int32_t>&> OnAvailableItemsChanged;

    // The shared loadout: on first use the data object "PlayerConfigurationSO", filled from the
    // preference store. Never null: without the data object a default one is used.
    static PlayerConfigurationSO* Instance();

    // Selected chassis.
    int SelectedChassisIndex() const { return chassisIndex; }
    // Selected captain.
    int SelectedCaptainIndex() const { return captainIndex; }
    // Selected crew; -1 for none.
    int SelectedCrewIndex() const { return crewIndex; }
    // Selected side module; -1 for none.
    int SelectedModuleSideIndex() const { return moduleSideIndex; }
    // Selected top module; -1 for none.
    int SelectedModuleTopIndex() const { return moduleTopIndex; }
    // Selected front module; -1 for none.
    int SelectedModuleFrontIndex() const { return moduleFrontIndex; }
    // Selected back module; -1 for none.
    int SelectedModuleBackIndex() const { return moduleBackIndex; }

    // Selects an owned item of a kind (modules: at the location); false, with a warning, when refused.
    bool SetSelectedItem(TypeModule typeModule, Location location, int index);
    // Selects an owned chassis; false when it is not owned or outside 0..40.
    bool SetSelectedChassis(int index);
    // Selects an owned captain; false when it is not owned or outside 0..40.
    bool SetSelectedCaptain(int index);
    // Selects an owned crew, or none with -1 while -1 is owned; false otherwise.
    bool SetSelectedCrew(int index);
    // Selects an owned module at a mount, or none with -1; false otherwise.
    bool SetSelectedModule(Location location, int index);

    // The selected index of a kind (modules: of the mount); -1 for no mount or an unhandled kind.
    int GetSelectedItem(TypeModule typeModule, Location location) const;
    // The selected module of the mount; -1 for a location that is no mount.
    int GetSelectedModule(Location location) const;
    // True when the index is owned for the kind (modules: at the mount).
    bool IsItemAvailable(TypeModule typeModule, Location location, int index) const;
    // True when the index is owned at the mount; false for a location that is no mount.
    bool IsModuleAvailable(Location location, int index) const;
    // True when AddAvailableItem would unlock it: not owned yet, selectable and of a kind here.
    // A shop asks first, so money is only taken for an item the store will keep.
    bool CanAddAvailableItem(TypeModule typeModule, Location location, int index) const;
    // Unlocks an item; false when it is owned already, outside the selectable range or of no kind here.
    bool AddAvailableItem(TypeModule typeModule, Location location, int index);
    // A copy of the owned list of the kind (modules: of the mount); empty for other kinds.
    std::vector<int32_t> GetAvailableItems(TypeModule typeModule, Location location) const;
    // A copy of the owned list of the mount; empty for a location that is no mount.
    std::vector<int32_t> GetAvailableModules(Location location) const;
    // The live owned list of the mount; null for a location that is no mount.
    std::vector<int32_t>* GetModuleListByLocation(Location location);
    // The live owned list of the mount; null for a location that is no mount.
    const std::vector<int32_t>* GetModuleListByLocation(Location location) const;
    // Copies of the four owned module lists under Side, Top, Front, Back.
    ModuleLists GetAllAvailableModules() const;
    // Every selected index, by kind and location.
    Configuration GetCurrentConfiguration() const;
    // True when chassis and captain are selected and the crew index is valid.
    bool IsBasicConfigurationComplete() const;
    // True when every mount has a module selected.
    bool AreAllModulesEquipped() const;

    // Writes the seven indices and the seven lists, then flushes the preference store.
    void SaveToPlayerPrefs();
    // Writes the seven lists without a flush.
    void SaveAvailableItems() const;
    // Reads everything back (validating it), then raises OnConfigurationChanged.
    void LoadFromPlayerPrefs();
    // Reads the seven lists back, dropping entries that do not parse or cannot be selected.
    void LoadAvailableItems();

private:
    // The owned list of a kind (modules: of the mount) and the lowest index it may hold; null for none.
    const std::vector<int32_t>* OwnedList(TypeModule typeModule, Location location, int32_t& lowest) const;
    bool SelectOwned(std::vector<int32_t>& ownedList, int32_t& field, int index, int32_t lowest,
                     std::string_view refusal);
    bool AddModuleItem(Location location, int index);
    static bool AddToUniqueList(std::vector<int32_t>& list, int value);
    static std::vector<int32_t> ParseIntList(std::string_view text, std::string_view key);
};

// Reads the asset's fields (indices and lists); a missing member keeps its value.
void from_json(const nlohmann::json& json, PlayerConfigurationSO& configuration);
// Writes the asset's fields.
void to_json(nlohmann::json& json, const PlayerConfigurationSO& configuration);

}  // namespace game
