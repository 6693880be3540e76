#pragma once
#include "app/CommandLine.h"

namespace castle {

// `castle play`: the game in an SDL window drawn with OpenGL, with sound. Returns the exit code.
int RunWindow(const CommandLine& commandLine);

}  // namespace castle
