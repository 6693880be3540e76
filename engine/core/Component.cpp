/*
 * Answers a component's questions through its game object, treating a missing object as inactive,
 * untagged and nameless, and handles the enabled flag.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::GetName() const {
    // Static, so the returned reference stays valid.
    static const std::string kNone;
    return gameObject_ ? gameObject_->name : kNone;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Brought up to date before the engine hears of the change, so its handler sees the new
    // ticks_.
    RefreshTicks();
    Scene* scene = gameObject_ ? gameObject_->scene() : nullptr;
    if (scene && scene->engine()) scene->engine()->OnComponentEnabledChanged(this);
}

uint16_t Component::NextTypeId() {
    // Far more classes than any game has; past them every lookup falls back to a dynamic_cast.
    static uint16_t last = 0;
    // Stays at the maximum rather than wrapping, so no id is given out twice; 0 means none was
    // left.
    return last == UINT16_MAX ? 0 : ++last;
}

void Component::RefreshTicks() { ticks_ = started_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->tag == tag; }

}  // namespace engine
