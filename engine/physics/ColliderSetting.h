#pragma once
#include <cstdint>

namespace engine {

namespace detail {
// Counts assignments to any collider setting, so the physics world knows when shapes must be looked
// at again before a query; between edits queries look only at what moved.
inline uint64_t colliderSettingEdits = 0;
}  // namespace detail

// A collider field (centre, size, radius, trigger flag...) that reads as its plain value; assigning
// it is noted, so queries see the new shape at once without polling every collider.
template <typename T>
class ColliderSetting {
public:
    ColliderSetting(const T& value = T()) : value_(value) {}  // NOLINT(google-explicit-constructor)
    ColliderSetting(const ColliderSetting&) = default;
    ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.value_; }
    ColliderSetting& operator=(const T& value) {
        value_ = value;
        ++detail::colliderSettingEdits;
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    // The value itself, where a plain T is needed (templates, member access).
    const T& value() const { return value_; }

private:
    T value_;
};

}  // namespace engine
