/*
 * Keeps the frame-rate target and quit request in process-wide variables; Quit only raises a flag,
 * which stays up until ResetForTests.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
int g_targetFrameRate = -1;
bool g_quit = false;
}  // namespace

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
bool Application::isPlaying() { return true; }
void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ResetForTests() {
    g_targetFrameRate = -1;
    g_quit = false;
}

}  // namespace engine
