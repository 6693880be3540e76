#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* target = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene and can be destroyed (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique per object for the life of the process.
    int GetInstanceID() const { return instanceId_; }
    // False once the object has been destroyed (its Refs read null).
    bool IsAlive() const { return handle_->target != nullptr; }
    // True between Destroy() and the end-of-frame pass that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

    virtual const std::string& GetName() const = 0;

    const std::shared_ptr<detail::ObjectHandle>& Handle() const { return handle_; }

private:
    friend class Engine;
    friend class GameObject;
    void MarkDead() { handle_->target = nullptr; }

    std::shared_ptr<detail::ObjectHandle> handle_;
    int instanceId_;
    bool destroyPending_ = false;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine
