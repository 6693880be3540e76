#pragma once
// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/TempDirectory.h"

namespace contenttests {

// How one run of the castle program ended.
struct ProgramRun {
    // The exit code; -1 when it was killed.
    int exitCode = -1;
    // The signal that killed it; 0 when it exited.
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs the built castle program in the folder, silent, with the offscreen video driver unless the
// extra environment assignments ("CASTLE_TEST_KILL=frame:9", "SDL_VIDEODRIVER=") say otherwise.
inline ProgramRun RunProgram(const std::string& arguments, const enginetests::TempDirectory& dir,
                             const std::string& environment = "") {
    // The GL driver's own allocations can't be traced back to us, so a sanitizer build of the
    // program is not asked about leaks here; the in-process suites are.
    const std::string command = "cd '" + dir.Path().string() +
                                "' && exec env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "
                                "SDL_AUDIODRIVER=dummy " +
                                environment + " '" + std::string(CASTLE_EXE) + "' " + arguments +
                                " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    ProgramRun run;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        // A shell reports a child killed by a signal as 128 + the signal.
        if (run.exitCode > 128 && run.exitCode < 160) {
            run.signal = run.exitCode - 128;
            run.exitCode = -1;
        }
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    run.out = enginetests::ReadFile(dir / "out.txt");
    run.err = enginetests::ReadFile(dir / "err.txt");
    return run;
}

}  // namespace contenttests

#endif
