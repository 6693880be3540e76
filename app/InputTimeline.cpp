/*
 * Reads a text script of key and pointer events and replays it into the input system as game time
 * passes. Load reads the file whole and hands it to Parse, which either fills entries_ in time
 * order or leaves it empty with a message naming the bad line. Feed walks the entries once through
 * next_, so it expects times that do not go backwards and queues an entry a single time. The alias
 * table serves both the key lookup and the help text.
 */
#include "app/InputTimeline.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PrintableText.h"
#include "engine/input/InputSystem.h"

namespace castle {

namespace {

// The whole word must be a finite number: "0.5s", "nan" and "1e999" fail. `out` may be overwritten
// even on failure.
bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// "2.0" counts as 2 and "1.5" fails. The limit is checked before the cast, which keeps the
// conversion to int in range.
bool WholeNumber(const std::string& s, int& out) {
    double d = 0;
    if (!Number(s, d) || d != std::floor(d) || std::abs(d) > 1e6) return false;
    out = int(d);
    return true;
}

// Names players and the README use beside the engine's own key names.
struct KeyAlias {
    const char* name;
    engine::KeyCode key;
};
// Searched from the top and before the engine's own names, so an alias wins if both know a name.
// Names without a side, such as "Shift", mean the left key.
constexpr KeyAlias kKeyAliases[] = {
    {"Enter", engine::KeyCode::Return},        {"Esc", engine::KeyCode::Escape},
    {"Shift", engine::KeyCode::LeftShift},     {"Ctrl", engine::KeyCode::LeftControl},
    {"Control", engine::KeyCode::LeftControl}, {"Alt", engine::KeyCode::LeftAlt},
    {"Up", engine::KeyCode::UpArrow},          {"Down", engine::KeyCode::DownArrow},
    {"Left", engine::KeyCode::LeftArrow},      {"Right", engine::KeyCode::RightArrow},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both end iterators makes texts of different length unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Words joined with spaces into lines of at most `width` characters, each line indented.
std::string Wrapped(const std::vector<std::string>& words, size_t width, const std::string& indent) {
    std::string out, line;
    for (const std::string& word : words) {
        // The 1 is the joining space, and the indent is not counted. At width 76, a line of 70
        // takes a 5-letter word (76) but not a 6-letter one (77). A word longer than the width is
        // not cut; it gets a line to itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

}  // namespace

std::optional<engine::KeyCode> InputTimeline::KeyFromName(std::string_view name) {
    for (const KeyAlias& alias : kKeyAliases)
        if (SameIgnoringCase(name, alias.name)) return alias.key;
    const auto key = engine::KeyCodeFromName(name);
    // None is the engine's answer for a name it does not know, so it cannot be used as a key in a
    // timeline.
    if (key == engine::KeyCode::None) return std::nullopt;
    return key;
}

std::string InputTimeline::KeyNamesHelp() {
    std::vector<std::string> names;
    // Runs up to but not including Count, so a key added to the enum before Count shows up in the
    // help by itself.
    for (int i = 1; i < int(engine::KeyCode::Count); ++i) names.push_back(engine::KeyCodeName(engine::KeyCode(i)));
    std::vector<std::string> aliases;
    for (const KeyAlias& alias : kKeyAliases)
        aliases.push_back(std::string(alias.name) + "=" + engine::KeyCodeName(alias.key));
    return Wrapped(names, 76, "  ") + "Also accepted (any letter case):\n" + Wrapped(aliases, 76, "  ");
}

bool InputTimeline::Parse(const std::string& text, std::string& error) {
    entries_.clear();
    // Must go back together with the entries, or a second parse would start its replay part-way
    // through.
    next_ = 0;
    // Editors on some systems start a UTF-8 file with a byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    // Blank and comment lines are counted too, so the number in a message matches the one an
    // editor shows.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. Splitting on whitespace
        // below also drops the carriage return of a Windows line ending.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Empties the list, so a bad line never leaves half a timeline to replay, and returns
        // false so that callers can return its result directly.
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + " ('" + Printable(raw) + "')";
            entries_.clear();
            return false;
        };
        Entry e;
        e.line = number;
        if (!Number(w[0], e.time) || e.time < 0) return fail("the time must be a number of seconds, 0 or more");
        if (w.size() < 2) return fail("missing the event kind (key or pointer)");
        if (w[1] == "key") {
            // The exact count makes w[2] and w[3] valid below and also refuses extra words; the
            // pointer branch does the same with six.
            if (w.size() != 4) return fail("a key event is: TIME key NAME down|up");
            const auto key = KeyFromName(w[2]);
            if (!key) return fail("unknown key '" + Printable(w[2], 20) + "' (castle --help lists the key names)");
            if (w[3] != "down" && w[3] != "up")
                return fail("a key goes 'down' or 'up', not '" + Printable(w[3], 20) + "'");
            e.isKey = true;
            e.key = *key;
            e.down = w[3] == "down";
        } else if (w[1] == "pointer") {
            if (w.size() != 6) return fail("a pointer event is: TIME pointer ID down|move|up X Y");
            int id = 0;
            if (!WholeNumber(w[2], id) || id < -3) return fail("a pointer id is a finger 0.. or a mouse button -1..-3");
            double x = 0, y = 0;
            if (!Number(w[4], x) || !Number(w[5], y)) return fail("pointer coordinates must be numbers");
            e.isKey = false;
            e.pointer.id = id;
            if (w[3] == "down")
                e.pointer.phase = engine::PointerPhase::Down;
            else if (w[3] == "move")
                e.pointer.phase = engine::PointerPhase::Move;
            else if (w[3] == "up")
                e.pointer.phase = engine::PointerPhase::Up;
            else
                return fail("a pointer goes 'down', 'move' or 'up', not '" + Printable(w[3], 20) + "'");
            // Kept as written, with y from the top, because the screen height is known only when
            // the event is fed.
            e.pointer.position = engine::Vector2(float(x), float(y));
        } else {
            return fail("unknown event kind '" + Printable(w[1], 20) + "' (key or pointer)");
        }
        entries_.push_back(e);
    }
    // Lines may come in any order; equal times keep the file's order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return true;
}

bool InputTimeline::Load(const std::string& path, std::string& error) {
    const auto cannotRead = [&](const std::string& why) {
        error = "cannot read the input timeline '" + Printable(path, 200) + "': " + why;
        return false;
    };
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fail only when read, so it is ruled out
    // first to give a clear message. Passing `ec` stops the test from throwing; a path that does
    // not exist goes on to the open below.
    if (std::filesystem::is_directory(path, ec)) return cannotRead("it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannotRead(std::strerror(errno));
    std::ostringstream text;
    // An empty file sets the fail flag on `text`, not on `in`, so it parses as a timeline without
    // events.
    text << in.rdbuf();
    if (in.bad()) return cannotRead("the read failed");
    return Parse(text.str(), error);
}

// Queues everything that is due in one call, so a press and a release closer together than one
// frame can land in the same frame, in time order.
void InputTimeline::Feed(double now, engine::InputSystem& input, int screenHeight) {
    // The small slack keeps an event written at a frame's start time in that frame.
    while (next_ < entries_.size() && entries_[next_].time <= now + 1e-9) {
        const Entry& e = entries_[next_++];
        if (e.isKey) {
            input.QueueKey(e.key, e.down);
        } else {
            // Works on a copy, so the stored entry keeps the file's coordinates.
            engine::PointerEvent p = e.pointer;
            // Turns y from the top into y from the bottom: on a screen 720 high, 400 becomes 320.
            p.position.y = float(screenHeight) - p.position.y;
            input.QueuePointer(p);
        }
    }
}

}  // namespace castle
