#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/units/FleeCycleUnit.h"
#include "game/units/enemyai/AlienState.h"

namespace engine {
class AudioClip;
class TailAnimator;
class Transform;
}  // namespace engine

namespace game {

class GroupAlienController;

// The tentacled alien of the alien packs: the flee cycle, plus a pack attack in which it chases the
// player castle, grabs it with its tentacles within 12 and strikes it for 10 within 4; under the top
// laser it flees and sheds tentacles in step with its lost lives, and regrows both afterwards.
class AlienEnemyAI : public FleeCycleUnit<AlienState> {
public:
    // Played when eaten, if set.
    std::shared_ptr<engine::AudioClip> _soundEat;
    // The tentacles, each on its own scene object.
    std::vector<engine::Ref<engine::TailAnimator>> TailAnimators;
    // Lives regained per second while regrowing.
    float recoverySpeed = 1.0f;
    // Where shed tentacles fall.
    engine::Ref<engine::Transform> target_2;
    // The alien joins its pack's attacks.
    bool attackingMob = false;
    // Tentacle i is shed.
    std::vector<bool> activTail;
    // Each tentacle's local pose on the first frame.
    std::vector<engine::Vector3> starPos;
    std::vector<engine::Quaternion> starRot;
    std::vector<engine::Vector3> starScale;
    // The tentacles' own parent, from the first frame.
    engine::Ref<engine::Transform> parent;
    // The attack timer.
    engine::TweenHandle attackTween;
    // The pack's attack flag as last received.
    bool attackPlayer = false;
    // The 10 s attack repeat.
    engine::TweenHandle repeatAttack;
    // Game time the walk home began; the walk is given up 5 s later.
    float lastPositionChangeTime = 0.0f;
    // The running shed or regrowth process.
    engine::TweenHandle laser_Tween;

    // Pack hook: true starts an attack (and repeats it every 10 s), false stops the repeats.
    void Attack(bool on);
    // The laser locked on: flee (unless attacking) and shed tentacles as lives fall.
    void StartDamage() override;
    // The laser let go: regrow lives and tentacles, or put the tentacles away when dead.
    void StopDamage() override;
    // Every tentacle's reach target becomes the matching attack point of the player castle's body.
    void Grab();
    // Attacks at once, making its own home and move points where it stands when it has none.
    void AttackRover();
    // The pack that placed it, while it holds its slot.
    GroupAlienController* Pack() const;
    // The number of tentacles still attached.
    int AttachedTentacles() const;

    void Death() override;
    void OnSpawn() override;

protected:
    std::shared_ptr<engine::AudioClip> EatSound() const override { return _soundEat; }
    void Start() override;
    void OnDestroy() override;
    void StartDeadState() override;
    void StartOwnState(AlienState state) override;
    void OnEntered(AlienState state) override;
    void OnExited(AlienState state) override;
    float WalkHomePeriod() const override { return 0.3f; }
    bool ReachedHome() const override;
    void OnDespawned() override;
    void OnBound(RefillingGroup* group) override;
    void OnEaten() override;

private:
    struct Tentacle {
        float spring = 0.0f;
        float curl = 0.0f;
        float slither = 0.0f;
        engine::TweenHandle move;
        engine::TweenHandle shrink;
        engine::TweenHandle blend;
    };

    void AttackTick();
    void Release();
    void StopAttack();
    void Unsubscribe();
    int TentaclesToKeep() const;
    void ShedStep();
    void RegrowStep();
    void Shed(size_t i);
    // A shed tentacle's own tail settings come back once it has shrunk away.
    void RestoreTail(size_t i);
    // Back on the alien at its recorded pose; grows back when animated, else at once.
    void Reattach(size_t i, bool animated);
    void PutTentaclesAway();
    engine::Transform* TentacleTransform(size_t i) const;

    std::vector<Tentacle> tentacles;
    std::vector<engine::Ref<engine::Transform>> savedReach;
    std::vector<float> savedSlither;
    bool grabbed = false;
    bool recorded = false;
    engine::Ref<GroupAlienController> pack;
};

}  // namespace game
