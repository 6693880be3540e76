/*
 * Moves a marker horizontally toward a midpoint recomputed each frame from the castle's current
 * position, while a circle around its placed position limits how far it gets. Start puts it on the
 * rim at once, Update drifts it from there, and disabling puts it back.
 */
#include "game/castle/guidance/CheckPointMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {

engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void CheckPointMovement::Awake() {
    // Known from creation, so a neighbour reading it on its own first frame gets the placed position
    // whichever of the two starts first.
    startingPosition = transform()->position();
}

void CheckPointMovement::Start() {
    if (engine::Transform* next = nextCheckPoint.Get()) {
        // The neighbour's own Start may already have moved it, so its recorded position is
        // preferred to its current one.
        const CheckPointMovement* marker = next->gameObject()->GetComponent<CheckPointMovement>();
        nextCheckPointStartPosition = marker ? marker->GetStartPosition() : next->position();
    }
    startingPosition = transform()->position();
    if (!nextCheckPoint || !ComputeMidpoint()) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 direction = Flat(engine::Normalize(midpoint - here));
    // Placed at x 0 with radius 1 and a midpoint at x 15, the marker begins at x 1.
    transform()->SetPosition(CirclePoint(here + direction));
}

void CheckPointMovement::Update() {
    if (!nextCheckPoint || !ComputeMidpoint()) return;
    const engine::Vector3 here = transform()->position();
    // Flattened after normalizing, so a height difference slows the drift: an offset of (3, 4, 0)
    // leaves 0.6 along x, not 1.
    const engine::Vector3 direction = Flat(engine::Normalize(midpoint - here));
    const engine::Vector3 target = here + direction * moveSpeed * engine::Time::deltaTime();
    // A step past the radius is pulled back to the rim, letting the marker slide around it as the
    // castle moves.
    transform()->SetPosition(engine::Distance(target, startingPosition) <= radius ? target : CirclePoint(target));
}

void CheckPointMovement::OnDisable() { transform()->SetPosition(startingPosition); }

bool CheckPointMovement::ComputeMidpoint() {
    const PlayerCastle* castle = PlayerCastle::Instance;
    const engine::GameObject* chassis = castle ? castle->Chassis() : nullptr;
    if (!chassis) return false;
    midpoint = (chassis->transform()->position() + nextCheckPointStartPosition) * 0.5f;
    return true;
}

engine::Vector3 CheckPointMovement::CirclePoint(const engine::Vector3& target) const {
    const engine::Vector3 out = engine::Normalize(Flat(target - startingPosition));
    return startingPosition + out * radius;
}

}  // namespace game
