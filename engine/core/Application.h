#pragma once
#include <string>

namespace engine {

// Process-wide settings the game sets or reads (frame-rate target, quit request).
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying();
    // Asks the host loop to stop after this frame; OnApplicationQuit then reaches every component.
    static void Quit();
    static bool quitRequested();
    static void ResetForTests();
};

}  // namespace engine
