/*
 * Drives a GameSession through a whole run without a window, printing a failure to stderr and
 * returning its exit code.
 */
#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/GameSession.h"
#include "engine/render/RecordingRenderBackend.h"

namespace castle {

int RunHeadless(const CommandLine& commandLine) {
    GameSession session(commandLine);
    std::string error;
    // Returning here skips Start and Finish, so the session is destroyed without ever having had
    // an engine; its destructor checks for that.
    if (const int code = session.Prepare(error); code != 0) {
        std::fprintf(stderr, "castle: %s\n", error.c_str());
        return code;
    }
    // Only the last frame is kept; nothing is heard.
    session.Start(std::make_unique<engine::RecordingRenderBackend>(1), nullptr);
    while (!session.Done()) session.Frame(GameSession::TargetFrameTime(), commandLine.width, commandLine.height);
    const int code = session.Finish(error);
    if (code != 0) std::fprintf(stderr, "castle: %s\n", error.c_str());
    return code;
}

}  // namespace castle
