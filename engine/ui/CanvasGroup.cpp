#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject* object) {
    Effect e = inherited;
    for (CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) e = Effect{};
        e.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* go = object; go; go = go->parentObject()) {
        chain.push_back(go);
        bool stops = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
            stops = stops || (g->enabled() && g->ignoreParentGroups);
        if (stops) break;
    }
    Effect e;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Combine(e, *it);
    return e;
}

}  // namespace engine
