/*
 * Both queries convert the screen point through RectTransform::ScreenToLocal and answer false for
 * a null rectangle before dereferencing it; the camera argument plays no part.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera*, Vector2& localPoint) {
    return rect && rect->ScreenToLocal(screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera*) {
    Vector2 local;
    // The conversion has to come first, since it fills local in the pivot-relative space that
    // rect() also uses.
    return rect && rect->ScreenToLocal(screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace engine
