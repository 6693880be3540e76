#include "game/castle/modules/VFX_Impact.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void VFX_Impact::Set(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // A showing cut short and handed out again must not be switched off by the earlier timer.
    hideCall.Kill();
    engine::GameObject* go = gameObject();
    hideCall = engine::Tween::DelayedCall(
                   liveTime, [go] { go->SetActive(false); }, true)
                   .SetLink(go, engine::LinkBehaviour::KillOnDisable);
}

void VFX_Impact::OnDisable() {
    hideCall.Kill();
    hideCall = {};
    OnDespawn();
}

void VFX_Impact::OnDestroy() { hideCall.Kill(); }

}  // namespace game
