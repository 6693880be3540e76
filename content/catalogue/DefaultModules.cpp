/*
 * Fills the catalogue with the default crews and mount modules by calling their record functions
 * and sorting the results into the list for each mount.
 */
#include "content/catalogue/DefaultModules.h"

#include <memory>

#include "content/catalogue/CrewModules.h"
#include "content/catalogue/WeaponModules.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"

namespace content {

void AddDefaultModules(game::AllCastleFeatures& catalogue) {
    // The archers come first: the crew a fresh loadout starts with.
    catalogue.crew_AllData.push_back(CrewArchersRecord());
    catalogue.crew_AllData.push_back(CrewCarpentersRecord());
    catalogue.crew_AllData.push_back(CrewMarchantsRecord());
    // Each record is made once and kept in a variable, so the mount list and module_AllData share
    // the same object. Calling the record function again for the second list would give two
    // separate records.
    const auto sideRecord = SideCannonsRecord();
    const auto topRecord = TopLaserRecord();
    const auto mortarRecord = TopMortarRecord();
    const auto frontRecord = FrontRamRecord();
    const auto backRecord = BackMineRecord();
    catalogue.module_All_Side.push_back(sideRecord);
    catalogue.module_All_Top.push_back(topRecord);
    catalogue.module_All_Top.push_back(mortarRecord);
    catalogue.module_All_Front.push_back(frontRecord);
    catalogue.module_All_Back.push_back(backRecord);
    for (const auto& record : {sideRecord, topRecord, mortarRecord, frontRecord, backRecord})
        catalogue.module_AllData.push_back(record);
}

}  // namespace content
