#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class TransformWatcher;
}

namespace engine {

// Position, rotation and scale of a GameObject, and its place in the hierarchy. World values are
// worked out once after a change and kept until this transform or a parent changes again.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        if (q == localRotation_) return;
        localRotation_ = q;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& e);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& e);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // World scale, ignoring rotation shear.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& f);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // World-space moves.
    void Translate(const Vector3& delta, bool worldSpace = false);
    // Euler rotation in degrees, local space unless worldSpace.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void Rotate(const Vector3& axis, float degrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a "a/b/c" path of names.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Starts telling the watcher about every change of this transform's world pose (see
    // TransformWatcher); a watcher watches one transform at a time.
    void AddWatcher(TransformWatcher* watcher);
    // Stops telling it; nothing happens for a watcher that was not added.
    void RemoveWatcher(TransformWatcher* watcher);

private:
    friend class GameObject;
    friend class Engine;
    // Which world values are out of date.
    enum Stale : uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8, kAll = 15 };

    // Marks the world values of this transform and everything below it out of date and tells the watchers.
    void Changed() {
        if (stale_ == kAll && watchedBelow_ == 0) return;
        Invalidate();
    }
    void Invalidate();
    void CountWatchers(int delta);

    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Out-of-date marks hold for a transform's whole subtree: a value is only worked out after its
    // parent's, so once a transform is marked, everything below it is marked too.
    mutable uint8_t stale_ = kAll;
    mutable Matrix4x4 world_{1.f};
    mutable Matrix4x4 inverse_{1.f};
    mutable Quaternion rotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vector3 lossyScale_{1.f};
    TransformWatcher* watchers_ = nullptr;
    // Watchers on this transform and on everything below it: a change must reach them all.
    int watchedBelow_ = 0;
};

}  // namespace engine
