#include "game/core/camera/MainCamera.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/FollowRig.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_STATIC_RESET(MainCamera::Instance);

void MainCamera::Awake() { Instance = this; }

void MainCamera::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainCamera::SetTarget(engine::Transform* target) {
    engine::FollowRig* rig = _virtualCamera.Get();
    engine::GameObject* glidePoint = point.Get();
    if (!target || !rig) return;
    if (!glidePoint) {
        rig->Follow = target;
        return;
    }
    const engine::Vector3 start = rig->Follow ? rig->Follow->position() : rig->transform()->position();
    glidePoint->transform()->SetPosition(start);
    rig->Follow = glidePoint->transform();

    auto progress = std::make_shared<float>(0.0f);
    engine::Ref<engine::Transform> goal(target);
    engine::Ref<engine::GameObject> glide(glidePoint);
    engine::Ref<engine::FollowRig> rigRef(rig);
    engine::Tween::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0f, 0.6f)
        .SetLink(this)
        .OnUpdate([progress, goal, glide, start] {
            if (!goal || !glide) return;
            glide->transform()->SetPosition(start + (goal->position() - start) * engine::Mathf::Clamp01(*progress));
        })
        .OnComplete([goal, rigRef] {
            if (goal && rigRef) rigRef->Follow = goal.Get();
        });
}

void MainCamera::SetDistance(int value) {
    if (engine::FollowRig* rig = _virtualCamera.Get()) rig->cameraDistance = static_cast<float>(value);
}

}  // namespace game
