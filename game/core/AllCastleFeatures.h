#pragma once
#include <memory>
#include <vector>

namespace game {

class ArtifactData;
class CaptainDataBase;
class CastleBodyDate;
class ChassisData;
class ModuleData;

// The catalogue of everything a castle can be built from; the loadout's indices point into its lists.
class AllCastleFeatures {
public:
    // The body record; there is a single body line.
    std::shared_ptr<CastleBodyDate> body_AllData;
    // Chassis records, indexed by the loadout's chassis index.
    std::vector<std::shared_ptr<ChassisData>> chassis_AllData;
    // Captain records, indexed by the loadout's captain index.
    std::vector<std::shared_ptr<CaptainDataBase>> captain_AllData;
    // Crew records, indexed by the loadout's crew index.
    std::vector<std::shared_ptr<ModuleData>> crew_AllData;
    // Every module (the builder offers these).
    std::vector<std::shared_ptr<ModuleData>> module_AllData;
    // Every artifact.
    std::vector<std::shared_ptr<ArtifactData>> artifact_AllData;
    // Side-mount modules, indexed by the loadout's side index.
    std::vector<std::shared_ptr<ModuleData>> module_All_Side;
    // Top-mount modules.
    std::vector<std::shared_ptr<ModuleData>> module_All_Top;
    // Front-mount modules.
    std::vector<std::shared_ptr<ModuleData>> module_All_Front;
    // Back-mount modules.
    std::vector<std::shared_ptr<ModuleData>> module_All_Back;
};

}  // namespace game
