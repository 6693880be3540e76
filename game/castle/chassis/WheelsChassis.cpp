/*
 * Drives the castle through two bodies: input pushes the sphere, and the castle is given the
 * velocity that keeps it at the offset stored by Start. FixedUpdateChassis smooths the input,
 * probes the ground through grounded, applies torque, push and levelling, and ends with the follow
 * and the visuals. FixedUpdate repeats just the pin and the follow, and a kinematic castle sends
 * both methods down the hold path instead. LateUpdate measures the real movement first and then
 * scales smoke and dirt by it.
 */
#include "game/castle/chassis/WheelsChassis.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

using engine::Mathf::Clamp01;

// Two decimals, halves to even.
float RoundTwoDecimals(float value) { return float(std::nearbyint(double(value) * 100.0) / 100.0); }

// Degrees in the positive 0..360 form.
float PositiveDegrees(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below, while 390 becomes 30.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void WheelsChassis::UpdateChassis() { AudioManager(); }

void WheelsChassis::FixedUpdateChassis() {
    BoostUpdate();
    engine::Rigidbody* body = castleRigidbody.Get();
    engine::Rigidbody* sphere = rb_Dop.Get();
    // A castle held in place (a delivery) is not driven: the sphere would roll away under it and
    // drag the castle after it at speed once let go.
    if (body && body->isKinematic) {
        HoldDriveSphere();
        Visuals();
        return;
    }
    // Comes before the ground check, which reads the position of the sphere's transform.
    PinDriveSphere();
    const float dt = engine::Time::deltaTime();

    // Closes a share of the gap per step: with lerpInput 1 and a step of 0.02, 2 percent of it.
    // The clamp keeps a long step from overshooting the input.
    horizontalInput += (steering - horizontalInput) * Clamp01(dt * lerpInput);
    verticalInput += (throttle - verticalInput) * Clamp01(dt * lerpInput);

    if (body) carVelocity = body->transform()->InverseTransformDirection(body->velocity());
    // A sideways speed of 10 reads the curve at 0.1. With no sideways speed at all the friction
    // keeps its last value.
    if (carVelocity.x != 0.0f && frictionMaterial)
        frictionMaterial->dynamicFriction = frictionCurve.Evaluate(std::abs(carVelocity.x / 100.0f));

    if (body && sphere) {
        engine::Transform* castleTransform = body->transform();
        const float turnMultiplier = turnCurve.Evaluate(FractionOfSpeed(engine::Magnitude(carVelocity)));
        // The call also fills hit, whose normal the levelling in this branch needs.
        if (grounded()) {
            const float multiplier = kartLike ? turnMultiplier * driftMultiplier : turnMultiplier;
            // Without throttle the castle turns only while it rolls faster than 1 either way, so
            // it does not spin on the spot.
            if (verticalInput > 0.1f || verticalInput < -0.1f || carVelocity.z > 1.0f || carVelocity.z < -1.0f) {
                // The sign follows the real motion, not the throttle: braking while still rolling
                // forward keeps the forward steering, and rolling backwards reverses the torque.
                const float sign = carVelocity.z >= 0.0f ? 1.0f : -1.0f;
                body->AddTorque(engine::Vec3Up * horizontalInput * sign * TurnSpeed * 100.0f * multiplier);
            }
            if (!kartLike) sphere->constraints = engine::RigidbodyConstraints::None;
            if (movementMode == MovementMode::Velocity && std::abs(verticalInput) > 0.1f) {
                // Blends from the castle's velocity towards the wanted one. Acceleration 50 with a
                // step of 0.02 covers 50 / 10 * 0.02 = 0.1 of the difference. With the throttle
                // near zero the push is skipped and the sphere rolls on.
                sphere->SetVelocity(engine::Lerp(body->velocity(), castleTransform->forward() * verticalInput * Speed(),
                                                 Clamp01(Acceleration / 10.0f * dt)));
            }
            // A sphere without a radius cannot roll; it is left to the velocity it has.
            if (movementMode == MovementMode::AngularVelocity && std::abs(verticalInput) > 0.1f && radius > 0.0f) {
                // Rolling speed divided by radius gives the spin: 10 units per second on a radius
                // of 0.5 needs 20 radians per second.
                sphere->SetAngularVelocity(engine::Lerp(body->angularVelocity(),
                                                        castleTransform->right() * verticalInput * Speed() / radius,
                                                        Clamp01(Acceleration * dt)));
            }
            sphere->AddForce(-transform()->up() * Downforce * sphere->mass);
            // The transform, not the simulated pose: a castle just placed somewhere turns from there.
            const engine::Quaternion current = castleTransform->rotation();
            const engine::Quaternion toGround = engine::FromToRotation(castleTransform->up(), hit.normal);
            // Takes 12 percent of the remaining tilt per step, so 10 degrees off the ground normal
            // become 8.8. Multiplying from the left applies the correction in world space and
            // keeps the heading.
            body->MoveRotation(engine::Slerp(current, toGround * current, 0.12f));
        } else {
            // Air steering needs neither throttle nor motion, and takes no drift multiplier or
            // reversed sign.
            if (AirControl) body->AddTorque(engine::Vec3Up * horizontalInput * TurnSpeed * 100.0f * turnMultiplier);
            const engine::Quaternion current = castleTransform->rotation();
            const engine::Quaternion upright = engine::FromToRotation(castleTransform->up(), engine::Vec3Up);
            body->MoveRotation(engine::Slerp(current, upright * current, 0.02f));
            const engine::Vector3 v = sphere->velocity();
            // The bracket comes to Gravity downwards, so each step adds Gravity times the clamped
            // share: with Gravity 10 and a step of 0.02 that is 10 * 0.2 = 2 units per second.
            sphere->SetVelocity(v + ((v + engine::Vec3Down * Gravity) - v) * Clamp01(dt * Gravity));
        }
        // Comes after the push, because it copies the sphere's velocity as set in this step.
        FollowDriveSphere();
    }
    Visuals();
}

void WheelsChassis::AudioManager() {
    // Forward and backward speed count alike. With pitches 1 and 2, half of Speed() gives 1.5, and
    // the clamp holds the pitch at MaxPitch beyond full speed.
    if (engine::AudioSource* engineSource = engineSound.Get())
        engineSource->pitch = minPitch + Clamp01(FractionOfSpeed(std::abs(carVelocity.z))) * (MaxPitch - minPitch);
    // The ground is probed only when the sideways speed exceeds 10; that probe overwrites hit and
    // origin as well.
    if (engine::AudioSource* skid = SkidSound.Get()) skid->mute = !(std::abs(carVelocity.x) > 10.0f && grounded());
}

// The ray starts at the sphere's centre and reaches 0.2 past its radius, so a small gap still
// counts as standing. The sphere cast starts one radius higher and runs along the chassis' own
// down, so it tilts with the castle.
bool WheelsChassis::grounded() {
    engine::Rigidbody* sphere = rb_Dop.Get();
    engine::SphereCollider* collider = SphereCollider.Get();
    if (!sphere || !collider) return false;
    const engine::Vector3 position = sphere->transform()->position();
    origin = position + engine::Vec3Up * collider->radius.value();
    const float reach = collider->radius + 0.2f;
    // Cleared first, so that the normal of an earlier hit does not outlive a miss.
    hit = engine::RaycastHit{};
    switch (GroundCheck) {
        case groundCheck::rayCast:
            return engine::Physics::Raycast(position, engine::Vec3Down, hit, reach, drivableSurface);
        case groundCheck::sphereCaste:
            return engine::Physics::SphereCast(origin, radius + 0.1f, -transform()->up(), hit, reach, drivableSurface);
    }
    return false;
}

void WheelsChassis::Visuals() {
    const float dt = engine::Time::deltaTime();
    const float step = engine::Time::fixedDeltaTime();
    // The blend factors below divide by the step; when dt equals it they come to plain 0.7, 0.4
    // and 0.1.
    if (step <= 0.0f) return;
    engine::Rigidbody* sphere = rb_Dop.Get();
    const engine::Quaternion rolling = sphere ? sphere->transform()->localRotation() : engine::Identity();

    for (const engine::Ref<engine::Transform>& wheelRef : FrontWheels) {
        engine::Transform* wheel = wheelRef.Get();
        if (!wheel) continue;
        const engine::Vector3 euler = wheel->localEulerAngles();
        // Full steering of -1 asks for -30 degrees, written as 330. The other two angles are kept.
        const engine::Quaternion target = engine::Euler(euler.x, PositiveDegrees(horizontalInput * 30.0f), euler.z);
        wheel->SetLocalRotation(engine::Slerp(wheel->localRotation(), target, dt * 0.7f / step));
        // The wheel itself holds the steering angle, so the rolling goes to its first child and
        // the two do not overwrite each other.
        if (sphere && wheel->childCount() > 0) wheel->GetChild(0)->SetLocalRotation(rolling);
    }
    // Only the first two entries of a rolling list turn; a list of one turns its one wheel.
    auto roll = [&](const std::vector<engine::Ref<engine::Transform>>& wheels) {
        if (!sphere) return;
        for (size_t i = 0; i < wheels.size() && i < 2; ++i)
            if (engine::Transform* wheel = wheels[i].Get()) wheel->SetLocalRotation(rolling);
    };
    roll(RearWheels);
    roll(CentrWheels);

    if (engine::Transform* mesh = BodyMesh.Get()) {
        const float spin = sphere ? engine::Magnitude(sphere->angularVelocity()) : 0.0f;
        // The pitch grows with spin times dt: at a step of 0.02 a spin of 25 gives half of
        // BodyTiltX, and 50 or more gives all of it.
        const engine::Quaternion target =
            engine::Euler(BodyTiltX * Clamp01(spin * dt), mesh->localEulerAngles().y, BodyTilt * horizontalInput);
        mesh->SetLocalRotation(engine::Slerp(mesh->localRotation(), target, dt * 0.4f / step));
        if (kartLike) {
            if (engine::Transform* holder = mesh->parent())
                holder->SetLocalRotation(engine::Slerp(holder->localRotation(), engine::Identity(), dt * 0.1f / step));
        }
    }
}

// Both sides use the starting rate of the left system; it stays 0 when no left system was set.
void WheelsChassis::HandleSmoke() {
    const float rate = EmissionRate(4.0f, _initialSmokeEmission);
    if (engine::ParticleSystem* left = _leftSmokeEmission.Get()) left->emission.rateOverTimeMultiplier = rate;
    if (engine::ParticleSystem* right = _rightSmokeEmission.Get()) right->emission.rateOverTimeMultiplier = rate;
}

void WheelsChassis::HandleDirt() {
    const float rate = EmissionRate(3.0f, _initialDirtEmission);
    if (engine::ParticleSystem* left = _leftDirtEmission.Get()) left->emission.rateOverTimeMultiplier = rate;
    if (engine::ParticleSystem* right = _rightDirtEmission.Get()) right->emission.rateOverTimeMultiplier = rate;
}

void WheelsChassis::ComputeSpeed() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 position = transform()->position();
    // While time stands still the last measured speed stays, which also avoids dividing by zero.
    if (dt != 0.0f) {
        const engine::Vector3 measured = (position - _positionLastFrame) / dt;
        SpeedHandle =
            engine::Vector3(RoundTwoDecimals(measured.x), RoundTwoDecimals(measured.y), RoundTwoDecimals(measured.z));
    }
    // Stored even when dt is 0, so a move made meanwhile does not show up later as a burst of
    // speed.
    _positionLastFrame = position;
}

