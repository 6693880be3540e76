/*
 * Each frame, projects a world point through the main camera and moves the label's rectangle
 * there.
 */
#include "content/play/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

void WorldLabel::LateUpdate() {
    const engine::Transform* point = target.Get();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (!point || !camera || !canvas) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(point->position() + offset);
    const float scale = canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // Screen pixels become canvas units: pixel 960 at scale 2 is 480. A depth of zero or less
    // would project to a mirrored point, so the label goes far off screen.
    const engine::Vector2 at = screen.z > 0.0f ? engine::Vector2(screen.x, screen.y) / scale : engine::Vector2(-1e4f);
    engine::RectTransform::Of(gameObject())->SetAnchoredPosition(at);
}

}  // namespace content
