/*
 * Shows one laser beam and moves it through idle, aiming and locked states. SetTarget starts two
 * tweens, one growing the line and one sliding the hit effect, and each raises its own flag when
 * it completes. Update runs only while a target and a line exist and UpdateSaver is false; it pins
 * the beam's start to the turret and, once a flag is up, its end or hit effect to the moving
 * target. DisablePrepare returns everything to idle, and both entry points kill running tweens
 * before they change state.
 */
#include "game/castle/weapon/Zemt_Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
std::vector<engine::Ref<engine::ParticleSystem>> Systems(const std::vector<engine::ParticleSystem*>& found) {
    return {found.begin(), found.end()};
}
}  // namespace

void Zemt_Laser::Start() {
    // Effects and Hit are gathered only along with the line, so when Laser is already assigned
    // both lists keep what they hold.
    if (!Laser) {
        Laser = GetComponent<engine::LineRenderer>();
        Effects = Systems(GetComponentsInChildren<engine::ParticleSystem>(true));
        if (HitEffect) Hit = Systems(HitEffect->GetComponentsInChildren<engine::ParticleSystem>(true));
    }
    // A beam aimed before its first frame (its turret switched on by an upgrade just before a scan)
    // keeps its target.
    if (!target) DisablePrepare();
}

engine::Vector3 Zemt_Laser::Own() const { return transform()->position(); }

void Zemt_Laser::SetLinePoint(int index, const engine::Vector3& point) {
    engine::LineRenderer* line = Laser.Get();
    // SetTarget may run before Start has found the line; its point is then skipped, and Update
    // places the points later.
    if (!line) return;
    // The beam is a two-point line whatever the template left in it.
    if (line->positionCount() != 2) line->SetPositionCount(2);
    line->SetPosition(index, point);
}

void Zemt_Laser::KillTweens() {
    hitMove.Kill();
    lineGrow.Kill();
    hitMove = {};
    lineGrow = {};
}

void Zemt_Laser::DisablePrepare() {
    // A grow or slide still running would flag the next target as reached too early.
    KillTweens();
    if (engine::LineRenderer* line = Laser.Get()) line->SetEnabled(false);
    UpdateSaver = true;
    for (const auto& effect : Effects)
        if (effect && effect->isPlaying()) effect->Stop();
    // Folding the end back onto the turret leaves no old length to show when the beam is next
    // enabled.
    SetLinePoint(1, Own());
    if (HitEffect) HitEffect->transform()->SetPosition(Own());
    if (audio) audio->Stop();
}

void Zemt_Laser::SetTarget(engine::Transform* newTarget) {
    KillTweens();
    target = newTarget;
    UpdateSaver = false;
    endMove = false;
    endMove_2 = false;
    if (!newTarget) return;
    engine::Ref<Zemt_Laser> self(this);
    // The slide heads for the target's position at this moment; if the target moves meanwhile,
    // Update snaps the effect onto it after endMove.
    if (HitEffect)
        hitMove = engine::Tween::Move(HitEffect->transform(), newTarget->position(), 0.2f)
                      .SetLink(this, engine::LinkBehaviour::KillOnDisable)
                      .OnComplete([self] {
                          if (self) self->endMove = true;
                      });
    SetLinePoint(1, Own());
    // The tween drives a 0 to 1 progress instead of a point, so each step reads both ends afresh
    // and follows movement: turret at x = 0, target at x = 10, progress 0.5 puts the end at x = 5.
    lineGrow = engine::Tween::To([] { return 0.0f; },
                                 [self](float progress) {
                                     Zemt_Laser* beam = self.Get();
                                     if (!beam || !beam->target) return;
                                     const engine::Vector3 own = beam->Own();
                                     beam->SetLinePoint(
                                         1, own + (beam->target->position() - own) * engine::Mathf::Clamp01(progress));
                                 },
                                 1.0f, 0.1f)
                   .SetEase(engine::Ease::Linear)
                   .SetLink(this, engine::LinkBehaviour::KillOnDisable)
                   .OnComplete([self] {
                       if (self) self->endMove_2 = true;
                   });
}

void Zemt_Laser::Update() {
    engine::LineRenderer* line = Laser.Get();
    engine::Transform* aim = target.Get();
    if (!aim || !line || UpdateSaver) return;

    const std::shared_ptr<engine::Material> material = line->material();
    // Length is recomputed at the end of Update, so these scales come from the previous pass; y
    // and w are never changed here.
    material->SetVector("_MainTex", engine::Vector4(Length.x, Length.y, 0.0f, 0.0f));
    material->SetVector("_Noise", engine::Vector4(Length.z, Length.w, 0.0f, 0.0f));

    const engine::Vector3 own = Own();
    const engine::Vector3 aimPoint = aim->position();
    SetLinePoint(0, own);
    if (endMove_2) SetLinePoint(1, aimPoint);
    if (HitEffect) {
        engine::Transform* hitTransform = HitEffect->transform();
        if (endMove) hitTransform->SetPosition(aimPoint);
        if (useLaserRotation) {
            hitTransform->SetRotation(transform()->rotation());
        } else {
            // Outward means away from the world origin: an aim of (3, 0, 4) has length 5 and looks
            // at (3.6, 0, 4.8). Close to the origin the offset is zero, which avoids dividing by
            // almost nothing.
            const float length = engine::Magnitude(aimPoint);
            const engine::Vector3 outward = length > 1e-5f ? aimPoint / length : engine::Vector3(0.0f);
            hitTransform->LookAt(aimPoint + outward);
        }
    }
    for (const auto& effect : Effects)
        if (effect && !effect->isPlaying()) effect->Play();

    const float distance = engine::Distance(own, aimPoint);
    Length.x = MainTextureLength * distance;
    Length.z = NoiseTextureLength * distance;
    // Enabled last, after the start point has been placed for this frame.
    if (!line->enabled()) line->SetEnabled(true);
}

void Zemt_Laser::OnDestroy() { KillTweens(); }

}  // namespace game
