#pragma once
#include <string>

#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

namespace engine {

// A sprite (or a flat colour when it has none), whole or cut by a fill amount.
class Image : public Graphic {
public:
    using Type = ImageType;
    using FillMethod = ::engine::FillMethod;

    // The picture's id; empty paints a flat rectangle in the colour.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // See FillMethod for the values per method.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1 (a NaN reads as 0).
    void SetFillAmount(float value);

    void Populate(UiDrawCommand& command, const Color& tint) const override;

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
