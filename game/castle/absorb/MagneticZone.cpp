#include "game/castle/absorb/MagneticZone.h"

#include "game/castle/entity/BasicEntity.h"

namespace game {

void MagneticZone::Init(BasicEntity* entity) { basicEntity = entity; }

void MagneticZone::AddExtraResource(ResourceType, int) {}

}  // namespace game
