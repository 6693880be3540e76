/*
 * Keeps the light registered, while enabled, with the render system that was current when it was
 * enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    system_ = RenderSystem::Current();
    if (system_) system_->Register(this);
}

void Light::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

}  // namespace engine
