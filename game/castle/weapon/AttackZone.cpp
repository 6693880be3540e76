/*
 * Sets up the marker renderers once, in Awake or OnCreate, whichever comes first, and shows the
 * marker of one level at a given point. Switching the object off hides every marker, so none stays
 * lit for the next showing, and returns it to its pool.
 */
#include "game/castle/weapon/AttackZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/castle/weapon/LevelEntry.h"

namespace game {

void AttackZone::Awake() {
    // The pools never call OnCreate, so the markers get their material and block here.
    Prepare();
}

void AttackZone::Prepare() {
    if (prepared) return;
    prepared = true;
    propertyBlock.SetFloat("_Scale", 1.0f);
    propertyBlock.SetColor("_InnerColor", _InnerColor);
    propertyBlock.SetColor("_OuterColor", _InnerColor);
    for (const auto& marker : meshRenderer_pointer_lv) {
        if (!marker) continue;
        marker->SetEnabled(false);
        if (sharedMaterial_pointer) marker->sharedMaterial = sharedMaterial_pointer;
        marker->SetPropertyBlock(propertyBlock);
    }
}

void AttackZone::OnCreate() {
    Prepare();
    gameObject()->SetActive(false);
}

void AttackZone::Set(const engine::Vector3& position, int lv) {
    ++showing;
    transform()->SetPosition(position);
    // A level without an entry, or with an empty one, lights no marker, but the object is still
    // placed and switched on.
    if (const auto* marker = LevelEntry(meshRenderer_pointer_lv, lv); marker && *marker) (*marker)->SetEnabled(true);
    gameObject()->SetActive(true);
}

void AttackZone::OnDisable() {
    OnDespawn();
    for (const auto& marker : meshRenderer_pointer_lv)
        if (marker) marker->SetEnabled(false);
}

}  // namespace game
