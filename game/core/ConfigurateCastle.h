#pragma once
#include <memory>
#include <vector>

namespace game {

class ArtifactData;
class CaptainDataBase;
class CastleBodyDate;
class ChassisData;
class ModuleData;

// The parts one castle is assembled from. Created by code (an enemy spawner hands a copy of one
// record to every castle it builds); the castle edits the two lists as parts come and go, so the
// record always lists what is fitted. An absent list is an empty one.
class ConfigurateCastle {
public:
    // Body line; its per-level body templates are chosen by castle level.
    std::shared_ptr<CastleBodyDate> bodyData;
    // Chassis line; its per-level chassis templates are chosen by castle level.
    std::shared_ptr<ChassisData> chassisData;
    // Chosen captain; null for none.
    std::shared_ptr<CaptainDataBase> captainData;
    // Chosen crew; null for none.
    std::shared_ptr<ModuleData> crewData;
    // Fitted modules in fitting order.
    std::vector<std::shared_ptr<ModuleData>> moduleData;
    // Fitted artifacts in fitting order.
    std::vector<std::shared_ptr<ArtifactData>> artifactsData;
    // Extra speed handed to the chassis; a positive value also shows the body's speed visuals.
    float Dop_Speed = 0.0f;
    // Extra health handed to the chassis; a positive value also shows the body's armour visuals.
    float Dop_Armor = 0.0f;
};

}  // namespace game
