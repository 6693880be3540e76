#pragma once
#include "app/CommandLine.h"

namespace castle {

// `castle run --headless`: the game without a window, as fast as it computes. Returns the exit code.
int RunHeadless(const CommandLine& commandLine);

}  // namespace castle
