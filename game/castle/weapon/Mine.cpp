/*
 * Carries one throw from flight to blast: ShotMine starts the jump, its end calls Arm, a touch
 * lights the fuse and Explosion deals the damage. The mine's own object sits at the target from
 * the start, so the trigger and the blast share that centre while only the level's model flies.
 * Armed mines also stand in one list shared by all mines, which OldestArmed reads from the front.
 * Switching the object off ends any stage, because OnDisable cancels the pending steps and
 * restores the resting state before the mine goes back to its pool.
 */
#include "game/castle/weapon/Mine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/castle/entity/BasicEntity.h"

namespace game {

namespace {

// Every armed mine, longest waiting first.
std::vector<engine::Ref<Mine>> waiting;
ENGINE_STATIC_RESET(waiting);

constexpr float kSwellScale = 1.4f;
constexpr float kHopHeight = 0.8f;
// With the default fuse of 2 s the hop starts at 0.8 * 2 = 1.6 s and ends at 1.9 s, just before
// the blast. A fuse under 1.5 s leaves less than 0.3 s for it, so the blast comes first.
constexpr float kHopTime = 0.3f;
constexpr float kHopStart = 0.8f;
constexpr float kEffectTime = 5.0f;

void Show(const engine::Ref<engine::Transform>& part, bool on) {
    if (engine::Transform* t = part.Get()) t->gameObject()->SetActive(on);
}

}  // namespace

// With three entries, level 5 gives index 2 and level -1 gives index 0. The pointer refers into
// the list itself, so it holds only while the list is unchanged.
template <typename T>
const T* Mine::AtLevel(const std::vector<T>& list, int lv) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp(lv, 0, static_cast<int>(list.size()) - 1))];
}

void Mine::Awake() {
    for (const auto& model : min_LV) Show(model, false);
    SetTrigger(false);
    propertyBlock.SetFloat("_Scale", 1.0f);
    propertyBlock.SetColor("_InnerColor", _OuterColor);
    propertyBlock.SetColor("_OuterColor", _OuterColor);
    for (const auto& marker : meshRenderer_pointer) {
        engine::Renderer* renderer = marker.Get();
        if (!renderer) continue;
        renderer->SetEnabled(false);
        renderer->sharedMaterial = sharedMaterial_pointer;
        renderer->SetPropertyBlock(propertyBlock);
    }
    // Recorded once, before any fuse can move the skin; PutAway restores the position only when
    // this was done.
    if (engine::Transform* s = skin.Get()) {
        skinRestPosition = s->localPosition();
        skinRestKnown = true;
    }
}

void Mine::ShotMine(engine::Transform* start, const engine::Vector3& target, float damageValue, float flightTime,
                    float arcHeight, int lv) {
    // A mine thrown again before it went back to its pool must not keep its earlier flight or fuse.
    PutAway();
    // Stored unclamped: AtLevel clamps it against each list separately, so the lists may differ in
    // length.
    curentLvMine = lv;
    damage = damageValue;
    transform()->SetPosition(target);

    const engine::Ref<engine::Transform>* model = AtLevel(min_LV, curentLvMine);
    vizualMin = model ? *model : engine::Ref<engine::Transform>();
    // With no radius listed, the collider keeps the radius it already has.
    if (const float* radius = AtLevel(radiusCollider_Lv, curentLvMine))
        if (engine::SphereCollider* trigger = sphereCollider.Get()) trigger->radius = *radius;

    engine::Transform* visual = vizualMin.Get();
    if (!visual) {
        // Nothing to fly: the mine lies armed where it was thrown.
        Arm();
        return;
    }
    visual->gameObject()->SetActive(true);
    if (start) visual->SetPosition(start->position());
    // The trigger stays off during the flight, since PutAway disabled it and only Arm enables it.
    steps.Keep(
        gameObject(),
        engine::Tween::Jump(visual, target, arcHeight, 1, flightTime).SetEase(ease).OnComplete([this] { Arm(); }));
}

