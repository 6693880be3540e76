/*
 * Gives layout groups their shared steps: choosing the children, turning the alignment into
 * fractions and writing a top-left based rectangle into a child's anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
    std::vector<RectTransform*>& out = children_;
    out.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy() || !go->IsAlive()) continue;
        if (auto* e = go->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        // A child without a RectTransform is given one here.
        out.push_back(RectTransform::Of(go));
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float width, float height) {
    const Vector2 pivot = child->pivot();
    child->SetAnchors(Vector2(0.f, 1.f), Vector2(0.f, 1.f));
    child->SetSizeDelta(Vector2(width, height));
    // The anchored position locates the pivot, with y upwards: y 10, height 20 and a centred pivot
    // give -20.
    child->SetAnchoredPosition(Vector2(x + width * pivot.x, -(y + height * (1.f - pivot.y))));
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // Relies on the enum running row by row, three to a row: value 5 gives (1, 0.5).
    const int a = int(childAlignment);
    return Vector2(float(a % 3) * 0.5f, float(a / 3) * 0.5f);
}

}  // namespace engine
