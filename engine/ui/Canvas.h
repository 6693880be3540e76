#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class RectTransform;

// The root of a screen-space overlay UI: it fills the window, scales its content and orders
// itself among other canvases. A canvas below another canvas is laid out as a plain rectangle.
class Canvas : public Behaviour {
public:
    // How the content is scaled to the window.
    enum class ScaleMode {
        ConstantPixelSize,    // by constantScaleFactor
        ScaleWithScreenSize,  // so that referenceResolution fits, blended by matchWidthOrHeight
    };

    // Higher orders draw on top and get the pointer first.
    int sortingOrder = 0;
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1920.f, 1080.f};
    // 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.f;
    float constantScaleFactor = 1.f;

    // The factor from canvas units to screen pixels now.
    float scaleFactor() const;
    // True when no canvas encloses this one.
    bool isRootCanvas() const;
    // The size of a root canvas in its own units: the screen divided by the scale factor.
    Vector2 RootSize() const;
    RectTransform* rectTransform() const;
    // Places a root canvas over the window (the UI does this every frame before it is used).
    void Refresh() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
