/*
 * Turns each request into a plugin that computes and writes the value, and has the current
 * TweenSystem create a tween around it. Transform tweens first pass Check and then MakeFor, which
 * makes the transform their target; tweens over the caller's own getter and setter go straight to
 * Make and get no target here. Kill, Complete and IsTweening hand the system a filter on target or
 * id. No state is kept in this code, and without a current system creation gives an empty handle
 * and counts are 0.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpPlugin.h"
#include "engine/tween/KeyframePlugin.h"
#include "engine/tween/PathPlugin.h"
#include "engine/tween/RotationPlugin.h"
#include "engine/tween/TransformPlugin.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {

using detail::TweenCore;
using detail::TweenKind;

namespace {

// Ownership of the plugin moves into the system. Without a system it is destroyed on return and
// the caller gets an empty handle.
TweenHandle Make(std::unique_ptr<TweenPlugin> plugin, float duration, TweenKind kind = TweenKind::Tween) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    return TweenHandle(system->Create(kind, std::move(plugin), duration));
}

// A transform tween: targets the transform and dies with it.
TweenHandle MakeFor(Transform* transform, std::unique_ptr<TweenPlugin> plugin, float duration) {
    // The cast hands over the Object base pointer. Kill, Complete and IsTweening later find the
    // tween by comparing this target as a plain address.
    return Make(std::move(plugin), duration).SetTarget(static_cast<Object*>(transform));
}

// Refuses both a null transform and one already destroyed, with a warning in the log. Callers
// return an empty handle before building a plugin.
bool Check(const Transform* transform) {
    if (transform && transform->IsAlive()) return true;
    Debug::LogWarning("Tween: no transform to tween");
    return false;
}

// Getter and setter pairs over a transform that stop touching it once it is destroyed.
struct Access {
    // Each closure made below copies this reference, so it can outlive the Access object, which is
    // just a local in the functions that use it.
    Ref<Transform> ref;

    std::function<Vector3()> Position() const {
        return [r = ref] { return r ? r->position() : Vector3(0.f); };
    }
    std::function<void(Vector3)> SetPosition() const {
        return [r = ref](Vector3 v) {
            if (r) r->SetPosition(v);
        };
    }
    std::function<Vector3()> LocalPosition() const {
        return [r = ref] { return r ? r->localPosition() : Vector3(0.f); };
    }
    std::function<void(Vector3)> SetLocalPosition() const {
        return [r = ref](Vector3 v) {
            if (r) r->SetLocalPosition(v);
        };
    }
    std::function<Vector3()> LocalScale() const {
        // One, not zero, is the neutral scale to report when the transform is gone.
        return [r = ref] { return r ? r->localScale() : Vector3(1.f); };
    }
    std::function<void(Vector3)> SetLocalScale() const {
        return [r = ref](Vector3 v) {
            if (r) r->SetLocalScale(v);
        };
    }
    std::function<Quaternion()> Rotation(bool local) const {
        // The space is fixed when the closure is made; Rotation and SetRotation must be given the
        // same flag, or a tween would read one space and write the other.
        return [r = ref, local] { return !r ? Identity() : local ? r->localRotation() : r->rotation(); };
    }
    std::function<void(Quaternion)> SetRotation(bool local) const {
        return [r = ref, local](Quaternion q) {
            if (!r) return;
            if (local)
                r->SetLocalRotation(q);
            else
                r->SetRotation(q);
        };
    }
    // These two serve FastBeyond360, where the angles are tweened as a plain vector instead of as
    // an orientation.
    std::function<Vector3()> Euler(bool local) const {
        return [r = ref, local] { return !r ? Vector3(0.f) : local ? r->localEulerAngles() : r->eulerAngles(); };
    }
    std::function<void(Vector3)> SetEuler(bool local) const {
        return [r = ref, local](Vector3 e) {
            if (!r) return;
            if (local)
                r->SetLocalEulerAngles(e);
            else
                r->SetEulerAngles(e);
        };
    }
};

TweenHandle MoveTransform(Transform* transform, TransformPlugin::Channel channel, Vector3 end, int axis,
                          float duration) {
    if (!Check(transform)) return {};
    return MakeFor(transform, std::make_unique<TransformPlugin>(transform, channel, end, axis), duration);
}

// The zeros in the other two components don't move anything: with an axis of 0 or more,
// TransformPlugin takes just that component of the end.
TweenHandle MoveAxis(Transform* transform, int axis, bool local, float end, float duration) {
    Vector3 v(0.f);
    v[axis] = end;
    return MoveTransform(transform,
                         local ? TransformPlugin::Channel::LocalPosition : TransformPlugin::Channel::Position, v, axis,
                         duration);
}

TweenHandle RotateTo(Transform* transform, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    // An end of 720 degrees on y differs from 0 as a vector and gives two spins. As an orientation
    // it equals 0, so the path below would not turn at all.
    if (mode == RotateMode::FastBeyond360)
        return MakeFor(transform, std::make_unique<ValuePlugin<Vector3>>(a.Euler(local), a.SetEuler(local), endEuler),
                       duration);
    auto end = [endEuler](const Quaternion& start, bool relative) {
        // A relative turn adds angles: a start of 30 degrees on y with an end of 45 aims for 75.
        // RotationPlugin calls this when the tween starts, so the start is the orientation at that
        // moment, not at the time of the request.
        return relative ? engine::Euler(EulerAngles(start) + endEuler) : engine::Euler(endEuler);
    };
    return MakeFor(transform, std::make_unique<RotationPlugin>(a.Rotation(local), a.SetRotation(local), end), duration);
}

TweenHandle RotateToQuaternion(Transform* transform, Quaternion endRotation, float duration, bool local) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    auto end = [endRotation](const Quaternion& start, bool relative) {
        // Multiplying on the right applies the extra rotation in the object's own axes, unlike the
        // angle sum in RotateTo.
        return relative ? start * endRotation : endRotation;
    };
    return MakeFor(transform, std::make_unique<RotationPlugin>(a.Rotation(local), a.SetRotation(local), end), duration);
}

TweenHandle JumpTo(Transform* transform, Vector3 end, float power, int jumps, float duration, bool local) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    // Getter and setter must come from the same space, since the plugin subtracts the start it
    // reads from the end it was given.
    auto plugin = local ? std::make_unique<JumpPlugin>(a.LocalPosition(), a.SetLocalPosition(), end, power, jumps)
                        : std::make_unique<JumpPlugin>(a.Position(), a.SetPosition(), end, power, jumps);
    return MakeFor(transform, std::move(plugin), duration);
}

// Separate from TransformPlugin::Channel because it includes rotation; here position and scale
// mean the local values.
enum class Channel { Position, Rotation, Scale };

// Offsets are applied to local values, so a shaken child still follows its parent while it shakes.
TweenHandle Keyframes(Transform* transform, Channel channel, KeyframePlugin::Settings settings) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    std::unique_ptr<KeyframePlugin> plugin;
    switch (channel) {
        case Channel::Position:
            plugin = std::make_unique<KeyframePlugin>(a.LocalPosition(), a.SetLocalPosition(), settings);
            break;
        case Channel::Scale:
            plugin = std::make_unique<KeyframePlugin>(a.LocalScale(), a.SetLocalScale(), settings);
            break;
        case Channel::Rotation:
            // The rotation constructor leaves the vector setter empty, and with the default Add
            // the plugin writes through that setter alone, so nothing would turn without this.
            settings.combine = KeyframePlugin::Combine::EulerRotate;
            plugin = std::make_unique<KeyframePlugin>(a.Rotation(true), a.SetRotation(true), settings);
            break;
    }
    // The plugin got its own copy of the settings, so the duration can still be read. It must
    // match the plugin's, which uses it to work out the number of steps.
    return MakeFor(transform, std::move(plugin), settings.duration);
}

// Combine keeps its default Add here; Keyframes changes it for rotations. Elasticity stays at its
// default too, as the shake pattern doesn't read it.
KeyframePlugin::Settings ShakeSettings(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    KeyframePlugin::Settings s;
    s.pattern = KeyframePlugin::Pattern::Shake;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    s.duration = duration;
    return s;
}

// The first push is the full punch vector and later ones shrink. Randomness and fadeOut are left
// at their defaults because the punch pattern reads neither: it dies away in any case.
KeyframePlugin::Settings PunchSettings(float duration, Vector3 punch, int vibrato, float elasticity) {
    KeyframePlugin::Settings s;
    s.pattern = KeyframePlugin::Pattern::Punch;
    s.strength = punch;
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    s.duration = duration;
    return s;
}

// Returns the system's count, or 0 when there is no system to search.
template <typename Filter>
int KillMatching(Filter&& filter, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillWhere(filter, complete) : 0;
}

template <typename Filter>
int CompleteMatching(Filter&& filter) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->CompleteWhere(filter) : 0;
}

template <typename Filter>
bool AnyMatching(Filter&& filter) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->AnyTweening(filter);
}

}  // namespace

float Tween::timeScale() {
    TweenSystem* system = TweenSystem::Current();
    // Without a system the neutral scale is reported, so a caller that multiplies by it sees
    // normal speed.
    return system ? system->timeScale() : 1.f;
}

void Tween::SetTimeScale(float scale) {
    // The scale lives in the system; set without one, it is dropped and not remembered for later.
    if (TweenSystem* system = TweenSystem::Current()) system->SetTimeScale(scale);
}

void Tween::SetTweensCapacity(int tweens, int sequences) {
    if (TweenSystem* system = TweenSystem::Current()) system->SetCapacity(tweens, sequences);
}

// The delay is passed as the duration of a tween without a plugin, so its length is the wait.
TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    TweenHandle h = Make(nullptr, delay, TweenKind::DelayedCall);
    // Resolve gives null if no tween was created, for example without a system. The callback is
    // then dropped and the empty handle returned.
    if (TweenCore* t = TweenSystem::Resolve(h.id())) {
        t->extras->delayedCallback = std::move(callback);
        t->unscaled = unscaled;
    }
    return h;
}

// A missing getter or setter gives an empty handle without a warning, unlike a missing transform.
// The checks come before the moves, which would leave the functions unspecified.
TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    if (!getter || !setter) return {};
    return Make(std::make_unique<ValuePlugin<float>>(std::move(getter), std::move(setter), end), duration);
}

TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration) {
    if (!getter || !setter) return {};
    return Make(std::make_unique<ValuePlugin<Vector2>>(std::move(getter), std::move(setter), end), duration);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration) {
    if (!getter || !setter) return {};
    return Make(std::make_unique<ValuePlugin<Vector3>>(std::move(getter), std::move(setter), end), duration);
}

TweenHandle Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    if (!getter || !setter) return {};
    return Make(std::make_unique<ValuePlugin<Color>>(std::move(getter), std::move(setter), end), duration);
}

TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                        float duration) {
    if (!getter || !setter) return {};
    // The getter is copied here because the next lambda moves it away; the order of these two
    // lines matters.
    auto getAlpha = [getter] { return getter().a; };
    // The colour is read afresh on each write, so changes made to red, green or blue during the
    // fade survive.
    auto setAlpha = [getter = std::move(getter), setter = std::move(setter)](float alpha) {
        Color c = getter();
        c.a = alpha;
        setter(c);
    };
    return Make(std::make_unique<ValuePlugin<float>>(getAlpha, setAlpha, endAlpha), duration);
}

// The axis of -1 makes the plugin tween x, y and z together.
TweenHandle Tween::Move(Transform* transform, Vector3 end, float duration) {
    return MoveTransform(transform, TransformPlugin::Channel::Position, end, -1, duration);
}

// The three single-axis moves differ in the index, 0 for x, 1 for y and 2 for z; false picks world
// space. As each writes just its own axis, they can run side by side on one transform.
TweenHandle Tween::MoveX(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 0, false, end, duration);
}
TweenHandle Tween::MoveY(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 1, false, end, duration);
}
TweenHandle Tween::MoveZ(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 2, false, end, duration);
}

TweenHandle Tween::LocalMove(Transform* transform, Vector3 end, float duration) {
    return MoveTransform(transform, TransformPlugin::Channel::LocalPosition, end, -1, duration);
}

// As MoveX, but true selects the position relative to the parent.
TweenHandle Tween::LocalMoveX(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 0, true, end, duration);
}
TweenHandle Tween::LocalMoveY(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 1, true, end, duration);
}
TweenHandle Tween::LocalMoveZ(Transform* transform, float end, float duration) {
    return MoveAxis(transform, 2, true, end, duration);
}

TweenHandle Tween::Scale(Transform* transform, Vector3 end, float duration) {
    return MoveTransform(transform, TransformPlugin::Channel::LocalScale, end, -1, duration);
}

TweenHandle Tween::Scale(Transform* transform, float end, float duration) {
    // One number is spread over the three axes, so 2 means (2, 2, 2).
    return Scale(transform, Vector3(end), duration);
}

TweenHandle Tween::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTo(transform, endEuler, duration, mode, false);
}

TweenHandle Tween::LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTo(transform, endEuler, duration, mode, true);
}

// Takes the end as it is, with no Euler conversion, and turns along the shortest arc.
TweenHandle Tween::RotateQuaternion(Transform* transform, Quaternion end, float duration) {
    return RotateToQuaternion(transform, end, duration, false);
}

TweenHandle Tween::LocalRotateQuaternion(Transform* transform, Quaternion end, float duration) {
    return RotateToQuaternion(transform, end, duration, true);
}

// The direction is worked out when the tween starts, from where the object stands then. The point
// itself is fixed at the call, so a target that moves later is not followed.
TweenHandle Tween::LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    Ref<Transform> ref(transform);
    // The relative flag is ignored, since a direction to face has no offset form.
    auto end = [ref, towards, up](const Quaternion& start, bool) {
        if (!ref) return start;
        // The test below compares a squared length, so 1e-10 means a distance under 0.00001. Such
        // a direction is too short to give a heading.
        const Vector3 direction = towards - ref->position();
        // Already there: nothing to face, so the orientation stays.
        return glm::dot(direction, direction) < 1e-10f ? start : LookRotation(direction, up);
    };
    return MakeFor(transform, std::make_unique<RotationPlugin>(a.Rotation(false), a.SetRotation(false), end), duration);
}

// The end is in world space here and in the parent's space for LocalJump; jump counts below 1 are
// raised to 1 by the plugin.
TweenHandle Tween::Jump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration) {
    return JumpTo(transform, end, jumpPower, numJumps, duration, false);
}

TweenHandle Tween::LocalJump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration) {
    return JumpTo(transform, end, jumpPower, numJumps, duration, true);
}

// PathPlugin puts the position at the start of the tween in front of the waypoints, so the list
// should hold just the points still to reach. Repeating the start would add a segment of no
// length.
TweenHandle Tween::LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration) {
    if (!Check(transform)) return {};
    Access a{Ref<Transform>(transform)};
    return MakeFor(transform,
                   std::make_unique<PathPlugin>(a.LocalPosition(), a.SetLocalPosition(), std::move(waypoints)),
                   duration);
}

// A vibrato of 10 over 1 second gives 10 steps: 9 pushes, then the return to the start.
TweenHandle Tween::ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Keyframes(transform, Channel::Position, ShakeSettings(duration, strength, vibrato, randomness, fadeOut));
}
// Uses the same strength on x, y and z.
TweenHandle Tween::ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return ShakePosition(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
// The strength is read as Euler angles, which are turned into a rotation applied after the start
// orientation in its own axes.
TweenHandle Tween::ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Keyframes(transform, Channel::Rotation, ShakeSettings(duration, strength, vibrato, randomness, fadeOut));
}
TweenHandle Tween::ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
// The offset is added to the scale, not multiplied: strength 0.5 on a scale of 2 swings between
// about 1.5 and 2.5.
TweenHandle Tween::ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Keyframes(transform, Channel::Scale, ShakeSettings(duration, strength, vibrato, randomness, fadeOut));
}
TweenHandle Tween::ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    return ShakeScale(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// The punch comes before the duration here but after it in PunchSettings; keep the two orders
// apart when changing either.
TweenHandle Tween::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Keyframes(transform, Channel::Position, PunchSettings(duration, punch, vibrato, elasticity));
}
TweenHandle Tween::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Keyframes(transform, Channel::Scale, PunchSettings(duration, punch, vibrato, elasticity));
}
// The vector holds Euler angles, so (0, 30, 0) first swings 30 degrees about y, then back by
// elasticity.
TweenHandle Tween::PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Keyframes(transform, Channel::Rotation, PunchSettings(duration, punch, vibrato, elasticity));
}

// Starts with no plugin and a length of 0; the Sequence methods add the content afterwards.
Sequence Tween::CreateSequence() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    return Sequence(system->Create(TweenKind::Sequence, nullptr, 0.f));
}

int Tween::Kill(const void* target, bool complete) {
    // Without this check, null would match the tweens whose target is null. Complete and
    // IsTweening keep the same rule.
    if (!target) return 0;
    return KillMatching([target](const TweenCore& t) { return t.target == target; }, complete);
}

int Tween::Kill(const std::string& id, bool complete) {
    // A tween with an empty string id is skipped first, so an empty search matches nothing instead
    // of the untagged tweens.
    return KillMatching([&id](const TweenCore& t) { return !t.extras->stringId.empty() && t.extras->stringId == id; },
                        complete);
}

// std::string must not be built from a null pointer, so null is replaced before the conversion.
int Tween::Kill(const char* id, bool complete) { return Kill(std::string(id ? id : ""), complete); }

int Tween::KillById(int id, bool complete) {
    // The flag tells a tween given the id 0 from one that was given no number.
    return KillMatching([id](const TweenCore& t) { return t.extras->hasIntId && t.extras->intId == id; }, complete);
}

int Tween::KillAll(bool complete) {
    // The filter accepts whatever the system offers, regardless of target or id.
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int Tween::Complete(const void* target) {
    if (!target) return 0;
    return CompleteMatching([target](const TweenCore& t) { return t.target == target; });
}

// Uses the same id match as Kill, so both pick tweens by the same rule.
int Tween::Complete(const std::string& id) {
    return CompleteMatching(
        [&id](const TweenCore& t) { return !t.extras->stringId.empty() && t.extras->stringId == id; });
}

int Tween::Complete(const char* id) { return Complete(std::string(id ? id : "")); }

// Compares the address alone, so the pointer need not refer to a live object.
bool Tween::IsTweening(const void* target) {
    if (!target) return false;
    return AnyMatching([target](const TweenCore& t) { return t.target == target; });
}

bool Tween::IsTweening(const std::string& id) {
    return AnyMatching([&id](const TweenCore& t) { return !t.extras->stringId.empty() && t.extras->stringId == id; });
}

bool Tween::IsTweening(const char* id) { return IsTweening(std::string(id ? id : "")); }

int Tween::TotalActiveTweens() {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->ActiveCount() : 0;
}

}  // namespace engine
