#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::GetName() const {
    static const std::string kNone;
    return gameObject_ ? gameObject_->name : kNone;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshTicks();
    Scene* scene = gameObject_ ? gameObject_->scene() : nullptr;
    if (scene && scene->engine()) scene->engine()->OnComponentEnabledChanged(this);
}

uint32_t Component::NextTypeId() {
    static uint32_t last = 0;
    return ++last;
}

void Component::RefreshTicks() { ticks_ = started_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->tag == tag; }

}  // namespace engine