void WheelsChassis::Start() {
    if (engine::SphereCollider* collider = SphereCollider.Get()) {
        radius = collider->radius;
        // The friction is driven per chassis; a material shared by several templates would make
        // every castle follow the last one's sliding.
        if (frictionMaterial) collider->sharedMaterial = frictionMaterial;
        // Called for its effect, not its result: the collider gets its own material, which
        // sharedMaterial then returns for the friction updates.
        collider->material();
        frictionMaterial = collider->sharedMaterial;
    }
    if (movementMode == MovementMode::AngularVelocity) engine::Physics::defaultMaxAngularSpeed = 100.0f;
    if (LeftSmoke) {
        _leftSmokeEmission = LeftSmoke;
        // Has to be read before the first HandleSmoke, which overwrites this multiplier.
        _initialSmokeEmission = LeftSmoke->emission.rateOverTimeMultiplier;
    }
    if (RightSmoke) _rightSmokeEmission = RightSmoke;
    if (ParticleLeftDirt) {
        _leftDirtEmission = ParticleLeftDirt;
        _initialDirtEmission = ParticleLeftDirt->emission.rateOverTimeMultiplier;
    }
    if (ParticleRightDirt) _rightDirtEmission = ParticleRightDirt;
    if (engine::Rigidbody* body = castleRigidbody.Get(); body && rb_Dop && body != rb_Dop.Get()) {
        // Kept in the castle's frame, so it turns with the castle. An unrotated, unscaled castle
        // at height 3 over a sphere at height 1 stores (0, -2, 0).
        sphereOffset = body->transform()->InverseTransformPoint(rb_Dop->transform()->position());
        // A castle that swaps its chassis or changes level hands its motion to the new body; the
        // sphere carries the castle from now on, so it takes that motion over.
        rb_Dop->SetVelocity(body->velocity());
    }
    // Without this the first measured speed would count from the world origin.
    _positionLastFrame = transform()->position();
    // Until now sphereOffset is zero, and holding the sphere would pull it into the castle's
    // origin.
    started = true;
}

