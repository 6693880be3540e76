/*
 * Folds the enabled groups on an object and its ancestors into one effect, with EffectOn recursing
 * upwards and Combine applying each object's groups on the way back.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject* object) {
    Effect e = inherited;
    object->ForEachComponent<CanvasGroup>([&e](const CanvasGroup* g) {
        if (!g->enabled()) return;
        // The reset comes before this group's own values are applied, so they survive it.
        if (g->ignoreParentGroups) e = Effect{};
        e.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    });
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    // Up the parents to the first object with a group that ignores its parents, then back down.
    bool stops = false;
    object->ForEachComponent<CanvasGroup>(
        [&stops](const CanvasGroup* g) { stops = stops || (g->enabled() && g->ignoreParentGroups); });
    const GameObject* parent = object->parentObject();
    // An alpha of 0.5 on both parent and child gives 0.25 here.
    return Combine(stops || !parent ? Effect{} : EffectOn(parent), object);
}

}  // namespace engine
