#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole subtree of UI: its values combine with those of enclosing groups
// (alpha multiplies, the flags must all allow) up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    // 0..1, multiplied into every graphic below.
    float alpha = 1.f;
    // False makes every selectable below refuse the pointer.
    bool interactable = true;
    // False lets the pointer pass through every graphic below.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object, from the enabled groups on it and above it.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject* object);
    // The groups of one object applied on top of what its parent passed down; sets stop when a
    // group ignores its parents.
    static Effect Combine(const Effect& inherited, const GameObject* object);
};

}  // namespace engine
