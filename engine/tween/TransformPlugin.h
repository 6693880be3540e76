#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Moves or scales a transform directly (the common case, kept free of getter/setter calls), on all
// three axes or on one of them while the other two stay as they are.
class TransformPlugin final : public TweenPlugin {
public:
    // Which transform value is tweened.
    enum class Channel { Position, LocalPosition, LocalScale };

    // axis: 0, 1 or 2 for one axis (only end[axis] is used), -1 for all three.
    TransformPlugin(Transform* transform, Channel channel, Vector3 end, int axis = -1);

    void Begin(bool relative) override;
    void MakeFrom(bool relative) override;
    void Apply(float eased, int increments) override;

private:
    Vector3 Read(const Transform& t) const;
    void Write(Transform& t, const Vector3& v) const;

    Ref<Transform> transform_;
    Channel channel_;
    int axis_;
    Vector3 given_, start_{0.f}, change_{0.f};
    bool fromSet_ = false;
};

}  // namespace engine
