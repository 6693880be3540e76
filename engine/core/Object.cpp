/*
 * Gives each object a new handle and id, and clears the handle on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : handle_(std::make_shared<detail::ObjectHandle>()), instanceId_(g_nextInstanceId++) {
    handle_->target = this;
}

Object::~Object() { handle_->target = nullptr; }

}  // namespace engine
