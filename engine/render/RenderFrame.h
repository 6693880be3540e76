#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/DrawRecord.h"

namespace engine {

struct UiDrawList;

// The camera a frame is seen through.
struct CameraState {
    // False when the scene has no enabled camera: backends then only clear and draw the UI.
    bool valid = false;
    // Instance id of the camera component.
    int cameraId = 0;
    // Its pose, matrices and settings at the time of the frame.
    Vector3 position{0.f};
    Vector3 forward{0.f, 0.f, 1.f};
    Matrix4x4 view{1.f};
    Matrix4x4 projection{1.f};
    float fieldOfView = 60.f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    uint32_t cullingMask = ~0u;
};

// The frame's one directional light and the ambient term.
struct LightState {
    // The way the light travels (its transform's forward).
    Vector3 direction = glm::normalize(Vector3(0.3f, -1.f, 0.5f));
    // Colour and strength of the direct light, and the light that reaches every surface.
    Color color{1.f};
    float intensity = 1.f;
    Color ambient{0.4f, 0.4f, 0.45f, 1.f};
};

// Everything one rendered frame shows, handed to the backend once per frame.
struct RenderFrame {
    // Time.frameCount of the frame, and the screen it was gathered for.
    int frameNumber = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    CameraState camera;
    LightState light;
    // In submission order: renderers in the order they were enabled, then Graphics calls.
    std::vector<DrawRecord> draws;
    // The UI of the frame; valid only during Submit.
    const UiDrawList* ui = nullptr;

    // The draws of one renderer (by instance id).
    std::vector<const DrawRecord*> DrawsOf(int rendererId) const;
    // The draws of one kind.
    std::vector<const DrawRecord*> DrawsOfKind(DrawKind kind) const;
};

}  // namespace engine
