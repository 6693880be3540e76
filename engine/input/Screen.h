#pragma once

namespace engine {

// The window's size in pixels, as the host last reported it to the current engine.
class Screen {
public:
    // 1920 x 1080 until the host says otherwise (or without an input system).
    static int width();
    static int height();
};

}  // namespace engine
