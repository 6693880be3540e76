/*
 * Begin or MakeFrom works out a start and a change once, and Apply writes start plus a share of
 * that change through the chosen channel. Each of them does nothing once the transform is gone.
 */
#include "engine/tween/TransformPlugin.h"

namespace engine {

TransformPlugin::TransformPlugin(Transform* transform, Channel channel, Vector3 end, int axis)
    : transform_(transform), channel_(channel), axis_(axis), given_(end) {}

Vector3 TransformPlugin::Read(const Transform& t) const {
    switch (channel_) {
        case Channel::Position: return t.position();
        case Channel::LocalPosition: return t.localPosition();
        case Channel::LocalScale: return t.localScale();
    }
    return Vector3(0.f);
}

void TransformPlugin::Write(Transform& t, const Vector3& v) const {
    switch (channel_) {
        case Channel::Position: t.SetPosition(v); break;
        case Channel::LocalPosition: t.SetLocalPosition(v); break;
        case Channel::LocalScale: t.SetLocalScale(v); break;
    }
}

void TransformPlugin::Begin(bool relative) {
    Transform* t = transform_.Get();
    // After MakeFrom the start and change are settled; reading again here would take the from
    // value for the current one.
    if (!t || fromSet_) return;
    start_ = Read(*t);
    Vector3 end = relative ? start_ + given_ : given_;
    if (axis_ >= 0) {
        const float e = end[axis_];
        end = start_;
        end[axis_] = e;
    }
    change_ = end - start_;
}

// The current value becomes the end: at x 5 with a given 2, the start is 2 and the change 3. It is
// written at once, so the object jumps to its start before the first Apply.
void TransformPlugin::MakeFrom(bool relative) {
    Transform* t = transform_.Get();
    if (!t) return;
    const Vector3 current = Read(*t);
    start_ = relative ? current + given_ : given_;
    if (axis_ >= 0) {
        const float s = start_[axis_];
        start_ = current;
        start_[axis_] = s;
    }
    change_ = current - start_;
    fromSet_ = true;
    Write(*t, start_);
}

void TransformPlugin::Apply(float eased, int increments) {
    Transform* t = transform_.Get();
    if (!t) return;
    // With a change of 3, two finished incremental loops and eased 0.5, this is start + 7.5.
    const Vector3 v = start_ + change_ * (eased + float(increments));
    if (axis_ < 0) {
        Write(*t, v);
        return;
    }
    // The other axes may be moved by someone else meanwhile; only ours is written.
    Vector3 current = Read(*t);
    current[axis_] = v[axis_];
    Write(*t, current);
}

}  // namespace engine
