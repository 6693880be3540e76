/*
 * Finds a graphic's rectangle and canvas through the object hierarchy, and supplies the
 * plain-rectangle drawing that derived graphics override.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The climb goes on past the first hit, so the outermost enabled canvas wins.
    for (const GameObject* go = gameObject(); go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

void Graphic::Populate(UiDrawCommand& command, const Color&) const { command.kind = UiDrawKind::Rect; }

}  // namespace engine
