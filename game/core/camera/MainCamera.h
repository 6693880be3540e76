#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class FollowRig;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Owns the follow camera rig: glides it to a new target instead of cutting, and sets the framing
// distance each castle body asks for.
class MainCamera : public engine::Behaviour {
public:
    // The camera of the scene, set on creation.
    inline static MainCamera* Instance = nullptr;

    // Auxiliary object the rig follows during a glide.
    engine::Ref<engine::GameObject> point;
    // The rig.
    engine::Ref<engine::FollowRig> _virtualCamera;

    // The rig, for those who change its follow target directly.
    engine::FollowRig* VirtualCamera() const { return _virtualCamera.Get(); }

    // Glides the rig to follow the target over 0.6 s; a null target is ignored.
    void SetTarget(engine::Transform* target);
    // Follows the target at once, the camera placed at its framing spot on the next update and any
    // glide dropped: for a target that was just put somewhere else. A null target is ignored.
    void CutTo(engine::Transform* target);
    // The rig's framing distance.
    void SetDistance(int value);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
