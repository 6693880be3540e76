#include "game/ui/abilityhandler/MountLists.h"

#include "game/core/AllCastleFeatures.h"

namespace game {

const std::vector<std::shared_ptr<ModuleData>>& MountList(const AllCastleFeatures& catalogue, Location location) {
    static const std::vector<std::shared_ptr<ModuleData>> kNone;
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

}  // namespace game
