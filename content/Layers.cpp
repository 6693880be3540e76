#include "content/Layers.h"

#include "engine/physics/Physics.h"

namespace content {

void ApplyLayerMatrix() {
    // The player castle's target box is for the enemies' scans and blasts only: the castle's drive
    // sphere, hit box and zones already make every contact it needs, and a further collider would
    // enter every zone a second time.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(kPlayerLayer, layer);
    // The player castle's mines never meet its drive sphere, hit box or zones.
    for (int own : {kGroundLayer, kTriggerLayer}) engine::Physics::IgnoreLayerCollision(kPlayerShotLayer, own);
    // Quest zones count only the player castle's drive sphere, never an enemy castle driving through.
    engine::Physics::IgnoreLayerCollision(kQuestLayer, kEnemyCastleLayer);
    // The enemy castles' mines never meet their target boxes (on the creatures' layer) or solid parts.
    for (int own : {kEnemyLayer, kEnemyCastleLayer}) engine::Physics::IgnoreLayerCollision(kEnemyShotLayer, own);
}

}  // namespace content
