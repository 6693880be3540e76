/*
 * Keeps a castle fastened while the player is far and lets it flee behind a path agent once the
 * player is inside the alarm distance. Update settles or releases the chassis first, then checks
 * distances, then turns the result into input, so a change of IsStop reaches the throttle in the
 * same frame. isRun says an escape is under way and IsStop says the chassis stands; both can be
 * true at once. Beside this a repeating leash step keeps the agent near the chassis.
 */
#include "game/castle/enemy/EnemyCastle_House.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgentBase.h"
#include "engine/physics/Rigidbody.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/core/PlayerCastle.h"

namespace game {

namespace {
constexpr float kPullBack = 5.0f;
constexpr float kStopNear = 2.0f;
// Compared with the squared speed, which saves a square root; 0.3 is about 0.55 units per second.
constexpr float kStillSpeedSquared = 0.3f;
constexpr float kRunCheckDelay = 2.0f;
constexpr float kDeactivateDelay = 2.0f;
constexpr float kHeadOn = 0.7f;
}  // namespace

void EnemyCastle_House::Start() {
    CastleBase::Start();
    // Has to come before Teleport, which can pull nothing until ai is set.
    FindAgent();
    if (engine::DestinationSetter* setter = aiDestinationSetter.Get()) setter->target = targetPoint;
    Teleport();
    curentMinDistance = minDistance[0];
    // OnDestroy removes this same pair, so the event does not go on calling a destroyed house.
    PlayerCastle::OnCastleLevelUp.Add(this, &EnemyCastle_House::PlayerCastleLeLevelUp);
}

void EnemyCastle_House::OnDestroy() {
    PlayerCastle::OnCastleLevelUp.Remove(this, &EnemyCastle_House::PlayerCastleLeLevelUp);
    steps.KillAll();
    Cleanup();
}

// Level 2 gives 40. Level 7 is clamped to index 3 and gives 55, and a negative level gives 15, so
// the index stays inside the array.
float EnemyCastle_House::AlarmDistance(int level) const {
    return minDistance[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(minDistance.size()) - 1))];
}

void EnemyCastle_House::PlayerCastleLeLevelUp(PlayerCastle* player) {
    if (player) curentMinDistance = AlarmDistance(player->CastleLevel());
}

// Books itself again after each pull, so the one call in Start keeps the leash going; another call
// from outside would begin a second chain. An agent 12 away ends up 7 away, one 8 away is left
// alone.
void EnemyCastle_House::Teleport() {
    PullAgentBack(kPullBack);
    steps.After(this, kLeashPeriod, [this] { Teleport(); });
}

void EnemyCastle_House::Settle() {
    isFasten = true;
    ChassisBase* chassis = currentChassis.Get();
    if (chassis) chassis->Fasten(true);
    if (engine::PathAgentBase* agent = ai.Get()) {
        // Parked on the chassis, the agent begins its next run from the house and not from
        // wherever it had got to.
        if (chassis) agent->Teleport(chassis->transform()->position(), true);
        agent->isStopped = true;
    }
}

void EnemyCastle_House::Update() {
    if (isDead || !isMovementEnabled || IsPause) return;
    ChassisBase* chassis = currentChassis.Get();
    if (!PlayerChassis()) {
        if (!isFasten) Settle();
        IsStop = true;
        return;
    }
    // A house told to stand is fastened only once it has slowed down; without a rigidbody its
    // speed counts as zero and it is fastened at once.
    if (IsStop) {
        const engine::Rigidbody* body = chassis ? chassis->Rigidbody() : nullptr;
        const float speed2 = body ? engine::SqrMagnitude(body->velocity()) : 0.0f;
        if (!isFasten && speed2 < kStillSpeedSquared) Settle();
    } else if (isFasten) {
        if (chassis) chassis->Fasten(false);
        isFasten = false;
    }
    CheckingDistance();
    CalculateAIInput();
    CastleBase::Update();
}

bool EnemyCastle_House::RunEnded() const {
    const engine::PathAgentBase* agent = ai.Get();
    // A run is not called ended while its route is still being worked out.
    if (!agent || agent->pathPending()) return false;
    if (agent->remainingDistance() <= 0.0f || agent->reachedEndOfPath()) return true;
    // A route that could not be found leaves the distance endless; the run is over all the same.
    return !agent->hasPath() && !agent->lastError().empty();
}

