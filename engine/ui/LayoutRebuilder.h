#pragma once

namespace engine {

class RectTransform;

// Layout on demand. The UI lays everything out before it routes the pointer and before it
// draws; code that reads child positions right after changing a group calls this first.
class LayoutRebuilder {
public:
    // Runs every active layout group in the subtree, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
