/*
 * Turns argv into a CommandLine and builds the help text. Parsing has two stages that share one
 * struct: a loop reads the options from left to right into it, then the checks after the loop
 * reject combinations that no single option can judge. The first problem stops the parse with a
 * message, and a help request stops it with success, skipping the remaining arguments and the
 * combination checks. The help text takes its key names from InputTimeline, so that list follows
 * the names the timeline parser knows.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/InputTimeline.h"
#include "app/PrintableText.h"

namespace castle {

namespace {

// Succeeds only when strtod consumes the whole text, so "5s" fails while "1e3" gives 1000. strtod
// also reads "inf" and "nan" and turns an overflow such as "1e999" into infinity, which isfinite
// refuses. The copy gives strtod the terminating zero that a string_view need not have. `out` may
// be overwritten even when the result is false.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Goes through double, so "5.0" and "1e3" count as whole numbers and "1.5" does not. The range is
// checked before the cast because converting a double that does not fit in an int is undefined.
// `out` keeps its value on failure.
bool ParseInt(std::string_view text, int& out) {
    double d = 0;
    if (!ParseNumber(text, d) || d != std::floor(d) || std::abs(d) > 2147483647.0) return false;
    out = int(d);
    return true;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    // Starts from the defaults, so nothing from an earlier use of the struct survives.
    out = CommandLine{};
    int i = 1;
    if (i < argc) {
        // A mode word counts only as the first argument: "castle --seed 3 run" reaches the loop
        // with "run" and fails there as an unknown argument. Without a mode word the default,
        // Play, stays.
        const std::string_view first = argv[i];
        if (first == "play") {
            out.mode = CommandLine::Mode::Play;
            ++i;
        } else if (first == "run") {
            out.mode = CommandLine::Mode::Run;
            ++i;
        } else if (first == "help") {
            out.mode = CommandLine::Mode::Help;
            return true;
        }
    }
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Captures `i` by reference and moves it on, so the loop does not read the value again as
        // an option. The next argument is taken as it stands, even with a leading dash, which is
        // what lets "--seed -5" through.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = Printable(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            out.mode = CommandLine::Mode::Help;
            return true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || s < 0) {
                error = "--seconds wants a number of seconds, not '" + Printable(v) + "'";
                return false;
            }
            out.seconds = s;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshotPath)) return false;
        } else if (arg == "--input") {
            if (!value(out.inputPath)) return false;
        } else if (arg == "--report") {
            if (!value(out.reportPath)) return false;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            // These names must stay in step with the message below, the help text and
            // GameSession::Start, which builds the default scene for a name it does not test for.
            if (v != "default" && v != "spider-prototype") {
                error = "unknown scene '" + Printable(v) + "' (scenes: default, spider-prototype)";
                return false;
            }
            out.scene = v;
        } else if (arg == "--seed") {
            int s = 0;
            if (!value(v)) return false;
            if (!ParseInt(v, s)) {
                error = "--seed wants a whole number, not '" + Printable(v) + "'";
                return false;
            }
            out.seed = s;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves
            // "720x2" as the height and fails. The npos test must come first, since x + 1 would
            // otherwise wrap round to 0.
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), w) ||
                !ParseInt(std::string_view(v).substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size wants WIDTHxHEIGHT (16..8192), not '" + Printable(v) + "'";
                return false;
            }
            out.width = w;
            out.height = h;
        } else {
            error = "unknown argument '" + Printable(arg) + "' (see castle --help)";
            return false;
        }
    }
    // Help has returned by now, so after this check and the next one `headless` is true exactly
    // when the mode is Run.
    if (out.mode == CommandLine::Mode::Run && !out.headless) {
        error = "castle run needs --headless (castle play opens a window)";
        return false;
    }
    if (out.mode == CommandLine::Mode::Play && out.headless) {
        error = "castle play opens a window; use castle run --headless for no window";
        return false;
    }
    if (out.headless && !out.screenshotPath.empty()) {
        error = "--screenshot needs a window: use castle play";
        return false;
    }
    // Tests whether --seconds was given, not its value, so "--seconds 0" passes. Without a limit,
    // a headless run would end only if the game itself asked to quit.
    if (out.headless && !out.seconds) {
        error = "castle run --headless needs --seconds N";
        return false;
    }
    // Only a windowed run gets here with a screenshot path. It needs an end time, but one given by
    // the user is kept, even 0.
    if (!out.screenshotPath.empty() && !out.seconds) out.seconds = 1.0;
    return true;
}

std::string HelpText() {
    // The text is written in two pieces around the generated key list. The defaults quoted here
    // are typed by hand and must follow CommandLine.h when they change.
    std::string text = R"(castle - the castle game

Usage:
  castle [play] [options]            open a window and play
  castle run --headless --seconds N  run without a window for N seconds of game time
  castle --help                      this text

Options (both modes):
  --seconds N        stop after N seconds of game time
  --input FILE       replay timed key and pointer events from FILE (see below)
  --report FILE      write what a player would see at the end as JSON
  --data-dir DIR     keep the saved preferences in DIR (default: $CASTLE_DATA_DIR,
                     else $XDG_DATA_HOME/castle, else ~/.local/share/castle)
  --seed N           seed of the game's random numbers (default: from the clock;
                     the report names the seed used)
  --size WxH         window or screen size in pixels (default 1280x720)
  --scene NAME       the scene to run (default: default):
                       default           the game
                       spider-prototype  a four-legged body walking a loop on its own, its
                                         feet stepping one at a time (the report's "spider")
Window only:
  --screenshot FILE  write a PNG of the window after --seconds (default 1)

Frames run at the 60 fps target. With --seconds, --input or --screenshot (and always
headless) every frame advances the game by exactly one frame time, so the same
arguments give the same run; in a window the run is also held to real time.

Input timeline: one event per line, '#' starts a comment, times in seconds from the start:
  0.5 key W down
  1.2 key W up
  2.0 pointer 0 down 300 400
  2.1 pointer 0 move 320 400
  2.3 pointer 0 up 320 400
Key names (any letter case):
)";
    text += InputTimeline::KeyNamesHelp();
    text += R"(Pointer ids: 0 and up are fingers, -1 the left mouse button, -2 the right, -3 the middle.
Pointer positions are window pixels from the top-left corner, as in a screenshot.
An event is applied in the first frame that starts at or after its time.
A timeline that cannot be read, or a line in it that cannot, stops the program with exit code 2.

Report (JSON): mode, scene, frames, seconds, seed, errors and warnings logged (with the first
few messages of each), frame times (median, p99, the longest and its frame number), and a
"game" object describing the game state (pool counts included).

Without a display, `castle play` stops: run `castle run --headless --seconds N` instead, or
give it a virtual display with `xvfb-run castle play`.

Exit codes: 0 done, 1 no display, the window, GL context or an output file failed (output
files are checked before the run starts), 2 bad arguments or a bad input timeline.
)";
    return text;
}

}  // namespace castle