// Keeps the two bodies together without applying any drive, so the castle follows its sphere even
// in steps without a FixedUpdateChassis call.
void WheelsChassis::FixedUpdate() {
    if (!started) return;
    if (engine::Rigidbody* body = castleRigidbody.Get(); body && body->isKinematic) {
        HoldDriveSphere();
        return;
    }
    PinDriveSphere();
    FollowDriveSphere();
}

void WheelsChassis::LateUpdate() {
    // Must come first, as both emission methods read SpeedHandle.
    ComputeSpeed();
    HandleSmoke();
    HandleDirt();
}

float WheelsChassis::FractionOfSpeed(float value) const {
    const float speed = Speed();
    return speed > 0.0f ? value / speed : 0.0f;
}

// Grows in a straight line without an upper cap. With Speed() 10 the full mark is 3: at speed 3,
// top 4 and initial 5 the rate is 20, at speed 6 it is 40.
float WheelsChassis::EmissionRate(float top, float initial) const {
    const float full = 0.3f * Speed();
    if (full <= 0.0f) return 0.0f;
    return engine::Magnitude(SpeedHandle) / full * top * initial;
}

void WheelsChassis::PinDriveSphere() {
    engine::Rigidbody* body = castleRigidbody.Get();
    engine::Rigidbody* sphere = rb_Dop.Get();
    if (!body || !sphere || body == sphere) return;
    engine::Transform* castleTransform = body->transform();
    engine::Transform* sphereTransform = sphere->transform();
    // A sphere outside the castle's hierarchy is not dragged by the castle's transform and needs
    // no correction.
    if (!sphereTransform->IsChildOf(castleTransform)) return;
    // Both bodies write their poses after a step in no fixed order; when the castle is written
    // last its move drags the sphere's transform along. Putting the sphere back where the
    // simulation has it, relative to the castle's transform, also carries it along when the
    // castle itself was placed somewhere else.
    const engine::Quaternion inverse = engine::Inverse(body->rotation());
    const engine::Vector3 relativePosition = engine::Rotate(inverse, sphere->position() - body->position());
    const engine::Quaternion relativeRotation = inverse * sphere->rotation();
    const engine::Quaternion castleRotation = castleTransform->rotation();
    // With the bodies simulated at x 10 and 10.5 and the castle's transform placed at x 100, the
    // sphere's transform goes to 100.5.
    sphereTransform->SetPositionAndRotation(
        castleTransform->position() + engine::Rotate(castleRotation, relativePosition),
        castleRotation * relativeRotation);
}

void WheelsChassis::HoldDriveSphere() {
    engine::Rigidbody* body = castleRigidbody.Get();
    engine::Rigidbody* sphere = rb_Dop.Get();
    if (!started || !body || !sphere || body == sphere) return;
    sphere->transform()->SetPosition(body->transform()->TransformPoint(sphereOffset));
    // Both velocities are cleared, so the sphere starts from rest when the castle is let go.
    sphere->SetVelocity(engine::Vector3(0.0f));
    sphere->SetAngularVelocity(engine::Vector3(0.0f));
}

void WheelsChassis::FollowDriveSphere() {
    engine::Rigidbody* body = castleRigidbody.Get();
    engine::Rigidbody* sphere = rb_Dop.Get();
    if (!body || !sphere || body == sphere || body->isKinematic) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (dt <= 0.0f) return;
    // The place where the castle must stand for the sphere to sit at its offset, worked out from
    // simulated poses rather than transforms.
    const engine::Vector3 target = sphere->position() - engine::Rotate(body->rotation(), sphereOffset);
    // The second term closes the gap within one step: 0.1 units at a step of 0.02 add 5 units per
    // second.
    body->SetVelocity(sphere->velocity() + (target - body->position()) / dt);
}

}  // namespace game
