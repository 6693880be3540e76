/*
 * Places an object in a tree of transforms. The local position, rotation and scale are the source
 * values; the world matrix, its inverse, the world rotation and the world scale are caches,
 * rebuilt on reading when their bit in stale_ is set. World setters convert their input through
 * the parent and then store local values. Invalidate marks a subtree out of date and tells its
 * watchers, while watchedBelow_ counts let it pass over branches with nothing to do.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TransformWatcher.h"

namespace engine {

Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    if (stale_ & kMatrix) {
        // Read from right to left: a point is scaled, then rotated, then moved.
        const Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                                glm::scale(Matrix4x4(1.f), localScale_);
        // Asking the parent refreshes it too, so a clean cache here implies clean ones above.
        // Invalidate relies on that when it skips a stale child, and the other caches follow the
        // same pattern.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        stale_ &= uint8_t(~kMatrix);
    }
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (stale_ & kInverse) {
        inverse_ = glm::inverse(localToWorldMatrix());
        stale_ &= uint8_t(~kInverse);
    }
    return inverse_;
}

Vector3 Transform::position() const {
    // Uses the parent's matrix rather than this one's, so reading a position does not rebuild the
    // local matrix.
    return parent_ ? Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1.f)) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.f)) : p);
}

Quaternion Transform::rotation() const {
    if (stale_ & kRotation) {
        rotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        stale_ &= uint8_t(~kRotation);
    }
    return rotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local part. Normalising stops rounding errors from
    // building up over repeated calls.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both are made local against the parent alone, so one change covers them.
    const Vector3 lp = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.f)) : p;
    const Quaternion lq = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    // Setting the same pose again ends here, without reporting a change.
    if (lp == localPosition_ && lq == localRotation_) return;
    localPosition_ = lp;
    localRotation_ = lq;
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (stale_ & kScale) {
        // Multiplies axis by axis and ignores rotations between the levels, so it is only an
        // approximation when a rotated child sits under an unevenly scaled parent.
        lossyScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        stale_ &= uint8_t(~kScale);
    }
    return lossyScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& f) { SetRotation(LookRotation(f, Vector3(0, 1, 0))); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
// Only the rotation applies, so the length of d is kept whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
// With w = 0 the translation drops out, but scale still applies, unlike in TransformDirection.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned but not scaled, so the distance moved in the world equals its
    // length.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion q = Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes; multiplying on the right turns about the
    // object's own axes.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(glm::normalize(localRotation_ * q));
}

void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace) {
    const Quaternion q = AngleAxis(degrees, axis);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(glm::normalize(localRotation_ * q));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = AngleAxis(degrees, axis);
    // The offset from the point swings round: with 90 degrees about up, an object 2 units forward
    // of the point ends 2 units to its right.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // Closer than about 0.00001 units there is no usable direction, so the current rotation stays
    // instead of falling back to the identity.
    if (glm::dot(dir, dir) < 1e-10f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose must be read while the old parent is still linked, since these getters go
    // through parent_.
    const Vector3 p = position();
    const Quaternion r = rotation();
    const Vector3 s = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // Takes this subtree's watchers out of the counts of all old ancestors; the same number is
        // added to the new ones below.
        parent_->CountWatchers(-watchedBelow_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->CountWatchers(watchedBelow_);
    }
    // The local values are unchanged but now mean something else in the world, so the caches must
    // be dropped even when the pose is not restored.
    Invalidate();
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent scale is 0 the division is skipped and the world value is stored.
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.f);
        SetLocalScale(
            Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
    }
    gameObject()->RefreshActiveInHierarchy();
    // Called last, so components see the new parent and the finished pose.
    for (auto& c : gameObject()->components_) c->OnTransformParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return (index >= 0 && index < int(children_.size())) ? children_[size_t(index)] : nullptr;
}

// Walks a path such as "arm/hand" one name per level. If the first child with a matching name
// lacks the rest of the path, later children of the same name are tried too.
Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions with this transform already taken out. For A, B, C, moving A to
    // index 2 gives B, C, A; larger values also mean last and negative ones first.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

// A transform counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// SetParent removes the child from children_, so the loop tests the list afresh each time instead
// of iterating over it.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    // The link lives inside the watcher, so a watcher can be in only one list, and only once, at a
    // time.
    watcher->nextWatcher_ = watchers_;
    watchers_ = watcher;
    CountWatchers(1);
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    // link points at the pointer that leads to the current entry, so removing the head needs no
    // special case. A watcher that is not in the list leaves the counts alone.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link != watcher) continue;
        *link = watcher->nextWatcher_;
        watcher->nextWatcher_ = nullptr;
        CountWatchers(-1);
        return;
    }
}

void Transform::CountWatchers(int delta) {
    if (delta == 0) return;
    // The count covers this transform's own watchers as well as those of its descendants, so the
    // walk starts here.
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += delta;
}

void Transform::Invalidate() {
    // Marked before the watchers are told, so one that reads a world value during the call gets a
    // rebuilt one.
    stale_ = kAll;
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->TransformChanged(*this);
    // A child already out of date has its whole subtree out of date; only watchers there need telling.
    for (Transform* child : children_)
        if (child->stale_ != kAll || child->watchedBelow_ > 0) child->Invalidate();
}

}  // namespace engine
