/*
 * Moves the rig's attention between targets by changing what it follows. For a glide the rig
 * follows a helper object that a tween carries from the old focus to the new target, and the
 * target itself takes over when the tween completes. A cut kills that tween and assigns the target
 * directly.
 */
#include "game/core/camera/MainCamera.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/FollowRig.h"
#include "engine/tween/ProgressTween.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_STATIC_RESET(MainCamera::Instance);

void MainCamera::Awake() { Instance = this; }

void MainCamera::OnDestroy() {
    // Clears the pointer only if it still refers to this camera, so a newer one that has taken
    // over stays registered.
    if (Instance == this) Instance = nullptr;
}

void MainCamera::SetTarget(engine::Transform* target) {
    engine::FollowRig* rig = _virtualCamera.Get();
    engine::GameObject* glidePoint = point.Get();
    if (!target || !rig) return;
    // Without a helper object there is nothing to glide, so the target is followed directly.
    if (!glidePoint) {
        rig->Follow = target;
        return;
    }
    // The helper starts at the current focus, or at the rig's own position if it follows nothing,
    // so the switch itself causes no jump.
    const engine::Vector3 start = rig->Follow ? rig->Follow->position() : rig->transform()->position();
    glidePoint->transform()->SetPosition(start);
    rig->Follow = glidePoint->transform();

    engine::Ref<engine::Transform> goal(target);
    engine::Ref<engine::GameObject> glide(glidePoint);
    engine::Ref<engine::FollowRig> rigRef(rig);
    // The goal's position is read on every step, so a moving target is still met: at progress 0.5
    // the helper is halfway between the start and where the goal is now.
    engine::ProgressTween(
        0.6f,
        [goal, glide, start](float progress) {
            if (!goal || !glide) return;
            glide->transform()->SetPosition(start + (goal->position() - start) * engine::Mathf::Clamp01(progress));
        })
        .SetLink(this)
        .SetTarget(static_cast<const void*>(this))
        .OnComplete([goal, rigRef] {
            if (goal && rigRef) rigRef->Follow = goal.Get();
        });
}

void MainCamera::CutTo(engine::Transform* target) {
    engine::FollowRig* rig = _virtualCamera.Get();
    if (!target || !rig) return;
    // A glide still running would pull the rig back to where it started.
    engine::Tween::Kill(static_cast<const void*>(this));
    rig->Follow = target;
    rig->SnapNextUpdate();
}

void MainCamera::SetDistance(int value) {
    if (engine::FollowRig* rig = _virtualCamera.Get()) rig->cameraDistance = static_cast<float>(value);
}

}  // namespace game