void Mine::OnTriggerEnter(engine::Collider*) {
    // Lets one touch through per throw; a second collider entering during the fuse would otherwise
    // schedule a second blast.
    if (!armed || fuseLit) return;
    fuseLit = true;
    armed = false;
    LeaveLine();
    SetTrigger(false);
    SetMarker(curentLvMine, false);
    if (engine::Transform* s = skin.Get()) {
        const engine::Vector3 atContact = s->localPosition();
        steps.Keep(gameObject(), engine::Tween::Scale(s, kSwellScale, dalayExplosion).SetUpdate(true).OnComplete([s] {
            s->SetLocalScale(engine::Vector3(1.0f));
        }));
        steps.Keep(gameObject(), engine::Tween::LocalMoveY(s, atContact.y + kHopHeight, kHopTime)
                                     .SetDelay(kHopStart * dalayExplosion)
                                     .SetUpdate(true)
                                     .OnComplete([s, atContact] { s->SetLocalPosition(atContact); }));
    }
    // Outside the skin check, so a mine without a skin still explodes.
    steps.After(gameObject(), dalayExplosion, [this] { Explosion(); });
}

void Mine::Explosion() {
    const engine::SphereCollider* trigger = sphereCollider.Get();
    // The blast reuses the trigger's radius in world units, so it reaches as far as the contact
    // zone; with no collider it is 0.
    const float radius = trigger ? trigger->worldRadius() : 0.0f;
    const int found = engine::Physics::OverlapSphereNonAlloc(
        transform()->position(), radius, max_Explosion_detect.data(), static_cast<int>(max_Explosion_detect.size()),
        explosionLayer.value, engine::QueryTriggerInteraction::Collide);
    // Collected first: a hit can kill and switch off entities whose colliders are still listed.
    std::vector<engine::Ref<BasicEntity>> struck;
    struck.reserve(static_cast<size_t>(found));
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = max_Explosion_detect[static_cast<size_t>(i)];
        if (!collider) continue;
        if (BasicEntity* entity = collider->gameObject()->GetComponent<BasicEntity>()) struck.emplace_back(entity);
    }
    // An entity with two colliders in range is listed twice and hit twice; the check skips one
    // destroyed by an earlier hit.
    for (const auto& entity : struck)
        if (entity) entity->Damage(damage, typeDamage);

    Show(vizualMin, false);
    if (const auto* effect = AtLevel(vfxExplosion_Lv, curentLvMine)) Show(*effect, true);
    // The object must stay active while the effect plays; switching it off then runs OnDisable,
    // which returns the mine to its pool.
    steps.After(gameObject(), kEffectTime, [this] { gameObject()->SetActive(false); });
}

void Mine::OnDisable() {
    PutAway();
    OnDespawn();
}

void Mine::PutAway() {
    // Goes first, so that no landing, fuse or hide step left from this throw can act on the next
    // one.
    steps.KillAll();
    armed = false;
    LeaveLine();
    fuseLit = false;
    for (const auto& effect : vfxExplosion_Lv) Show(effect, false);
    for (const auto& model : min_LV) Show(model, false);
    for (const auto& marker : meshRenderer_pointer)
        if (engine::Renderer* renderer = marker.Get()) renderer->SetEnabled(false);
    SetTrigger(false);
    // A fuse cut short leaves the skin swollen and raised; the next throw starts from rest.
    if (engine::Transform* s = skin.Get()) {
        s->SetLocalScale(engine::Vector3(1.0f));
        if (skinRestKnown) s->SetLocalPosition(skinRestPosition);
    }
}

Mine* Mine::OldestArmed() {
    // Entries of destroyed or disarmed mines are dropped first, so the front is a live armed mine.
    std::erase_if(waiting, [](const engine::Ref<Mine>& mine) { return !mine || !mine->armed; });
    return waiting.empty() ? nullptr : waiting.front().Get();
}

void Mine::Arm() {
    SetTrigger(true);
    SetMarker(curentLvMine, true);
    armed = true;
    // Leaving before joining keeps one entry per mine and puts it at the back, which is what keeps
    // the list in landing order.
    LeaveLine();
    waiting.emplace_back(this);
}

void Mine::LeaveLine() {
    std::erase_if(waiting, [this](const engine::Ref<Mine>& mine) { return !mine || mine.Get() == this; });
}

void Mine::SetTrigger(bool on) {
    if (engine::SphereCollider* trigger = sphereCollider.Get()) trigger->SetEnabled(on);
}

void Mine::SetMarker(int lv, bool on) {
    if (const auto* marker = AtLevel(meshRenderer_pointer, lv))
        if (engine::Renderer* renderer = marker->Get()) renderer->SetEnabled(on);
}

}  // namespace game
