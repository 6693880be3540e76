#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// Makes tweens and acts on groups of them, in the current engine. Transform tweens target their
// transform (Kill/Complete/IsTweening by it) and end, without completing, if it is destroyed.
// Every tween starts playing and first moves in the tween pass after the call that made it.
class Tween {
public:
    // The global scale on every tween's step, unscaled ones included (the game's pause sets 0).
    static float timeScale();
    // Sets the global tween time scale.
    static void SetTimeScale(float scale);
    // Expected numbers of live tweens and sequences; the pool grows past them with a warning.
    static void SetTweensCapacity(int tweens, int sequences);

    // Calls back once the delay has passed (on the first update where it has); loops repeat it.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    // Any value through a getter and a setter.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    // A 2D value through a getter and a setter.
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
    // A 3D value through a getter and a setter.
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
    // Colours (and any four-float value).
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Only the alpha of a colour; the other channels are read fresh each step.
    static TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                            float duration);

    // World position.
    static TweenHandle Move(Transform* transform, Vector3 end, float duration);
    // One axis of the world position; the other two are left to whoever else moves them.
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    static TweenHandle MoveZ(Transform* transform, float end, float duration);
    // Local position.
    static TweenHandle LocalMove(Transform* transform, Vector3 end, float duration);
    // One axis of the local position.
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float end, float duration);
    // Local scale.
    static TweenHandle Scale(Transform* transform, Vector3 end, float duration);
    // Uniform local scale.
    static TweenHandle Scale(Transform* transform, float end, float duration);
    // World rotation to Euler angles in degrees.
    static TweenHandle Rotate(Transform* transform, Vector3 endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    // Local rotation to Euler angles in degrees.
    static TweenHandle LocalRotate(Transform* transform, Vector3 endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // World rotation along the shortest arc (relative: start * end).
    static TweenHandle RotateQuaternion(Transform* transform, Quaternion end, float duration);
    // Local rotation along the shortest arc.
    static TweenHandle LocalRotateQuaternion(Transform* transform, Quaternion end, float duration);
    // Turns to face a world point (aimed from where the transform is when the tween starts).
    static TweenHandle LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up = Vector3(0, 1, 0));
    // Hops to a world point: straight in x/z, `numJumps` arcs of `jumpPower` on y.
    static TweenHandle Jump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration);
    // The same hops in local space.
    static TweenHandle LocalJump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration);
    // Along a Catmull-Rom curve from the local position through local waypoints, at even speed.
    static TweenHandle LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration);
    // Random shakes around the start that die away (fadeOut) and end on it; randomness in degrees 0..180.
    static TweenHandle ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);
    // Local position shake with the same strength on every axis.
    static TweenHandle ShakePosition(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);
    // Local rotation shake, strength in degrees per axis.
    static TweenHandle ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform* transform, float duration, float strength = 90.f, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);
    // Local scale shake.
    static TweenHandle ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90.f, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                                  float randomness = 90.f, bool fadeOut = true);
    // A push of the local position along `punch` that springs back past the start (by elasticity
    // 0..1) and settles on it.
    static TweenHandle PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.f);
    // The same on the local scale.
    static TweenHandle PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.f);
    // The same on the local rotation, punch in Euler degrees.
    static TweenHandle PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.f);

    // An empty sequence to fill before its first update.
    static Sequence CreateSequence();

    // Kills every top-level tween with this target (completing it first if asked); returns how many.
    static int Kill(const void* target, bool complete = false);
    // Kills by string id.
    static int Kill(const std::string& id, bool complete = false);
    // Kills by string id (a literal picks this rather than the target overload).
    static int Kill(const char* id, bool complete = false);
    // Kills by int id.
    static int KillById(int id, bool complete = false);
    // Kills every tween.
    static int KillAll(bool complete = false);
    // Completes every finite tween with this target / id; returns how many.
    static int Complete(const void* target);
    // Completes by string id.
    static int Complete(const std::string& id);
    static int Complete(const char* id);
    // True while a live, unfinished tween has this target / id.
    static bool IsTweening(const void* target);
    // True while a live, unfinished tween has this string id.
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const char* id);
    // Live tweens and sequences (nested ones included).
    static int TotalActiveTweens();
};

}  // namespace engine