void EnemyCastle_House::CheckingDistance() {
    if (isRun && RunEnded()) isRun = false;
    const float now = engine::Time::time();
    if (now < dalay) return;
    engine::GameObject* player = PlayerChassis();
    ChassisBase* chassis = currentChassis.Get();
    // Leaves dalay as it was, so the check is tried again on the next frame.
    if (!player || !chassis) return;
    const engine::Vector3 here = chassis->transform()->position();
    const float d = engine::Distance(player->transform()->position(), here);
    engine::PathAgentBase* agent = ai.Get();
    // With the starting figures a run begins at 15 but is renewed up to 50, so a player who keeps
    // up moves the goal onwards.
    if (!isRun && d <= curentMinDistance) {
        DefiningEscapePoint();
        isRun = true;
        IsStop = false;
        if (agent) agent->isStopped = false;
    } else if (isRun && d <= runDistance) {
        DefiningEscapePoint();
        IsStop = false;
        if (agent) agent->isStopped = false;
    }
    // Judged after the branches above, so it has the last word: an agent still within 2 of the
    // chassis leaves the house standing until a later check, even when a run has just begun.
    if (!IsStop && agent && engine::Distance(agent->transform()->position(), here) < kStopNear) IsStop = true;
    dalay = now + (isRun ? kRunCheckDelay : checkingDistanceDalay);
}

void EnemyCastle_House::DefiningEscapePoint() {
    engine::GameObject* player = PlayerChassis();
    ChassisBase* chassis = currentChassis.Get();
    engine::Transform* point = targetPoint.Get();
    if (!player || !chassis || !point) return;
    const engine::Rigidbody* playerBody = PlayerCastle::Instance->Rigidbody();
    const engine::Vector3 velocity = playerBody ? playerBody->velocity() : engine::Vector3(0.0f);
    // A standing player gives a zero direction instead of a division by zero; the escape point
    // then starts from the house's own position.
    engine::Vector3 v = engine::Magnitude(velocity) > 0.0f ? engine::Normalize(velocity) : engine::Vector3(0.0f);
    const engine::Vector3 here = chassis->transform()->position();
    const engine::Vector3 r = here - player->transform()->position();
    if (std::abs(engine::Dot(r, v)) > kHeadOn) {
        // s is level and square to the travel, and the sign of its dot with r picks the side the
        // house is already on, so it need not cross the player's path. With a runDistance of 50
        // the factor puts the point 10 to 25 aside.
        const engine::Vector3 s = engine::Normalize(engine::Cross(v, engine::Vec3Up));
        v = engine::Dot(r, s) > 0.0f ? s * engine::Random::Range(0.2f, 0.5f) : s * engine::Random::Range(-0.5f, -0.2f);
    }
    engine::Vector3 escape = here + v * runDistance;
    // An escape point off the navmesh would leave the agent without a route: the nearest mesh point
    // instead, or the house's own place when there is none.
    if (const engine::NavMeshSystem* nav = engine::NavMeshSystem::Get()) {
        engine::NavMeshHit hit;
        escape = nav->navMesh().SamplePosition(escape, runDistance, hit) ? hit.position : here;
    }
    point->SetPosition(escape);
}

void EnemyCastle_House::CalculateAIInput() {
    if (!IsStop) {
        SteerAfterAgent();
        return;
    }
    if (ChassisBase* chassis = currentChassis.Get()) chassis->Input(0.0f, 0.0f);
}

void EnemyCastle_House::OnEat() { OnDeath(basicEntity.Get()); }

void EnemyCastle_House::OnDeath(game::BasicEntity*) {
    if (isDead) return;
    engine::GameObject* self = gameObject();
    // Captures the game object and not the castle, and leaves 2 seconds for the death effects
    // before the object goes inactive.
    steps.After(self, kDeactivateDelay, [self] { self->SetActive(false); });
    if (engine::PathAgentBase* agent = ai.Get()) agent->isStopped = true;
    // Set before the event, so a handler that leads back here returns at the guard; it also ends
    // the driving in Update.
    isDead = true;
    OnCastleDeath.Invoke(this);
    PlayDeathEffects();
}

}  // namespace game
