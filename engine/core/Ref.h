#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A checked handle to an object: reads as null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->Handle() : nullptr), ptr_(object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.RawHandle()), ptr_(other.Unchecked()) {}

    // The object, or null when unset or destroyed.
    T* Get() const { return (handle_ && handle_->target) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        handle_.reset();
        ptr_ = nullptr;
    }

    // Two refs are equal when they name the same object, destroyed or not: each object has its own
    // handle for life, so refs to two different destroyed objects stay unequal.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return handle_ == o.RawHandle();
    }
    // True when the ref reads null (unset or destroyed).
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // A raw pointer is a live object, so a destroyed ref never equals it, even at a reused address.
    bool operator==(const T* o) const { return Get() == o; }

    const std::shared_ptr<detail::ObjectHandle>& RawHandle() const { return handle_; }
    T* Unchecked() const { return ptr_; }

private:
    std::shared_ptr<detail::ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

template <typename T>
Ref(T*) -> Ref<T>;

}  // namespace engine
