#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/castle/chassis/ChassisBase.h"
#include "game/castle/chassis/MovementMode.h"
#include "game/castle/chassis/groundCheck.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SphereCollider;
struct PhysicMaterial;
}  // namespace engine

namespace game {

// The wheeled chassis: the castle rolls on a hidden sphere body pushed by velocity or angular
// velocity, turns by torque, hugs the ground with a downforce, keeps its up axis on the ground
// normal and animates wheels, body tilt, sounds, smoke and dirt.
//
// Template layout: the chassis object carries castleRigidbody; the drive sphere (rb_Dop with its
// SphereCollider) is a child of it, usually straight below. The sphere is held at that offset by
// the chassis itself, so the castle body follows wherever the sphere rolls.
class WheelsChassis : public ChassisBase {
public:
    // The hidden drive sphere.
    engine::Ref<engine::Rigidbody> rb_Dop;
    // Exhaust smoke, optional.
    engine::Ref<engine::ParticleSystem> LeftSmoke;
    engine::Ref<engine::ParticleSystem> RightSmoke;
    // Wheel dirt, optional.
    engine::Ref<engine::ParticleSystem> ParticleLeftDirt;
    engine::Ref<engine::ParticleSystem> ParticleRightDirt;
    // The drive sphere's collider.
    engine::Ref<engine::SphereCollider> SphereCollider;
    // How the sphere is pushed.
    MovementMode movementMode = MovementMode::Velocity;
    // How the ground is looked for.
    groundCheck GroundCheck = groundCheck::rayCast;
    // Layers that count as ground.
    engine::LayerMask drivableSurface = ~0;
    // Steer in the air.
    bool AirControl = false;
    // Drift handling.
    bool kartLike = false;
    // Turn multiplier when kartLike.
    float driftMultiplier = 1.5f;
    // Last ground hit; its normal aligns the castle.
    engine::RaycastHit hit;
    // Sideways speed / 100 -> dynamic friction of the sphere.
    engine::AnimationCurve frictionCurve;
    // Speed / Speed() -> turn multiplier.
    engine::AnimationCurve turnCurve;
    // The sphere's material whose dynamic friction is driven; this chassis' own copy once started.
    std::shared_ptr<engine::PhysicMaterial> frictionMaterial;
    // The tilting body visual.
    engine::Ref<engine::Transform> BodyMesh;
    // Steered wheels.
    std::vector<engine::Ref<engine::Transform>> FrontWheels{2};
    // Rolling wheels.
    std::vector<engine::Ref<engine::Transform>> RearWheels{2};
    // Rolling wheels.
    std::vector<engine::Ref<engine::Transform>> CentrWheels;
    // Roll angle per unit of steering, degrees.
    float BodyTilt = 0.0f;
    // Pitch angle at full spin, degrees.
    float BodyTiltX = -5.0f;
    // Looping engine sound.
    engine::Ref<engine::AudioSource> engineSound;
    // Looping skid sound.
    engine::Ref<engine::AudioSource> SkidSound;
    // Engine pitch at rest.
    float minPitch = 1.0f;
    // Engine pitch at full speed.
    float MaxPitch = 2.0f;
    // Input smoothing rate per second.
    float lerpInput = 1.0f;
    // Castle velocity in the castle's local frame.
    engine::Vector3 carVelocity{0.0f};
    // Drive sphere radius, read on the first frame.
    float radius = 0.0f;
    // Smoothed steering.
    float horizontalInput = 0.0f;
    // Smoothed throttle.
    float verticalInput = 0.0f;
    // Sphere-cast origin of the last ground check.
    engine::Vector3 origin{0.0f};
    // Systems whose emission the chassis drives (set on the first frame when present).
    engine::Ref<engine::ParticleSystem> _leftSmokeEmission;
    engine::Ref<engine::ParticleSystem> _rightSmokeEmission;
    engine::Ref<engine::ParticleSystem> _leftDirtEmission;
    engine::Ref<engine::ParticleSystem> _rightDirtEmission;
    // Emission rate multipliers at start, from the left systems.
    float _initialSmokeEmission = 0.0f;
    float _initialDirtEmission = 0.0f;
    // Measured world velocity of the chassis, rounded.
    engine::Vector3 SpeedHandle{0.0f};
    // Chassis position one frame ago.
    engine::Vector3 _positionLastFrame{0.0f};

    // Sounds, every frame.
    void UpdateChassis() override;
    // Stamina, then the drive.
    void FixedUpdateChassis() override;

    // Engine pitch and skid mute.
    void AudioManager();
    // Whether the sphere stands on drivable ground; fills hit and origin.
    bool grounded();
    // Wheels and body tilt.
    void Visuals();
    // Smoke emission from the measured speed.
    void HandleSmoke();
    // Dirt emission from the measured speed.
    void HandleDirt();
    // Measures the chassis' world velocity over the last frame.
    void ComputeSpeed();

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // a / Speed(), or 0 while the speed is not positive.
    float FractionOfSpeed(float value) const;
    // Emission rate for the measured speed mapped from 0..0.3 Speed onto 0..top.
    float EmissionRate(float top, float initial) const;
    // Puts the sphere's transform where the simulation has it relative to the castle.
    void PinDriveSphere();
    // Keeps the castle moving with the sphere at the offset it was built with.
    void FollowDriveSphere();
    // Keeps the sphere still at its offset under a castle that is held in place.
    void HoldDriveSphere();

    // The sphere's position in the castle body's frame, taken on the first frame.
    engine::Vector3 sphereOffset{0.0f};
    bool started = false;
};

}  // namespace game
