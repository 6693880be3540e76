/*
 * Flies the shell model of one level in a jump while the projectile object itself waits at the
 * target. The flight ends in Explosion by one of two ways: a periodic contact test that finds a
 * collider, or the landing. Explosion stops the tweens, schedules the switch-off and then deals
 * the damage. Switching off runs OnDisable, which hides the visuals and returns the shell to its
 * pool. The first OnDisable also runs Init, and until then the marker does not shrink, as
 * SetMarkerScale needs the property block made there.
 */
#include "game/castle/weapon/MortarCore.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/weapon/LevelEntry.h"

namespace game {

namespace {
constexpr float kCheckPeriod = 0.05f;
constexpr float kShowAfterExplosion = 5.0f;

// Takes a pointer so that the null LevelEntry gives for an empty list can be passed straight in;
// an unset reference is skipped too.
void Show(const engine::Ref<engine::Transform>* t, bool show) {
    if (t && *t) (*t)->gameObject()->SetActive(show);
}

void Switch(const engine::Ref<engine::MeshRenderer>* renderer, bool on) {
    if (renderer && *renderer) (*renderer)->SetEnabled(on);
}
}  // namespace

void MortarCore::Shot(engine::LayerMask mask, engine::Transform* start, const engine::Vector3& target, float shotDamage,
                      float flightTime, float arcHeight, int lv) {
    // A shell handed out again must not carry the last flight's timers into this one.
    KillTweens();
    checkTimer = 0.0f;
    explosionLayer = mask;
    if (core_LV.empty()) {
        engine::Debug::LogError(engine::Format("Снаряд '{0}' без уровней: выстрел пропущен", gameObject()->name));
        // Switching off leads through OnDisable, so a shot that cannot fly still gives the
        // projectile back to its pool.
        gameObject()->SetActive(false);
        return;
    }
    // A level the template has no entries for flies as its highest one.
    curentLvMine = std::clamp(lv, 0, static_cast<int>(core_LV.size()) - 1);
    damage = shotDamage;
    // A landing blast is centred here; CheckCollision moves the object when the shell hits
    // something earlier.
    transform()->SetPosition(target);

    // The list is known to be non-empty here, so the entry is never null, though the reference in
    // it may be unset.
    vizualMin = *LevelEntry(core_LV, curentLvMine);
    engine::Transform* shell = vizualMin.Get();
    if (!shell) {
        gameObject()->SetActive(false);
        return;
    }
    shell->gameObject()->SetActive(true);
    // Placed after the projectile has moved to the target; a shell parented to it would otherwise
    // be carried away from the start point.
    if (start) shell->SetPosition(start->position());
    Switch(LevelEntry(meshRenderer_pointer, curentLvMine), true);
    Show(LevelEntry(skin_LV, curentLvMine), true);

    engine::GameObject* owner = gameObject();
    engine::Ref<MortarCore> self(this);
    // Runs 0 to 1 over the flight time and is inverted for the marker: a value of 0.25 gives scale
    // 0.75, and the marker reaches 0 as the shell lands.
    tweenPointer = engine::Tween::To([] { return 0.0f; },
                                     [self](float value) {
                                         if (self) self->SetMarkerScale(1.0f - value);
                                     },
                                     1.0f, flightTime)
                       .SetLink(owner, engine::LinkBehaviour::KillOnDisable);
    const float* contactRadius = LevelEntry(radiusCore_Lv, curentLvMine);
    const float radius = contactRadius ? *contactRadius : 0.0f;
    flight = engine::Tween::Jump(shell, target, arcHeight, 1, flightTime)
                 .SetEase(ease)
                 .SetLink(owner, engine::LinkBehaviour::KillOnDisable)
                 .OnUpdate([self, radius] {
                     if (!self) return;
                     self->checkTimer += engine::Time::deltaTime();
                     // The timer restarts from zero and drops the excess: at 0.02 s per frame the
                     // test runs on every third frame, 0.06 s apart.
                     if (self->checkTimer >= kCheckPeriod) {
                         self->checkTimer = 0.0f;
                         self->CheckCollision(radius);
                     }
                 })
                 .OnComplete([self] {
                     if (!self) return;
                     // Only a landing shows the crater; a contact in the air goes to Explosion
                     // without it.
                     Switch(LevelEntry(self->meshRenderer_Crater, self->curentLvMine), true);
                     self->Explosion();
                 });
}

void MortarCore::CheckCollision(float radius) {
    engine::Transform* shell = vizualMin.Get();
    if (!shell || !flight.IsActive()) return;
    // One result slot is enough, since only the presence of a collider matters; who gets hurt is
    // decided by the wider search in Explosion.
    const int found =
        engine::Physics::OverlapSphereNonAlloc(shell->position(), radius, hitColliders_Check.data(),
                                               static_cast<int>(hitColliders_Check.size()), explosionLayer.value);
    hitColliders_Check[0] = nullptr;
    if (found <= 0) return;
    // Explosion searches around the projectile's position, so it must first move from the target
    // to the point of contact.
    transform()->SetPosition(shell->position());
    Explosion();
}

void MortarCore::Explosion() {
    tweenPointer.Kill();
    // After a contact in the air this keeps the flight from going on to land and explode a second
    // time.
    flight.Kill();
    if (engine::Transform* shell = vizualMin.Get()) shell->gameObject()->SetActive(false);
    Show(LevelEntry(vfxExplosion_Lv, curentLvMine), true);
    Switch(LevelEntry(meshRenderer_pointer, curentLvMine), false);
    hideCall.Kill();
    engine::GameObject* owner = gameObject();
    // Scheduled before the radius check below, so a shell with no blast radius still shows its
    // effect and returns to the pool after 5 s.
    hideCall = engine::Tween::DelayedCall(
                   kShowAfterExplosion, [owner] { owner->SetActive(false); }, true)
                   .SetLink(owner, engine::LinkBehaviour::KillOnDisable);

    const float* blastRadius = LevelEntry(radiusCollider_Lv, curentLvMine);
    if (!blastRadius) return;
    const int found = engine::Physics::OverlapSphereNonAlloc(
        transform()->position(), *blastRadius, max_Explosion_detect.data(),
        static_cast<int>(max_Explosion_detect.size()), explosionLayer.value, engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = max_Explosion_detect[static_cast<size_t>(i)];
        // Slots are emptied as they are read, so the pooled shell keeps no pointers to colliders
        // between shots.
        max_Explosion_detect[static_cast<size_t>(i)] = nullptr;
        if (!collider) continue;
        // Damage goes out per collider: an entity with two of them in range is hurt twice, and
        // colliders without an entity are passed over.
        if (BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>())
            entity->Damage(damage, typeDamage);
    }
}

void MortarCore::SetMarkerScale(float scale) {
    if (!propertyBlockMade) return;
    const engine::Ref<engine::MeshRenderer>* marker = LevelEntry(meshRenderer_pointer, curentLvMine);
    if (!marker || !*marker) return;
    propertyBlock.SetFloat("_Scale", scale);
    (*marker)->SetPropertyBlock(propertyBlock);
}

void MortarCore::Init() {
    // The explosions too: one left showing by the template would hang over every later shot.
    for (const auto& core : core_LV) Show(&core, false);
    for (const auto& effect : vfxExplosion_Lv) Show(&effect, false);
    propertyBlock.SetFloat("_Scale", 1.0f);
    propertyBlock.SetColor("_InnerColor", _OuterColor);
    propertyBlock.SetColor("_OuterColor", _OuterColor);
    // Makes OnDisable run this setup once per projectile and lets SetMarkerScale start working.
    propertyBlockMade = true;
    for (const auto& marker : meshRenderer_pointer) {
        if (!marker) continue;
        marker->SetEnabled(false);
        // With no shared material set, the marker keeps its own.
        if (sharedMaterial_pointer) marker->sharedMaterial = sharedMaterial_pointer;
        marker->SetPropertyBlock(propertyBlock);
    }
    for (const auto& crater : meshRenderer_Crater) Switch(&crater, false);
    for (const auto& extra : skin_LV) Show(&extra, false);
}

void MortarCore::KillTweens() {
    tweenPointer.Kill();
    flight.Kill();
    hideCall.Kill();
    // Empty handles leave nothing of the old shot behind, so IsFlying does not report it.
    tweenPointer = {};
    flight = {};
    hideCall = {};
}

void MortarCore::OnDisable() {
    KillTweens();
    // Covers every level once; the lines below hide just the current level, which is enough
    // because Shot and Explosion show no other.
    if (!propertyBlockMade) Init();
    Show(LevelEntry(skin_LV, curentLvMine), false);
    Show(LevelEntry(vfxExplosion_Lv, curentLvMine), false);
    Show(LevelEntry(core_LV, curentLvMine), false);
    Switch(LevelEntry(meshRenderer_pointer, curentLvMine), false);
    Switch(LevelEntry(meshRenderer_Crater, curentLvMine), false);
    // Comes last, so the shell is already hidden and has no timers running when it is handed back.
    OnDespawn();
}

void MortarCore::OnDestroy() { KillTweens(); }

}  // namespace game
