#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/nav/VersionedBehaviour.h"

namespace engine {
class Animator;
class PathAgentBase;
class Transform;
}  // namespace engine

namespace game {

// Sits beside a unit's path agent and turns its motion into the animator's "NormalizedSpeed" and two
// edge events: ItsMoving when the unit starts to move, StopMove when it comes to rest.
class UpdateAI : public engine::VersionedBehaviour {
public:
    // Raised when the unit starts to move.
    engine::Event<> ItsMoving;
    // Raised when the unit comes to rest.
    engine::Event<> StopMove;
    // Receives the speed parameter; may be none.
    engine::Ref<engine::Animator> anim;
    // The speed at which the walk animation plays at its normal rate.
    float naturalSpeed = 5.0f;
    // The agent stood at the end of its path on the last step.
    bool isAtEndOfPath = false;
    // The agent on the same object, found when the component wakes.
    engine::Ref<engine::PathAgentBase> ai;
    // Its own transform.
    engine::Ref<engine::Transform> tr;
    // Name of the animator's float parameter.
    static constexpr std::string_view NormalizedSpeedKey = "NormalizedSpeed";
    // Id of that parameter.
    static int NormalizedSpeedKeyHash();
    // Where the unit last reached the end of a path.
    engine::Vector3 lastTarget{0.0f};
    // The unit counts as moving.
    bool IsMove = false;

    // True if one of the animator's parameters has that name.
    static bool HasParameter(const engine::Animator* animator, std::string_view name);
    // The end-of-path step: remembers where the unit arrived, unless it is still near the last place.
    void OnTargetReached();
    // One frame's step; the navigation pass runs it after the agents have moved.
    void Step();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
