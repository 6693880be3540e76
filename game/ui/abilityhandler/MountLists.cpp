/*
 * Maps a mount to its catalogue list and writes an item's details into optional widgets.
 */
#include "game/ui/abilityhandler/MountLists.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/captain/CaptainDataBase.h"
#include "game/core/AllCastleFeatures.h"

namespace game {

const std::vector<std::shared_ptr<ModuleData>>& MountList(const AllCastleFeatures& catalogue, Location location) {
    // Static because a reference is returned: the empty list must outlive the call.
    static const std::vector<std::shared_ptr<ModuleData>> kNone;
    // Side_Left and Side_Right become Side first, so both reach the side list; Captain and Chassis
    // fall to the empty default.
    switch (MountOf(location)) {
        case Location::Crew: return catalogue.crew_AllData;
        case Location::Top: return catalogue.module_All_Top;
        case Location::Front: return catalogue.module_All_Front;
        case Location::Back: return catalogue.module_All_Back;
        case Location::Side: return catalogue.module_All_Side;
        default: return kNone;
    }
}

Location MountOf(Location location) {
    return location == Location::Side_Left || location == Location::Side_Right ? Location::Side : location;
}

void ShowItemInformation(const ScriptableData& item, engine::Image* icon, engine::Text* name, engine::Text* title,
                         engine::Text* ability) {
    if (icon) {
        icon->sprite = item.icon;
        icon->gameObject()->SetActive(true);
    }
    if (name) name->text = item.nameData;
    if (title) title->text = item.description;
    const auto* captain = dynamic_cast<const CaptainDataBase*>(&item);
    // Needs both the captain type tag and a successful cast, as AbilityDescription is called on
    // the derived class; otherwise the empty text clears what the previous item left.
    if (ability) ability->text = item.typeModule == TypeModule::Captain && captain ? captain->AbilityDescription() : "";
}

}  // namespace game
