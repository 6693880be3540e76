#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// One laser beam's visual: a line from the turret to its target, a hit effect that slides onto the
// target, and textures that scroll with the beam's length.
class Zemt_Laser : public engine::Behaviour {
public:
    // The beam's sound source; stopped when the beam goes idle.
    engine::Ref<engine::AudioSource> audio;
    // Effect shown where the beam meets the target.
    engine::Ref<engine::GameObject> HitEffect;
    // Unused designer value.
    float HitOffset = 0.0f;
    // The hit effect takes the beam's own rotation instead of facing outward.
    bool useLaserRotation = false;
    // Unused designer value.
    float MaxLength = 0.0f;
    // The beam line (two points); found on the beam's object at the first frame when unset.
    engine::Ref<engine::LineRenderer> Laser;
    // Main texture repeats per world unit of beam length.
    float MainTextureLength = 1.0f;
    // Noise texture repeats per world unit.
    float NoiseTextureLength = 1.0f;
    // Texture scales: main (x, y), noise (z, w).
    engine::Vector4 Length{1.0f, 1.0f, 1.0f, 1.0f};
    // True while the beam is idle.
    bool UpdateSaver = false;
    // The beam's own effects.
    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    // Effects of the hit effect.
    std::vector<engine::Ref<engine::ParticleSystem>> Hit;
    // Where the beam points.
    engine::Ref<engine::Transform> target;
    // The hit effect has reached the target.
    bool endMove = false;
    // The beam line has reached the target.
    bool endMove_2 = false;

    // The beam is showing.
    bool IsActive() const { return !UpdateSaver; }
    // Points the beam at a target: the line grows to it in 0.1 s, the hit effect slides there in 0.2 s.
    void SetTarget(engine::Transform* newTarget);
    // Hides the beam and stops its effects and sound.
    void DisablePrepare();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 Own() const;
    void SetLinePoint(int index, const engine::Vector3& point);
    void KillTweens();

    engine::TweenHandle hitMove;
    engine::TweenHandle lineGrow;
};

}  // namespace game
