#pragma once
#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class RenderSystem;

// A directional light shining along its transform's forward; the first enabled one lights the scene.
class Light : public Component {
public:
    // Colour of the light, scaled by intensity.
    Color color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 1.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
