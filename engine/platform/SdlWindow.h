#pragma once
#include <memory>
#include <string>

#include "engine/platform/WindowEvent.h"

namespace engine {

// Settings of the game window.
struct WindowOptions {
    // Shown in the title bar; the application names itself.
    std::string title;
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = false;
    // Video driver to use ("offscreen" draws without a display); empty lets SDL choose.
    std::string videoDriver;
};

// The SDL2 window with its OpenGL 3.3 core context (current on the creating thread).
class SdlWindow {
public:
    // Null with the reason in `error` when no window or no GL 3.3 context can be had.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The next pending event; false when there is none.
    bool Poll(WindowEvent& event);
    // Shows the frame drawn since the last swap.
    void Swap();
    // Drawable size in pixels.
    int width() const;
    int height() const;
    // The video driver in use ("x11", "offscreen", ...).
    std::string videoDriver() const;
    // The GL entry point of that name, for the render backend.
    static void* GetProcAddress(const char* name);

private:
    SdlWindow() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
