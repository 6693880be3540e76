/*
 * Runs the game in a window from start to exit code. The session is prepared first, then the
 * window, the OpenGL renderer and the optional sound are opened, and only then does the session
 * start. Each pass of the loop forwards window events, measures the time since the last pass,
 * advances the session by one frame, swaps buffers and sleeps until the next frame is due. A quit
 * event or a finished session ends the loop, and the session's closing result becomes the exit
 * code.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/GameSession.h"
#include "app/PngFile.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/GameLibrary.h"

namespace castle {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A stall (debugger, dragged window) must not turn into one giant step.
constexpr double kLongestRealStep = 0.25;

std::unique_ptr<engine::SdlWindow> OpenWindow(const CommandLine& commandLine, std::string& error) {
    engine::WindowOptions options;
    options.title = game::GameName();
    options.width = commandLine.width;
    options.height = commandLine.height;
    auto window = engine::SdlWindow::Open(options, error);
    // A driver named in the environment is taken as it is: the window, or null with the error from
    // opening it, goes back without the hint below.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return window;
    // Without a display SDL falls back to drawing off screen, where a window nobody sees would run
    // forever; off-screen drawing is only for those who ask for it by name (screenshots, tests).
    if (window && window->videoDriver() == "offscreen") {
        // Dropping the window sends this case through the same failure message as a window that
        // never opened.
        window.reset();
        error = "the only video driver left is offscreen";
    }
    if (!window)
        error = "no display was found (" + error +
                "); run without a window with `castle run --headless --seconds N`, or give the game a virtual "
                "display with `xvfb-run castle play`";
    return window;
}

// Input is queued on the session's input system, while minimizing and restoring reach the engine
// at once as pause and resume. A resize needs nothing here because the loop reads the window size
// every frame.
void Forward(const engine::WindowEvent& e, GameSession& session, bool& quit) {
    engine::InputSystem& input = session.input();
    switch (e.kind) {
        case engine::WindowEvent::Kind::Quit: quit = true; break;
        case engine::WindowEvent::Kind::Key: input.QueueKey(e.key, e.down); break;
        case engine::WindowEvent::Kind::Pointer: input.QueuePointer(e.pointer); break;
        case engine::WindowEvent::Kind::Text: input.QueueText(e.text); break;
        case engine::WindowEvent::Kind::Minimized: session.engine().BroadcastApplicationPause(true); break;
        case engine::WindowEvent::Kind::Restored: session.engine().BroadcastApplicationPause(false); break;
        case engine::WindowEvent::Kind::Resized: break;
    }
}

}  // namespace

int RunWindow(const CommandLine& commandLine) {
    GameSession session(commandLine);
    std::string error;
    if (const int code = session.Prepare(error); code != 0) {
        std::fprintf(stderr, "castle: %s\n", error.c_str());
        return code;
    }
    // Declared before the engine's owner is started, so the GL context outlives the renderer.
    std::unique_ptr<engine::SdlWindow> window = OpenWindow(commandLine, error);
    if (!window) {
        std::fprintf(stderr, "castle: %s\n", error.c_str());
        return 1;
    }
    auto gl = std::make_unique<engine::GlRenderBackend>(&engine::SdlWindow::GetProcAddress, kFontPath);
    if (!gl->ok()) {
        std::fprintf(stderr, "castle: OpenGL: %s\n", gl->error().c_str());
        return 1;
    }
    // Ownership moves into the session at Start, so this plain pointer is kept for the viewport,
    // the description and the screenshot.
    engine::GlRenderBackend* renderer = gl.get();
    std::string audioError;
    std::unique_ptr<engine::AudioBackend> audio = engine::SdlAudioBackend::Open(audioError);
    // Missing sound is only logged; the session then starts with a null audio backend.
    if (!audio) engine::Debug::Log("castle: no sound (" + audioError + ")");
    session.Start(std::move(gl), std::move(audio));
    engine::Debug::Log("castle: " + renderer->description() + " via " + window->videoDriver());

    using Clock = std::chrono::steady_clock;
    const bool fixed = commandLine.fixedStep();
    auto last = Clock::now();
    auto nextFrame = last;
    bool quit = false;
    // With no screenshot asked for, this starts true and the end of the session goes straight to
    // quitting.
    bool wroteShot = commandLine.screenshotPath.empty();
    while (!quit) {
        for (engine::WindowEvent e; window->Poll(e);) Forward(e, session, quit);
        if (quit) break;
        const auto now = Clock::now();
        const double real = std::min(kLongestRealStep, std::chrono::duration<double>(now - last).count());
        last = now;
        const double target = GameSession::TargetFrameTime();
        const int w = window->width(), h = window->height();
        renderer->SetViewportSize(w, h);
        // A fixed step advances by the target time whatever the clock says. Otherwise the measured
        // time is used, held between 0.0001 and 0.25 s: a 3 s stall counts as 0.25 s, and a first
        // pass of almost nothing as 0.0001 s.
        session.Frame(fixed ? target : std::max(real, 1e-4), w, h);
        if (session.Done()) {
            if (!wroteShot) {
                // The pixels are read before the swap below, since a swap may leave the back
                // buffer's content undefined.
                std::vector<uint8_t> pixels;
                int pw = 0, ph = 0;
                if (!renderer->ReadPixels(pixels, pw, ph) || !WritePng(commandLine.screenshotPath, pixels, pw, ph)) {
                    std::fprintf(stderr, "castle: cannot write the screenshot '%s'\n",
                                 commandLine.screenshotPath.c_str());
                    // The session is still finished, but its result is ignored: a failed
                    // screenshot exits with 1.
                    session.Finish(error);
                    return 1;
                }
                wroteShot = true;
            }
            quit = true;
        }
        window->Swap();
        // Hold the frame-rate target.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(target));
        const auto after = Clock::now();
        // Deadlines advance from the previous deadline, so small oversleeps do not add up. A late
        // frame restarts the schedule from now instead of rushing to catch up: with a 20 ms
        // target, a frame due at 40 ms that ends at 70 ms puts the next deadline at 90 ms.
        if (nextFrame > after)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = after;
    }
    const int code = session.Finish(error);
    if (code != 0) std::fprintf(stderr, "castle: %s\n", error.c_str());
    return code;
}

}  // namespace castle
