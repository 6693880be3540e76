#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/core/PendingSteps.h"
#include "game/core/pool/PoolableType.h"
#include "game/core/pool/PooledBehaviour.h"

namespace engine {
class AudioClip;
class DestinationSetter;
class PathAgent;
class PathAgentBase;
class Transform;
}  // namespace engine

namespace game {

class PlayerCastle;

// What every unit of the world shares: an entity handed out by the pools, walking with a path agent
// toward whatever its destination setter follows, driven only by real-time timers that die with the
// use that started them, held by the global pause and sinking into the ground when it dies.
class UnitBase : public PooledBehaviour<PoolableType::Gold, BasicEntity> {
public:
    // Where the agent walks: the setter follows a transform the unit moves or swaps.
    engine::Ref<engine::DestinationSetter> aiDestinationSetter;
    // The unit's path-follower agent.
    engine::Ref<engine::PathAgent> AI;
    // The agent's can-move flag as it was when the pause began (or as a state set it meanwhile).
    bool lastState = false;

    // The player castle's current chassis: the one opponent of every unit; null without a castle.
    static engine::Transform* Target();
    // Straight-line distance to the target; infinite without one.
    float DistanceToTarget() const;

    // Pause handler: holds the agent, and gives it back as it was (or as states asked meanwhile).
    virtual void Pause(bool paused);
    // Player-death handler; the kinds that listen say what they do.
    virtual void PlayerDead(bool dead) { (void)dead; }
    // Castle level-up handler; does nothing unless a kind says otherwise.
    virtual void PlayerCastleLevelUp(PlayerCastle* castle) { (void)castle; }

    // Alive, uneaten, at full lives, switched on, its agent free to walk.
    void OnSpawn() override;
    // Gives it back to its pool; a template that never named its kind, or a scene without pools,
    // gives nothing back.
    void OnDespawn() override;

    // True while the pause holds the agent.
    bool HeldByPause() const { return pauseHeld; }

protected:
    void Start() override;
    void OnDestroy() override;
    // Eaten: switched off at once; otherwise it sinks 1 unit over 0.4 s after 1.5 s and then switches off.
    void OnDeathCompleted() override;

    // One call after delay seconds of real time; it dies with this use of the unit.
    engine::TweenHandle After(float delay, std::function<void()> fn);
    // A call every period seconds of real time until killed; it dies with this use of the unit.
    engine::TweenHandle Every(float period, std::function<void()> fn);
    // Frees or holds an agent (stopped and unable to move); while the pause holds the unit, the
    // wish is kept in saved and applied when the pause ends.
    void SetAgentMoving(engine::PathAgentBase* agent, bool moving, bool& saved);
    // The same for the unit's own agent.
    void SetAgentMoving(bool moving);
    // Kills the unit's own timers; called on death completion and when switched off.
    virtual void KillUnitTimers();
    // Plays a one-shot through the sound manager; a missing clip or manager is skipped.
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // The shared steps of being eaten: out of reach, held where the zone puts it, the sound played,
    // and gone once the zone is done with it.
    void Absorbed(const std::shared_ptr<engine::AudioClip>& sound);
    // Once eaten: switches the unit off as soon as nothing the absorbing zone started on it runs
    // any more, so a unit that pays by coins does not stay in the scene shrunk to nothing.
    void LeaveWhenAbsorbed();
    // Whether this kind follows the player-dead flag.
    virtual bool ListensToPlayerDeath() const { return true; }

private:
    void StartSink(float bottom);

    PendingSteps steps;
    bool pauseHeld = false;
    bool subscribed = false;
};

}  // namespace game
