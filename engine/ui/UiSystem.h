#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;

// The UI of one engine: it keeps the canvases, lays them out, routes the frame's pointer and
// keyboard input to widgets in the input phase, and builds the draw list in the render phase
// (before the renderer reads it).
class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    // The UI of the engine that runs the object's scene, or null.
    static UiSystem* Of(const GameObject* object);

    void Input() override;
    void Render() override;

    // What the renderer draws this frame: back to front, in window pixels, origin top-left.
    const UiDrawList& drawList() const { return drawList_; }
    // Rebuilds the draw list from the widgets now (the render phase does this every frame).
    void BuildDrawList();
    // Places every canvas over the window and lays out every rectangle and layout group.
    void RefreshLayout();
    // Raycast-target graphics under a screen point (origin bottom-left), top-most first.
    std::vector<RaycastResult> Raycast(const Vector2& screenPoint) const;

    EventSystem& eventSystem() { return eventSystem_; }
    // Active root canvases in draw order (sorting order, then the order they were enabled).
    std::vector<Canvas*> Canvases() const;

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    // Visits every active object under the root canvases in draw order, with the canvas-group
    // effect that reaches it.
    void Walk(const std::function<void(GameObject*, const CanvasGroup::Effect&, const Canvas&)>& visit) const;

private:
    // A registered canvas and when it was enabled, the tie-break of the draw order.
    struct CanvasEntry {
        Ref<Canvas> canvas;
        uint64_t enabledOrder = 0;
    };
    // A state tint a selectable lends to a graphic; the later of two for one graphic wins.
    struct Tint {
        const Graphic* graphic;
        size_t order;
        Color color;
    };

    // The screen rectangle (origin bottom-left) the masks above an object leave visible.
    struct Clip {
        bool active = false;
        Rect screen;
    };

    // Puts the registered canvases in draw order, in place.
    void SortCanvases() const;
    // Walk without the std::function: each object gets the effect and the clip passed down from its parent.
    template <typename F>
    void Visit(F&& visit) const;
    template <typename F>
    void VisitBelow(GameObject* go, const CanvasGroup::Effect& inherited, const Clip& clip, const Canvas& canvas,
                    F& visit) const;
    // The next command of the list being built, its strings and runs kept for reuse.
    UiDrawCommand& NextCommand(size_t& used);

    mutable std::vector<CanvasEntry> canvases_;
    uint64_t nextEnabledOrder_ = 0;
    EventSystem eventSystem_;
    UiDrawList drawList_;
    // Kept from frame to frame so building the list allocates nothing once the UI is steady.
    std::vector<Tint> tints_;
    std::vector<const Graphic*> hidden_;
};

}  // namespace engine
