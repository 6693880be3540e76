/*
 * Runs the enabled layout groups of a subtree on the spot. Parents must come first, because a
 * group reads its own rectangle, which its parent's group may just have resized.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::vector<GameObject*> subtree;
    root->gameObject()->CollectSubtree(subtree);
    for (GameObject* go : subtree) {
        if (!go->activeInHierarchy()) continue;
        for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
            if (g->enabled()) g->SetLayout();
    }
}

}  // namespace engine
